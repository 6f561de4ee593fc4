#pragma once
// The calls the hub's experience, level-up and player-stat services make into components above
// the core (the player rig, area buying, boosters, the level-up screen, the tutorial and two
// popups). The owning folder fills a slot when its farm-scene builder runs. A call nobody filled
// says so once in the log and does nothing; a question nobody filled answers false.
#include <functional>

class GameManager;

struct HubXpLinks {
    using Call = std::function<void(GameManager&)>;
    using Question = std::function<bool(GameManager&)>;

    // --- experience and level-up ---
    static inline Call checkNextUnlockables;            // BuyManager.CheckNextUnlockables on buyManager
    static inline Question tutorialCameraActive;        // TutorialManager.tutorialCameraRef's object active
    static inline Question claimRewardWindowOpened;     // CheckScreenActiveState of ClaimRewardWindow
    static inline Question chickenUpgradeWindowOpened;  // CheckScreenActiveState of ChickenUpgradeWindow
    static inline Call giveAllRewards;                  // LevelUpWindow.levelUpFunctions.GiveAllRewards
    static inline Call showLevelUpWindow;               // LevelUpWindow's own Show (not recorded as opened)

    // --- boosters ---
    static inline Question
        playerBoosterActive;  // UpgradePlayerBooster.IsBoosterActive on playerBoosterManager
    static inline Question eagleBoosterActive;  // EagleBooster.IsBoosterActive on playerBoosterEagleManager
    static inline Call hidePlayerBoosterPad;    // playerBoosterManager's object hidden

    // --- the player rig ---
    static inline std::function<void(GameManager&, float)> setPlayerSpeed;  // playerController.speed
    static inline Call playerSetSpeedAndRotation;  // PlayerController.setSpeedAndRotation
    static inline std::function<void(GameManager&, int)>
        setStackCapacity;  // playerStackController.maxPickAmount
    static inline std::function<void(GameManager&, int)>
        setHerdCapacity;  // playerHerdController.maxHeadCount
    static inline Call
        stackCheckIfCapacityIsFull;                // StackHandler.CheckIfCapacityIsFull(true), player's stack
    static inline Call herdCheckIfCapacityIsFull;  // playerHerdControl.CheckIfCapacityIsFull(true)

    // Empties every slot (tests, a fresh world).
    static void Reset();
};
