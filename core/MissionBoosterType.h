#pragma once
// The booster uses a booster mission counts; saved as integers (append only).
enum class MissionBoosterType {
    FillTrough = 0,
    CheeseBooster = 1,
    GolderEggBooster = 2,
    TimeBooster = 3,
    CoinsBooster = 4,
};
