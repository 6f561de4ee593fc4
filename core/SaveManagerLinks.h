#pragma once
// The saved-progress values the hub and the balance assets read and write, as typed accessors of
// the save manager. The save manager fills these when it is created; a value nobody has filled
// answers its default and says so once in the log, and a write nobody takes is logged and dropped.
#include <functional>

#include "core/UpgradeID.h"
#include "core/mapArea.h"

struct SaveManagerLinks {
    // The three single upgrade fields of older saves (speedUp, capacityUp, herdingUp).
    enum class PlayerStat { speed, stacking, herding };

    static inline std::function<int(mapArea)> GetAreaUnlockStatus;        // 1 = unlocked
    static inline std::function<int(UpgradeID)> getUpgradeUnlockStatue;   // 1 = unlocked
    static inline std::function<void(UpgradeID)> setUpgradeUnlockStatue;  // marks it unlocked
    static inline std::function<int()> level;
    static inline std::function<int()> TutorialsPlayedCount;
    static inline std::function<int()> tutorialCompleted;
    static inline std::function<int(PlayerStat)> oldUpgradeLevel;           // speedUp, capacityUp, herdingUp
    static inline std::function<void(PlayerStat, int)> addOldUpgradeLevel;  // adds
    // The first character's (hadi) level of that kind: adds, capped at 5.
    static inline std::function<void(PlayerStat, int)> addFirstCharacterUpgradeLevel;

    static int AreaUnlockStatus(mapArea area);
    static int UpgradeUnlockStatus(UpgradeID id);
    static void SetUpgradeUnlocked(UpgradeID id);
    static int Level();
    static int PlayedTutorialSteps();
    static int TutorialCompleted();
    static int OldUpgradeLevel(PlayerStat stat);
    static void AddOldUpgradeLevel(PlayerStat stat, int amount);
    static void AddFirstCharacterUpgradeLevel(PlayerStat stat, int amount);

    // Empties every accessor (tests, a fresh world).
    static void Reset();
};
