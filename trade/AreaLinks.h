#pragma once
// The calls an area purchase makes into the helpers and the tutorial, which live above the trade
// folder. Their scene builders fill the slots; an empty slot logs once and does nothing.
#include <functional>

struct AreaLinks {
    using Call = std::function<void()>;

    static inline Call checkTabsStatus;         // HelperManager.CheckTabsStatus
    static inline Call milkingHelperHotspot;    // HelperUpgradeManager.EnableAndDisableMilkingHelperHotspot
    static inline Call playChickenEggTutorial;  // TutorialManager.PlayChickenEggTutorial
    static inline Call playDatesTutorial;       // TutorialManager.PlayDatesTutorial

    static void CheckTabsStatus();
    static void EnableAndDisableMilkingHelperHotspot();
    static void PlayChickenEggTutorial();
    static void PlayDatesTutorial();

    // Empties every slot (tests, a fresh world).
    static void Reset() {
        checkTabsStatus = milkingHelperHotspot = playChickenEggTutorial = playDatesTutorial = {};
    }
};
