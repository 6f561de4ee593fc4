/*
 * Runs the scene's windows from one registry keyed by exact class. Init fills the registry first,
 * then uses it to set up the language buttons and the profile picture; opening, closing and
 * lookups all depend on that step. Windows opened through the manager are also listed as in use,
 * and closing works from that list alone. The remaining methods pass a request on to the camera,
 * helper, task or text objects, and check that these exist first.
 */
#include "core/UIManager.h"

#include <utility>

#include "backend/BackendAccountLinking.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/CameraFollow.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/NotBuiltYet.h"
#include "core/PlayerNames.h"
#include "core/PrefManager.h"
#include "core/RenderLayers.h"
#include "core/UIAnimationWindow.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "goals/TaskSystemManager.h"
#include "helpers/HelperManager.h"
#include "trade/BarnOrdersWindow.h"
#include "trade/SpeedUpgradeWindow.h"

namespace Assets::Brimvale::Scripts::UI {

engine::Ref<UIManager> UIManager::UI;

UIManager::UIManager() {
    // Raise operations bound to screen buttons by name.
    RegisterMethod("InvokeTapToContinue", [this] { InvokeTapToContinue(); });
    // Buttons find these operations by the text, so it must match the name stored in the scene,
    // unusual spelling included.
    RegisterMethod("InvokeCutSceneSkipAction", [this] { InvokeCutSceneSkipAction(); });
    RegisterMethod("InvokeSkinPressed", [this] { InvokeSkinPressed(); });
    RegisterMethod("InvokeFreeBtnPressed", [this] { InvokeFreeBtnPressed(); });
    RegisterMethod("InvokeTaskSytemPressed", [this] { InvokeTaskSytemPressed(); });
}

void UIManager::Awake() {
    UI = this;
    // Stays null if the object has no such component, so callers of LinkAccounts must check the
    // result.
    link_accounts_ = GetComponent<BackendAccountLinking>();
}

BackendAccountLinking* UIManager::LinkAccounts() const {
    return link_accounts_.get();
}

void UIManager::Init() {
    if (engine::GameObject* play = mainPlayBTN.get()) play->SetActive(false);
    // Must come before the GetWindow calls below, which would otherwise log an error and return
    // null.
    InitializeWindows();

    if (auto* settings = GetWindow<SettingWindow>()) {
        // The language the game runs in: the saved setting alone (a fresh save is English).
        const bool arabic = PrefManager::selectedLanguageSaved() && PrefManager::selectedLanguage() == 1;
        // Derived from the other flag, so exactly one language's buttons are shown.
        const bool english = !arabic;
        for (auto* o : {settings->engBtn.get(), settings->engBtnFarmName.get()})
            if (o) o->SetActive(english);
        for (auto* o : {settings->arabBtn.get(), settings->arabBtnFarmname.get()})
            if (o) o->SetActive(arabic);
    }

    auto* hudWindow = GetWindow<GameWindow>();
    auto* profile = GetWindow<ProfileWindow>();
    if (hudWindow && profile && hudWindow->ProfileImage) {
        GameSavedDataManager* saves = GameSavedDataManager::Get("UIManager");
        // Without a save manager the first picture is used.
        int number = saves ? saves->ProfileImagenumber() : 0;
        const auto& images = profile->playerData.profileImages;
        // The number comes from saved data and may not fit the current list. With 5 pictures, 0 to
        // 4 are accepted; otherwise the picture already shown stays.
        if (number >= 0 && number < static_cast<int>(images.size())) {
            hudWindow->ProfileImage->spriteId = images[static_cast<size_t>(number)];
        } else {
            engine::Debug::LogError("Profile picture " + std::to_string(number) + " is not in the list of " +
                                    std::to_string(images.size()));
        }
    }
}

void UIManager::InitializeWindows() {
    // Passing true includes inactive windows, which lets a scene keep its windows switched off and
    // still have them registered.
    for (Window* window : gameObject().world().FindObjectsOfType<Window>(true)) {
        std::type_index type(typeid(*window));
        auto it = m_Windows.find(type);
        // The first window of a class is kept. A duplicate is skipped whole: it is neither
        // initialised nor hidden here.
        if (it != m_Windows.end() && it->second) {
            engine::Debug::LogError("ToFix: Duplicate window " + FullTypeName(typeid(*window)));
            continue;
        }
        window->Init(this);
        m_Windows[type] = window;
        window->gameObject().SetActive(false);
    }
    engine::Debug::Log("Custom Logs: Windows Initialization Complete");
    // Shown only after the loop, because the loop deactivates the windows it registers, this
    // overlay included.
    if (auto* overlay = GetWindow<UIAnimationWindow>()) overlay->Show();
}

void UIManager::CloseAllOpenWindows() {
    // A Close may open another window; walk what was open when the call began.
    std::vector<engine::Ref<Window>> open = std::move(m_WindowsInUse);
    m_WindowsInUse.clear();
    for (auto& ref : open) {
        Window* window = ref.get();
        // A window destroyed since it was opened leaves an empty reference, which is skipped.
        if (!window) continue;
        window->Close();
        // The object's name is read after Close, so the window must still exist at that point.
        GameAnalytics::NewDesignEvent(window->gameObject().name + " : Closed");
    }
}

void UIManager::ShowStoragePopUp() {
    OpenWindow<BarnOrdersWindow>();
}

void UIManager::ShowSpeedUpgradepopup() {
    GameSavedDataManager* saves = GameSavedDataManager::Get("UIManager");
    // With no save manager the character counts as hadi and the level check below is skipped, so
    // the offer is still shown.
    const PlayerNames character = saves ? saves->selectedCharacter() : PlayerNames::hadi;
    if (character != PlayerNames::hadi && character != PlayerNames::hind) return;
    // Level 5 still gets the offer; level 6 and above do not.
    if (saves && saves->GetPlayerSpeedUpgradeStatus(character) >= 6) return;
    if (auto* offer = GetWindow<SpeedUpgradeWindow>()) offer->Show();
}

void UIManager::Force() {
    engine::Canvas::ForceUpdateCanvases();
}

// Call it with true and later with false for the same object. The false call puts the object on
// the Default layer whatever layer it had before. A null object still switches the camera and
// overlay.
void UIManager::ToggleObjectOverUI(engine::GameObject* objToHighlight, bool state) {
    if (CameraFollow* rig = CameraFollow::CF.get()) rig->ToggleDepthCamera(state);
    if (engine::GameObject* overlay = depthOverlay.get()) overlay->SetActive(state);
    if (objToHighlight)
        objToHighlight->SetRenderLayerRecursively(state ? RenderLayers::DepthLayer : RenderLayers::Default);
}

void UIManager::LanguageSwitch() {
    StartRoutine(LanguageSwitchRoutine());
}

// The three refreshes are independent: a missing helper or task manager is reported and the next
// step still runs.
engine::Routine UIManager::LanguageSwitchRoutine() {
    co_await engine::WaitSeconds(1.0);
    // Looked up after the wait and not before it, since the objects may have changed during that
    // second.
    GameManager* hub = GameManager::instance.get();
    if (HelperManager* helpers = hub ? hub->helperManager.get() : nullptr)
        helpers->CheckTabsStatus();
    else
        MissingReference("GameManager.helperManager (HelperManager.CheckTabsStatus)");
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->SetDataTranslated();
    else
        MissingReference("TaskSystemManager.instance (TaskSystemManager.SetDataTranslated)");
    if (AdjustLocalizedText* text = ftueTexts.get()) {
        GameLocalization* loc = GameLocalization::instance.get();
        // Without a localization object the instruction is set to empty text.
        text->AdjustText(loc ? loc->GetLocalizedString(ftueText) : std::string());
    }
}

int UIManager::GlobalLeaderboardVersion() const {
    // The key must be spelled the same here and in the setter, since stored values are found by
    // it.
    return engine::PlayerPrefs::GetInt("LeaderboardVesion", -1);
}
void UIManager::set_GlobalLeaderboardVersion(int version) {
    engine::PlayerPrefs::SetInt("LeaderboardVesion", version);
}

}  // namespace Assets::Brimvale::Scripts::UI
