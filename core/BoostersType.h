#pragma once
// The boosters a use-booster task names; the numbers are part of the task data (append only).
enum class BoostersType {
    milkBooster = 0,
    sheepBooster = 1,
    ostrichBooster = 2,
    fullyFedBooster = 3,
    spinWheel = 4,
    UpgradePlayerStack = 5,
    UpgradePlayerHerding = 6,
};
