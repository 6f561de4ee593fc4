#pragma once
// A timed booster as saved in the player's customisation record. The kinds with a multiplier
// derive from it (trade). The saved list carries no kind tag and is never read back for play; an
// entry read from a save keeps its multiplier so that rewriting the record loses nothing.
#include <optional>

#include "core/SaveJson.h"
#include "engine/DateTime.h"

class Booster {
public:
    Booster() = default;
    // Starts now on the game clock and lasts hours.
    explicit Booster(int hours);
    virtual ~Booster() = default;

    engine::DateTime startTime;
    engine::DateTime endTime;
    bool isCompleted = false;

    // Marks the booster completed once the game clock reaches endTime.
    virtual void Process();

    // Members a kind adds after the base ones ("multiplier").
    virtual void WriteKindMembers(OrderedJson& out) const;
    void ReadKindMembers(const OrderedJson& in);

    template <class V>
    void Visit(V& v) {
        v("startTime", startTime);
        v("endTime", endTime);
        v("isCompleted", isCompleted);
    }

protected:
    std::optional<float> savedMultiplier_;
};
