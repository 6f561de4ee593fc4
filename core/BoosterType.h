#pragma once
// The kind of a season-pass booster reward; the numbers are part of the season data.
enum class BoosterType {
    GoldenCrop = 0,
    PlayerSpeed = 1,
    XpBooster = 2,
    AnimalYield = 3,
};
