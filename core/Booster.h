#pragma once
// A multiplier booster as saved in the player's customisation record: a start, an end and whether
// it has ended. The kinds with a multiplier (crop, experience, animal yield) derive from it. Each
// saved entry carries its kind as "$type"; an entry saved before the kind was written reads as a
// plain booster, keeps its end and its multiplier member, and is dropped once that end has passed.
#include <optional>

#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"
#include "engine/json/JsonTypeTable.h"

class Booster {
public:
    Booster() = default;
    // Starts now on the game clock and lasts hours.
    explicit Booster(int hours);
    virtual ~Booster() = default;

    engine::DateTime startTime;
    engine::DateTime endTime;
    bool isCompleted = false;

    // Marks the booster completed once the game clock reaches endTime. An entry of no known kind
    // is then dropped from the saved list, changing no multiplier.
    virtual void Process();

    virtual void Fields(engine::JsonFields& f);

    // The expiry check over the saved list: the newest record of each kind (the one whose
    // multiplier is in force; older ones were superseded) and every entry of no known kind.
    static void ProcessSaved();

protected:
    // The members every booster saves: start, end and completion.
    void TimeFields(engine::JsonFields& f);

private:
    std::optional<float> savedMultiplier_;  // the multiplier member of an entry of no known kind
};

// The saved kinds under their class names; an entry without "$type" reads, and is written back,
// as a plain Booster.
const engine::JsonTypeTable<Booster>& JsonTypes(Booster*);
