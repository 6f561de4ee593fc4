#pragma once
// The settings window. The language marker objects that the window manager sets at start and the
// button to the account window are in place; toggles and the other buttons come with the settings
// work.
#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Assets::Brimvale::Scripts::UI {

class SettingWindow : public Window {
public:
    // Shown only in English (eng...) or only in Arabic (arab...).
    engine::Ref<engine::GameObject> engBtn, arabBtn, engBtnFarmName, arabBtnFarmname;

    void Show() override;
    // Lets the Apple plug-in deliver a pending sign-in answer while the window is active.
    void Update() override;
    // Opens the account window.
    void SaveProgressButton();
};

}  // namespace Assets::Brimvale::Scripts::UI
