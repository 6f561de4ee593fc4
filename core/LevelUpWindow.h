#pragma once
// The popup that frames the level-up reward screen and holds it for the hub's level-up routine
// (the commercial break also waits while it is open). It shows the player's avatar and shares a
// screenshot of the screen with a text and the store link.
#include <string>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class LevelCompleteAnim;  // the reward screen (trade)

namespace engine {
class GameObject;
class Image;
}

namespace Assets::Brimvale::Scripts::UI {

class LevelUpWindow : public Window {
public:
    std::string subject, message;     // of the shared message
    std::string androidLink, iosLink;  // the store page on each platform
    engine::Ref<engine::GameObject> screenshotBtn;
    engine::Ref<engine::Image> ProfileImage;
    engine::Ref<LevelCompleteAnim> levelUpFunctions;

    // The pop-in, then the share button and the avatar. A screen with nothing to show (no reward
    // row past the level) closes the window again, so it cannot stay up without a claim button.
    void Show() override;
    void OnEnable() override;
    // Hides the share button (until the next Show) and shares a screenshot taken without it.
    void OnSharingBtnClick();

    static constexpr const char* kSharedFileName = "shared img.png";

private:
    void SetProfileImage();
    engine::Routine ShareScreenshot();
};

}  // namespace Assets::Brimvale::Scripts::UI
