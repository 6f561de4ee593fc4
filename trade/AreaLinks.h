#pragma once
// The calls an area purchase makes into the tutorial, which lives above the trade folder. Its scene
// builder fills the slots; an empty slot logs once and does nothing. (The helper calls go through
// the upgrade manager's slots.)
#include <functional>

struct AreaLinks {
    using Call = std::function<void()>;

    static inline Call playChickenEggTutorial;  // TutorialManager.PlayChickenEggTutorial
    static inline Call playDatesTutorial;       // TutorialManager.PlayDatesTutorial

    static void PlayChickenEggTutorial();
    static void PlayDatesTutorial();

    // Empties every slot (tests, a fresh world).
    static void Reset() { playChickenEggTutorial = playDatesTutorial = {}; }
};
