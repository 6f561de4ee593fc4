#pragma once
// The settings window: the sound, music and vibration switches, the interface language (English
// or Arabic, also sent to the player's backend profile), which identity is linked with the way to
// the account window, the rate-us panel, the community and support links and the version.
// Its buttons and switches are bound in the scene.
#include <optional>
#include <string>
#include <vector>

#include "core/GameValues.h"
#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Toggle;
}  // namespace engine
namespace platform {
struct EntityKey;
}

namespace Assets::Brimvale::Scripts::UI {

class SettingWindow : public Window {
public:
    // The numbers are the saved language's.
    using Languages = GameValues::Languages;
    struct LanguageType {
        Languages language = Languages::english;
        std::string languageIcon;  // sprite id
    };

    static constexpr const char* kMailSubject = "FeedBack";
    static constexpr const char* kMailBody = "This is the body of the email.";

    // --- scene settings ---
    engine::Ref<engine::GameObject> facebookLinked, emailLinked, appleLinked;  // linked badges
    engine::Ref<engine::GameObject> facebookBtn, emailBtn, appleBtn;           // link buttons
    engine::Ref<engine::GameObject> deleteAccount;
    engine::Ref<engine::GameObject> rateUs;
    engine::Ref<engine::Text> versionCode;
    engine::Ref<engine::Toggle> musicToggle, soundToggle, vibrateToggle;
    // Over each switch, opaque while the switch is off.
    engine::Ref<engine::Image> musicimage, soundimage, vibrateimage;
    // Shown only in English (eng...) or only in Arabic (arab...).
    engine::Ref<engine::GameObject> engBtn, arabBtn, engBtnFarmName, arabBtnFarmname;
    // Only its length is read: the number of languages.
    std::vector<LanguageType> languages;

    void Start() override;
    void Init(UIManager* ui) override;
    void Show() override;
    // Lets the Apple plug-in deliver a pending sign-in answer while the window is active.
    void Update() override;

    void ToggleSound();
    void ToggleMusic();
    void ToggleVibration();
    // step +1 or -1: the next or previous language, wrapping.
    void SwitchLanguage(int step);
    // Sends the game's language to the backend profile once the player has signed in.
    void SetLanguage();
    static void SetProfileLanguage(const std::string& language, std::optional<int> expectedVersion,
                                   const platform::EntityKey& entity);

    // Opens the account window.
    void SaveProgressButton();
    void OpenRateUs();
    void JoinDiscord();
    void OpenCustomerSupport();
    void CloseSettingWindow();

private:
    void ShowLanguageObjects();
};

}  // namespace Assets::Brimvale::Scripts::UI
