#pragma once
// The milking area's calls into folders above the animals (trade, helpers). The owning folder
// fills a slot when its farm-scene builder runs; an empty slot answers "nothing" and says so once
// in the log.
#include <functional>

struct MilkingLinks {
    // --- helpers ---
    // Number of milking helpers hired (0 to 3): each opens one more station.
    static inline std::function<int()> hiredMilkHelpers;
    // HelperManager.setMilkHelpers(n): opens the first n helper stations (setUpMilkingArea) and
    // shows as many milking helpers.
    static inline std::function<void(int)> setMilkHelpers;

    // --- trade ---
    // MilkBooster.IsBoosterActive on GameManager.milkBoosterManager.
    static inline std::function<bool()> milkBoosterActive;
    // UIManager.OpenWindow of NotEnoughGemWindow.
    static inline std::function<void()> openNotEnoughGemWindow;

    // 0 while the slot is empty.
    static int HiredMilkHelpers();
    // False while the slot is empty (no pad).
    static bool MilkBoosterActive();
    static void OpenNotEnoughGemWindow();
    // Empties every slot (tests, a fresh world).
    static void Reset();
};
