#pragma once
// A timed booster as saved in the player's customisation record. The kinds with a multiplier
// derive from it and add their "multiplier" member in their own Fields. The saved list carries no
// kind tag and is never read back for play; an entry read from a save keeps its multiplier so
// that rewriting the record loses nothing.
#include <optional>

#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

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

    virtual void Fields(engine::JsonFields& f);

private:
    std::optional<float> savedMultiplier_;  // the multiplier of an entry read back from a save
};
