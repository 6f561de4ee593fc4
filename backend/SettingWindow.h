#pragma once
// The settings window. Only the language marker objects that the window manager sets at start
// are in place; toggles and buttons come with the settings work.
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
};

}  // namespace Assets::Brimvale::Scripts::UI
