#pragma once
// The farm scene's hub. Only what the save manager calls exists so far; the hub itself is built
// with the farm scene.
#include "engine/Component.h"
#include "engine/Object.h"

class GameManager : public engine::Component {
public:
    // Empty outside the farm scene.
    static engine::Ref<GameManager> instance;

    // Refreshes the HUD currency and level texts.
    void updateTexts();
    // Loads the launch scene (index 0).
    void ReloadGame();
};
