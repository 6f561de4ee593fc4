#pragma once
// The current season of the season pass, held by the hub as GameManager.seasonPassManager. Only
// the season's type, amounts and end date are read from "SeasonPassDataJson" so far; the tiers,
// their rewards and the claim record are not built yet and say so in the log.
#include <string>

#include "engine/Component.h"
#include "engine/DateTime.h"

class SeasonPassContent : public engine::Component {
  public:
    enum class SeasonPassTypes { RamadanPass = 0, GoatPass = 1 };
    static constexpr const char* kDataKey = "SeasonPassDataJson";

    SeasonPassTypes type = SeasonPassTypes::RamadanPass;
    int coins = 0, gems = 0, seeds = 0;
    // End of the season on the game clock. Missing or unreadable: the earliest date, so the season
    // counts as over.
    engine::DateTime endDate;

    // Reads the season definition from the cached text; unreadable text leaves the defaults.
    void ReadJsonData();
    // Reads the definition, then lets the tutorial manager hide the HUD button of an ended season.
    void Start() override;
    // True while endDate lies after now (no time-zone conversion).
    bool IsRunning(const engine::DateTime& now) const { return endDate.Ticks() > now.Ticks(); }
};
