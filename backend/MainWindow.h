#pragma once
// The front-end menu: the player's avatar and the ways to the profile, settings and store windows.
// While it is open the HUD is hidden and the on-screen joystick shown; the reverse once it goes.
#include "backend/PlayerData.h"
#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace Assets::Brimvale::Scripts::UI {

class MainWindow : public Window {
public:
    PlayerData playerData;  // the avatar pictures, by picture index
    engine::Ref<engine::Image> profileImage;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    void OpenProfileWindow();
    void OpenSettingWindow();
    void OpenStoreWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
