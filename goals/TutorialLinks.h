#pragma once
// The calls the tutorial makes into services that live in other folders or are not built yet.
// The goals scene builder fills the slots it can reach; an empty slot logs once and does nothing.
#include <functional>

#include "engine/GameObject.h"

struct TutorialLinks {
    using Call = std::function<void()>;

    static inline Call loadBanner, showBanner;  // AdsManager.LoadBanner / ShowBanner
    // Copies the break's first-time (true) or later duration into its AdDuration.
    static inline std::function<void(bool firstTime)> setCommercialAdDuration;
    static inline Call initializeCommercialAds;       // GameManager.InitializeCommercialADS
    static inline Call missionManagerInit;            // MissionManager.Init with the window manager
    static inline Call checkTabsStatus;               // HelperManager.CheckTabsStatus
    static inline Call turnPlayerRewardedBoosterOff;  // GameManager.TurnPlayerRewardedBoosterOff
    static inline Call turnHelperBoosterOff;          // HelperManager.TurnHelperBoosterOff
    static inline Call milkingHelperHotspot;  // HelperUpgradeManager.EnableAndDisableMilkingHelperHotspot
    static inline Call showArrowWithTask, newStateTaskSystem, growCornFootSteps;  // TaskSystemManager
    // True while the season pass's end date lies after the server-corrected UTC now.
    static inline std::function<bool()> seasonRunning;
    // Re-binds an animal's free roaming to its (new) grid.
    static inline std::function<void(engine::GameObject&)> rebindFreeRoaming;
    // A tutorial camel after the tutorial: ForceOnInit, then SetBehavior when it is free.
    static inline std::function<void(engine::GameObject&)> camelAfterTutorial;
    static inline std::function<bool()> playerUpgradeWindowActive;
    static inline Call openWelcomeRewardWindow;  // UIManager.OpenWindow of WelcomeRewardWindow
    static inline Call openGameWindow;           // UIManager.OpenWindow of GameWindow

    static void Reset() {
        loadBanner = showBanner = initializeCommercialAds = missionManagerInit = checkTabsStatus = {};
        turnPlayerRewardedBoosterOff = turnHelperBoosterOff = milkingHelperHotspot = {};
        showArrowWithTask = newStateTaskSystem = growCornFootSteps = {};
        openWelcomeRewardWindow = openGameWindow = {};
        setCommercialAdDuration = {};
        seasonRunning = {};
        rebindFreeRoaming = camelAfterTutorial = {};
        playerUpgradeWindowActive = {};
    }
};
