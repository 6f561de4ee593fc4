/*
 * Drives the settings window from stored preferences and the kind of account signed in. Init
 * copies the saved values into the switches, and Show refreshes the language and account objects
 * before running the three Toggle methods, which apply the switches. SwitchLanguage writes the new
 * language to the game values and to the preferences, then passes it to the localization, the
 * backend profile and the open windows. References that are not bound in the scene are skipped or
 * reported through MissingReference.
 */
#include "backend/SettingWindow.h"

#include "backend/AccountWindow.h"
#include "backend/Authtypes.h"
#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/initLoginBackend.h"
#include "core/GameAnalytics.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/LaunchSettings.h"
#include "core/MissingReference.h"
#include "core/PrefManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/backend/BackendClient.h"
#include "platform/services/UrlOpener.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

// The game hub's sound manager is preferred; SoundManager::SM serves when the hub or its reference
// is not there. The result can be null, so callers test it.
SoundManager* Sound() {
    GameManager* hub = GameManager::instance.get();
    if (hub && hub->soundManager) return hub->soundManager.get();
    return SoundManager::SM.get();
}

void ButtonSound() {
    if (SoundManager* sound = Sound()) sound->btnSound();
}

bool IsOn(const engine::Ref<engine::Toggle>& toggle, const char* name) {
    if (!toggle) {
        // An unbound switch is reported and counts as off, so the calling Toggle method goes on
        // and applies the off state.
        MissingReference(std::string("SettingWindow.") + name);
        return false;
    }
    return toggle->isOn();
}

// The overlay over a switch: clear while on, opaque while off; its colour stays.
void Overlay(const engine::Ref<engine::Image>& image, bool on) {
    if (engine::Image* i = image.get()) i->color = i->color.WithAlpha(on ? 0.0f : 1.0f);
}

}  // namespace

void SettingWindow::Start() {
    if (engine::Text* text = versionCode.get()) text->text = "Version " + LaunchSettings::Current().applicationVersion;
}

void SettingWindow::Init(UIManager* ui) {
    Window::Init(ui);
    // The switches only show the stored values here; each showing applies them.
    if (musicToggle) musicToggle->SetIsOnWithoutNotify(PrefManager::music() == 1);
    if (soundToggle) soundToggle->SetIsOnWithoutNotify(PrefManager::sound() == 1);
    if (vibrateToggle) vibrateToggle->SetIsOnWithoutNotify(PrefManager::vibrat() == 1);
}

void SettingWindow::ShowLanguageObjects() {
    // 0 is English and 1 is Arabic; any other number hides all four objects.
    const int language = PrefManager::selectedLanguage();
    SetShown(engBtn, language == 0);
    SetShown(engBtnFarmName, language == 0);
    SetShown(arabBtn, language == 1);
    SetShown(arabBtnFarmname, language == 1);
}

void SettingWindow::Show() {
    ShowLanguageObjects();

    const Authtypes kind = BackendAuthService::Instance()->AuthType();
    engine::Debug::Logf("Settings Window {}", AuthtypesName(kind));
    SetShown(facebookLinked, kind == Authtypes::Facebook);
    SetShown(emailLinked, kind == Authtypes::Google);
    SetShown(appleLinked, kind == Authtypes::Apple);
    // One linked identity is enough to hide all three link buttons, leaving just its badge
    // visible.
    if (kind == Authtypes::Facebook || kind == Authtypes::Google || kind == Authtypes::Apple) {
        SetShown(facebookBtn, false);
        SetShown(emailBtn, false);
        SetShown(appleBtn, false);
    } else {
        SetShown(facebookBtn, true);
        SetShown(emailBtn, true);
    }
    SetShown(deleteAccount, false);

    Window::Show();

    // Init changed only the look of the switches, so the handlers are called here by hand to bring
    // volumes, overlays and stored values in line with them. Each call also asks for the button
    // sound.
    ToggleSound();
    ToggleMusic();
    ToggleVibration();
}

void SettingWindow::Update() {
    BackendAuthService::Instance()->ManualUpdate();
}

void SettingWindow::ToggleSound() {
    const bool on = IsOn(soundToggle, "soundToggle");
    // The volume is set before ButtonSound is called at the end, so the click is requested under
    // the new setting.
    if (SoundManager* sound = Sound())
        sound->SetSfxVolume01(on ? 1 : 0);
    else
        MissingReference("GameManager.soundManager (SoundManager.SetSfxVolume01)");
    PrefManager::set_sound(on ? 1 : 0);
    Overlay(soundimage, on);
    ButtonSound();
}

void SettingWindow::ToggleMusic() {
    const bool on = IsOn(musicToggle, "musicToggle");
    if (SoundManager* sound = Sound())
        sound->SetMusicVolume01(on ? 1 : 0);
    else
        MissingReference("GameManager.soundManager (SoundManager.SetMusicVolume01)");
    Overlay(musicimage, on);
    ButtonSound();
}

void SettingWindow::ToggleVibration() {
    const bool on = IsOn(vibrateToggle, "vibrateToggle");
    // Vibration has no manager to inform: the choice is just stored, as 1 or 0.
    PrefManager::set_vibrat(on ? 1 : 0);
    Overlay(vibrateimage, on);
    ButtonSound();
}

void SettingWindow::SwitchLanguage(int step) {
    ButtonSound();
    GameManager* hub = GameManager::instance.get();
    GameValues* values = hub ? hub->gameValues.get() : nullptr;
    // Without the game values the method stops here, after the click but before any language state
    // has changed.
    if (!values) return MissingReference("GameManager.gameValues (SettingWindow.SwitchLanguage)");
    const int count = static_cast<int>(languages.size());
    int n = static_cast<int>(values->selectedLanguage) + step;
    // Wraps at both ends. With two languages, 1 + 1 gives 2, which becomes 0, and 0 - 1 gives -1,
    // which becomes 1.
    if (n >= count) n = 0;
    if (n < 0) n = count - 1;
    // Both copies must be written before the calls below: SetLanguage reads the one in the game
    // values, while ShowLanguageObjects reads the preference.
    values->selectedLanguage = static_cast<Languages>(n);
    PrefManager::set_selectedLanguage(n);
    if (n == 0) GameAnalytics::NewDesignEvent("Settings:LanguageSelect_English");
    if (n == 1) GameAnalytics::NewDesignEvent("Settings:LanguageSelect_Arabic");

    if (GameLocalization* loc = GameLocalization::instance.get())
        loc->SetLanguage(n);
    else
        MissingReference("GameLocalization.instance (GameLocalization.SetLanguage)");
    SetLanguage();
    ShowLanguageObjects();
    // The window manager is told only while this window is active in the scene; a language change
    // made while it is hidden stops at the steps above.
    if (gameObject().activeInHierarchy()) {
        if (UIManager* ui = UI.get())
            ui->LanguageSwitch();
        else
            MissingReference("window manager (UIManager.LanguageSwitch)");
    }
}

void SettingWindow::SetLanguage() {
    // An empty player id means there is no signed-in profile to write to, so nothing is sent.
    if (initLoginBackend::playerBackendId.empty()) return;
    GameManager* hub = GameManager::instance.get();
    // If the hub or its values are missing, this is false and "en" is sent.
    const bool arabic = hub && hub->gameValues && hub->gameValues->selectedLanguage == Languages::arabic;
    SetProfileLanguage(arabic ? "ar" : "en", std::nullopt, initLoginBackend::entityId);
}

void SettingWindow::SetProfileLanguage(const std::string& language, std::optional<int> expectedVersion,
                                       const platform::EntityKey& entity) {
    // The backend keeps one profile per player; no version is ever expected.
    (void)expectedVersion;
    platform::BackendClient* client = BackendFacilities::installedClient();
    if (!client) {
        engine::Debug::LogWarningOnce("SettingWindow.SetProfileLanguage",
                                      "Profile language not sent: no backend client is installed");
        return;
    }
    // The callbacks capture nothing from the window, so an answer can arrive after it has closed.
    // A failure is only logged: the local language stays as chosen and the call is not repeated.
    client->SetProfileLanguage(
        entity, language,
        [](const platform::Empty&) { engine::Debug::Log("The language on the entity's profile has been updated."); },
        [](const platform::BackendError& error) {
            engine::Debug::LogWarning("Something went wrong with your API call. Here's some debug information:");
            engine::Debug::LogWarning(error.report);
        });
}

void SettingWindow::SaveProgressButton() {
    if (UI) UI->OpenWindow<AccountWindow>();
}

void SettingWindow::OpenRateUs() {
    if (!rateUs) return MissingReference("SettingWindow.rateUs");
    rateUs->SetActive(true);
}

void SettingWindow::JoinDiscord() {
    platform::UrlOpener::Shared().Open(LaunchSettings::Current().communityUrl);
}

void SettingWindow::OpenCustomerSupport() {
    // Constant texts around a configured address: nothing from outside is joined in.
    platform::UrlOpener::Shared().Open(std::string("mailto:") + LaunchSettings::Current().supportEmail +
                                       "?subject=" + kMailSubject + "&body=" + kMailBody);
}

void SettingWindow::CloseSettingWindow() {
    // The close sound replaces the usual button click here; the way back is decided by
    // AccountWindow, as it is for the sign-up window.
    if (SoundManager* sound = Sound()) sound->ClosePopUpSound();
    AccountWindow::BackToWhereThePlayerWas(UI.get());
}

}  // namespace Assets::Brimvale::Scripts::UI
