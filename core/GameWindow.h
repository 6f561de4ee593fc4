#pragma once
// The in-game HUD window. Only the profile picture that the window manager sets at start is in
// place; the HUD's counters, buttons and texts come with the HUD work.
#include "core/Window.h"
#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace Assets::Brimvale::Scripts::UI {

class GameWindow : public Window {
public:
    engine::Ref<engine::Image> ProfileImage;

    // Own creation step: the HUD keeps the popup the scene gave it.
    void Awake() override {}
    void Show() override {
        engine::Debug::Log("GameWindow: HUD content not built yet");
        Window::Show();
    }
    // The HUD's mission badge; comes with the HUD work.
    void UpdateMissionCountText() {
        if (!missionBadgeSaid_)
            engine::Debug::Log("GameWindow.UpdateMissionCountText: mission badge not built yet");
        missionBadgeSaid_ = true;
    }

private:
    bool missionBadgeSaid_ = false;
};

}  // namespace Assets::Brimvale::Scripts::UI
