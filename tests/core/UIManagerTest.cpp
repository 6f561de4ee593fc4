/*
 * Builds a small farm scene in a simulated world and drives its window manager through opening,
 * closing, highlighting, events and language changes. SetUp gives each test empty in-memory
 * preferences and a save manager, and a test that needs a saved choice writes it before calling
 * Build. Build registers and loads the scene, runs one frame and then calls Init, which makes the
 * windows known to the manager. Results are read from the window objects, the manager's in-use
 * list, the analytics journal and the log.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/SourceDir.h"
#include "backend/ProfileWindow.h"
#include "backend/SettingWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/CameraFollow.h"
#include "core/GameAnalytics.h"
#include "core/GameLocalization.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LocalizationSettings.h"
#include "core/ObjectiveWindow.h"
#include "core/RenderLayers.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "helpers/HelperManager.h"
#include "tests/support/TestWorld.h"
#include "trade/SpeedUpgradeWindow.h"

using engine::GameObject;
using namespace Assets::Brimvale::Scripts::UI;

namespace uitest {
// The manager finds a window by its class, so two empty subclasses are enough to tell one window
// from another.
class AWindow : public Window {};
class BWindow : public Window {};
// Opens B from its own Close, as a close button that leads elsewhere would.
class ChainWindow : public Window {
public:
    void Close() override {
        // The base close comes first, so B is opened from a window that has already been told to
        // close.
        Window::Close();
        UI->OpenWindow<BWindow>();
    }
};
}  // namespace uitest

namespace {

using uitest::AWindow;
using uitest::BWindow;

class UIManagerTest : public testing_support::TestWorld {
protected:
    // The scene builder fills the pointers from here to ftue. They are null until Build has run,
    // and a further Build points them at the new scene's objects.
    UIManager* ui = nullptr;
    GameObject* mainPlay = nullptr;
    GameObject* overlay = nullptr;
    GameObject* depthCam = nullptr;
    GameObject* engBtn = nullptr;
    GameObject* arabBtn = nullptr;
    // Filled only by Build(true); with the default argument it stays null.
    GameObject* dupA = nullptr;
    engine::Image* profileImage = nullptr;
    engine::Text* ftue = nullptr;
    GameSavedDataManager* saves = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        // The analytics journal is static, so it is emptied before and after each test. Events
        // left by one test would otherwise show up in the next one's list.
        GameAnalytics::Reset();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory());
        // The launch's save manager, kept across the farm's loads.
        saves = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }

    template <class T>
    T* AddWindow(engine::World& wd, engine::Transform* canvas, const std::string& name, bool active = false) {
        // The active state is set last, after the component and its Popup child are in place. By
        // default the window ends up inactive, so the manager has to find windows that are
        // switched off.
        GameObject* go = wd.CreateGameObject(name, canvas);
        T* window = go->AddComponent<T>();
        wd.CreateGameObject("Popup", &go->transform());
        go->SetActive(active);
        return window;
    }

    // A small farm interface: the manager, a canvas of windows, the camera rig, the overlay.
    void Build(bool withDuplicate = false) {
        // The builder is only registered here. It runs inside LoadSceneImmediate below and writes
        // the fixture's pointers through this.
        w().RegisterScene(1, "GamePlay", [this, withDuplicate](engine::World& wd) {
            GameObject* mgr = wd.CreateGameObject("UIManager");
            ui = mgr->AddComponent<UIManager>();
            GameObject* canvas = wd.CreateGameObject("Canvas");
            engine::Transform* c = &canvas->transform();
            mainPlay = wd.CreateGameObject("MainPlayBTN", c);
            ui->mainPlayBTN = mainPlay;
            overlay = wd.CreateGameObject("DepthOverlay", c);
            overlay->SetActive(false);
            ui->depthOverlay = overlay;
            GameObject* ftueObj = wd.CreateGameObject("FtueText", c);
            ftue = ftueObj->AddComponent<engine::Text>();
            ui->ftueTexts = ftueObj->AddComponent<AdjustLocalizedText>();
            AddWindow<AWindow>(wd, c, "AWindow");
            AddWindow<BWindow>(wd, c, "BWindow");
            AddWindow<uitest::ChainWindow>(wd, c, "ChainWindow");
            AddWindow<SpeedUpgradeWindow>(wd, c, "SpeedUpgradeWindow");
            auto* settings = AddWindow<SettingWindow>(wd, c, "SettingWindow");
            engBtn = wd.CreateGameObject("EngBtn", &settings->transform());
            arabBtn = wd.CreateGameObject("ArabBtn", &settings->transform());
            settings->engBtn = engBtn;
            settings->arabBtn = arabBtn;
            auto* profile = AddWindow<ProfileWindow>(wd, c, "ProfileWindow");
            // Three avatars give the valid numbers 0 to 2, so a saved number of 2 picks the last
            // one.
            profile->playerData.profileImages = {"avatar0", "avatar1", "avatar2"};
            auto* hudWindow = AddWindow<GameWindow>(wd, c, "GameWindow");
            profileImage =
                wd.CreateGameObject("ProfileImage", &hudWindow->transform())->AddComponent<engine::Image>();
            hudWindow->ProfileImage = profileImage;
            AddWindow<UIAnimationWindow>(wd, c, "UIAnimationWindow");
            // The copy starts active, unlike the other windows, so a test can tell whether the
            // manager switched it off.
            if (withDuplicate) dupA = &AddWindow<AWindow>(wd, c, "AWindowCopy", true)->gameObject();
            GameObject* rig = wd.CreateGameObject("CameraRig");
            auto* follow = rig->AddComponent<CameraFollow>();
            depthCam = wd.CreateGameObject("DepthCamera", &rig->transform());
            depthCam->SetActive(false);
            follow->depthCamera = depthCam;
            wd.CreateGameObject("Helpers")->AddComponent<HelperManager>();
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        // No window can be opened by class before this call has registered it.
        ui->Init();
    }
    template <class T>
    T* Win() {
        // The true argument includes inactive objects; without it a closed window would not be
        // found.
        return w().FindObjectOfType<T>(true);
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        for (const auto& e : GameAnalytics::journal()) out.push_back(e.name);
        return out;
    }
};

TEST_F(UIManagerTest, InitRegistersEveryWindowInactiveAndShowsOnlyTheOverlay) {
    // Both values are saved before Build because the interface takes them up while it is set up.
    // Language 1 hides engBtn and shows arabBtn, and image number 2 shows avatar2.
    engine::PlayerPrefs::SetInt("selectedLanguage", 1);
    saves->data().userSavedData.ProfileImageNumber = 2;
    Build();
    EXPECT_EQ(UIManager::UI.get(), ui);
    EXPECT_FALSE(mainPlay->activeSelf());
    EXPECT_TRUE(Logged("Custom Logs: Windows Initialization Complete"));
    // The eight are A, B, Chain, SpeedUpgrade, Setting, Profile, Game and UIAnimation. A window
    // added to Build changes this number.
    EXPECT_EQ(ui->m_Windows.size(), 8u);
    for (Window* window : w().FindObjectsOfType<Window>(true)) {
        EXPECT_EQ(window->UI.get(), ui);
        bool overlayWindow = dynamic_cast<UIAnimationWindow*>(window) != nullptr;
        EXPECT_EQ(window->gameObject().activeSelf(), overlayWindow) << window->gameObject().name;
    }
    // Active and in use are separate states: the overlay window's object is on, yet it is neither
    // counted nor reported as open.
    EXPECT_EQ(ui->GetActiveWindowsCount(), 0);
    EXPECT_FALSE(ui->CheckScreenActiveState<UIAnimationWindow>());
    EXPECT_FALSE(engBtn->activeSelf());
    EXPECT_TRUE(arabBtn->activeSelf());
    EXPECT_EQ(profileImage->spriteId, "avatar2");
    EXPECT_EQ(ui->GetWindow<AWindow>(), Win<AWindow>());
}

TEST_F(UIManagerTest, OpeningBClosesAAndSendsAClosedBeforeBOpened) {
    Build();
    // Drops whatever was sent during Build, so the journal holds only the events of the two opens
    // below.
    GameAnalytics::Reset();
    ASSERT_EQ(ui->OpenWindow<AWindow>(), Win<AWindow>());
    Seconds(0.7);
    EXPECT_EQ(ui->OpenWindow<BWindow>(), Win<BWindow>());
    // Gives A's close time to switch its object off before the check.
    Seconds(0.4);
    EXPECT_FALSE(Win<AWindow>()->gameObject().activeSelf());
    EXPECT_TRUE(Win<BWindow>()->gameObject().activeSelf());
    ASSERT_EQ(ui->GetActiveWindowsCount(), 1);
    EXPECT_EQ(ui->m_WindowsInUse[0].get(), Win<BWindow>());
    EXPECT_TRUE(ui->CheckScreenActiveState<BWindow>());
    EXPECT_FALSE(ui->CheckScreenActiveState<AWindow>());
    std::vector<std::string> expected = {"AWindow : Opened", "AWindow : Closed", "BWindow : Opened"};
    EXPECT_EQ(Events(), expected);
    EXPECT_FALSE(GameAnalytics::IsInitialized());  // window events skip the initialised test
}

TEST_F(UIManagerTest, ReopeningTheOpenWindowKeepsItActiveRegrowsItAndListsItOnce) {
    Build();
    AWindow* a = ui->OpenWindow<AWindow>();
    Seconds(0.7);
    ui->OpenWindow<AWindow>();
    // Read before another frame runs: reopening puts the popup back to scale 0 at once, and it
    // then has to grow to 1 again.
    EXPECT_EQ(a->m_Popup->localScale().x, 0.0f);
    // The object is checked after each frame, because a moment in which it was switched off would
    // be missed by a single check at the end.
    for (int i = 0; i < 45; ++i) {
        Frames(1);
        ASSERT_TRUE(a->gameObject().activeSelf()) << "frame " << i;
    }
    EXPECT_FLOAT_EQ(a->m_Popup->localScale().x, 1.0f);
    EXPECT_EQ(ui->GetActiveWindowsCount(), 1);
}

TEST_F(UIManagerTest, AnUnregisteredClassClosesTheCurrentWindowAndOpensNothing) {
    Build();
    ui->OpenWindow<AWindow>();
    GameAnalytics::Reset();
    // A is closed even though the lookup fails, so a caller that gets null here is left with no
    // window in use.
    EXPECT_EQ(ui->OpenWindow<ObjectiveWindow>(), nullptr);
    EXPECT_TRUE(Logged("Window of type Assets.Brimvale.Scripts.UI.ObjectiveWindow not found."));
    EXPECT_EQ(ui->GetActiveWindowsCount(), 0);
    EXPECT_FALSE(ui->CheckScreenActiveState<ObjectiveWindow>());
    std::vector<std::string> expected = {"AWindow : Closed"};
    EXPECT_EQ(Events(), expected);
    Seconds(0.4);
    EXPECT_FALSE(Win<AWindow>()->gameObject().activeSelf());
    EXPECT_EQ(ui->GetWindow<Window>(), nullptr);  // registered subclasses never answer for the base
}

TEST_F(UIManagerTest, ADuplicateWindowIsLoggedAndLeftUntouched) {
    Build(true);
    EXPECT_TRUE(Logged("ToFix: Duplicate window uitest.AWindow"));
    ASSERT_NE(dupA, nullptr);
    // Both marks of registration are missing on the copy: it is still active as built and its UI
    // reference is empty. Lookups by class go on giving the other window.
    AWindow* copy = dupA->GetComponent<AWindow>();
    EXPECT_TRUE(dupA->activeSelf());
    EXPECT_FALSE(copy->UI);
    EXPECT_NE(ui->GetWindow<AWindow>(), copy);
}

TEST_F(UIManagerTest, SpeedOfferShowsForHadiAndHindBelowLevelSixOnlyAndIsNotRecorded) {
    struct Case {
        int character, level;
        bool shown;
    };
    // The limit lies between levels 5 and 6: character 0 gets the offer at 5 but not at 6.
    // Character 2 gets none even at level 0.
    for (Case k :
         {Case{0, 5, true}, Case{1, 0, true}, Case{0, 6, false}, Case{1, 9, false}, Case{2, 0, false}}) {
        SCOPED_TRACE("character " + std::to_string(k.character) + " level " + std::to_string(k.level));
        // The save manager outlives the scene loads, so it is reset or the levels of the previous
        // case would carry over. The new values must be in place before the offer is asked for.
        saves->data().Reset();
        saves->data().gameValueSavedData.selectedCharater = k.character;
        saves->data().upgradeSavedData.playerUpgrades[static_cast<PlayerNames>(k.character)].speed = k.level;
        Build();
        ui->ShowSpeedUpgradepopup();
        EXPECT_EQ(Win<SpeedUpgradeWindow>()->gameObject().activeSelf(), k.shown);
        // Even when shown, the offer is not listed as open, so its visibility has to be read from
        // the object itself.
        EXPECT_FALSE(ui->CheckScreenActiveState<SpeedUpgradeWindow>());
        EXPECT_EQ(ui->GetActiveWindowsCount(), 0);
    }
}

TEST_F(UIManagerTest, HighlightMovesOnlyRenderLayersOfTheWholeTreeAndBack) {
    Build();
    GameObject* silo = w().CreateGameObject("Silo");
    GameObject* roof = w().CreateGameObject("Roof", &silo->transform());
    GameObject* hidden = w().CreateGameObject("Hidden", &roof->transform());
    hidden->SetActive(false);
    // Switching the highlight off puts RenderLayers::Default on each object, whatever value it
    // held before, as the 5 does here.
    roof->renderLayer = 5;
    silo->layer = 8;  // "helper"
    roof->layer = 9;  // "MainCropCollider"

    ui->ToggleObjectOverUI(silo, true);
    EXPECT_TRUE(depthCam->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
    // The hidden object is inactive and two levels down, so the walk through the tree has to go
    // below direct children and include objects that are switched off.
    for (GameObject* g : {silo, roof, hidden}) EXPECT_EQ(g->renderLayer, RenderLayers::DepthLayer) << g->name;

    ui->ToggleObjectOverUI(silo, false);
    EXPECT_FALSE(depthCam->activeSelf());
    EXPECT_FALSE(overlay->activeSelf());
    for (GameObject* g : {silo, roof, hidden}) EXPECT_EQ(g->renderLayer, RenderLayers::Default) << g->name;
    // layer and renderLayer are separate numbers. The highlight may touch only the second, so 8
    // and 9 come through both toggles unchanged.
    EXPECT_EQ(silo->layer, 8);
    EXPECT_EQ(roof->layer, 9);
}

TEST_F(UIManagerTest, EventsReachTheStepsSubscribedWhenTheRaiseBegan) {
    Build();
    ui->InvokeTaskSytemPressed();  // no listener: nothing happens
    std::vector<std::string> heard;
    engine::EventToken late = 0;
    // Declared apart from its assignment because the listener captures it by reference in order to
    // remove itself. The token is set by the time the event is raised.
    engine::EventToken first = 0;
    first = ui->TapToContinue.Add([&] {
        heard.push_back("first");
        ui->TapToContinue.Remove(first);  // a step leaves on its own trigger...
        late = ui->TapToContinue.Add([&] { heard.push_back("late"); });  // ...and the next joins
    });
    ui->TapToContinue.Add([&] { heard.push_back("second"); });
    // The first raise calls first and second; late joins during it and has to wait. The list is
    // then second, late, so the next raise adds those two in that order.
    ui->InvokeTapToContinue();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    ui->InvokeTapToContinue();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second", "late"}));

    // The tutorial's full-screen button raises it by name.
    GameObject* tap = w().CreateGameObject("TapToContinueBTN", &w().FindPath("Canvas")->transform());
    tap->AddComponent<engine::RectTransform>();
    tap->AddComponent<engine::Button>()->onClick.AddListener(
        [this] { ui->CallMethod("InvokeTapToContinue"); });
    EXPECT_TRUE(engine::ui::press("Canvas/TapToContinueBTN"));
    // Four entries were there before the press, and the press adds second and late, which makes
    // six.
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(UIManagerTest, CloseAllWalksTheWindowsOpenWhenItBegan) {
    Build();
    ui->OpenWindow<uitest::ChainWindow>();
    // Closing the chain window opens B in the middle of the walk. B was not open when the walk
    // began, so it is not closed and remains the only window in use.
    ui->CloseAllOpenWindows();
    ASSERT_EQ(ui->GetActiveWindowsCount(), 1);
    EXPECT_EQ(ui->m_WindowsInUse[0].get(), Win<BWindow>());
}

TEST_F(UIManagerTest, LanguageSwitchRefreshesTabsTaskBoxAndTutorialTextOneSecondLater) {
    // The strings folder is a static setting, so the last line of the test empties it again for
    // the tests that follow.
    LocalizationSettings::SetStringsFolder(
        testsupport::SourceDir() / "data" / "strings");
    engine::PlayerPrefs::SetInt("selectedLanguage", 1);
    Build();
    w().CreateGameObject("GameLocalization")->AddComponent<GameLocalization>();
    Frames(3);
    ui->ftueText = "Collect eggs";
    ui->LanguageSwitch();
    // The checks at 0.9 s and at 1.1 s enclose the one-second delay: nothing has been refreshed at
    // the first, everything at the second.
    Seconds(0.9);
    EXPECT_FALSE(Logged("HelperManager.CheckTabsStatus"));
    EXPECT_EQ(ftue->text, "");
    Seconds(0.2);
    EXPECT_TRUE(Logged("HelperManager.CheckTabsStatus"));
    EXPECT_TRUE(Logged("TaskSystemManager.SetDataTranslated"));
    EXPECT_EQ(ftue->text, "اجمع البيض");
    LocalizationSettings::SetStringsFolder({});
}

TEST_F(UIManagerTest, LeaderboardVersionLivesInItsPreference) {
    Build();
    // With an empty preference store the version reads -1, so -1 stands for no saved version.
    EXPECT_EQ(ui->GlobalLeaderboardVersion(), -1);
    ui->set_GlobalLeaderboardVersion(4);
    // The version is kept under exactly this key. With another key, versions already saved would
    // no longer be found and would read as -1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LeaderboardVesion"), 4);
    EXPECT_EQ(ui->GlobalLeaderboardVersion(), 4);
}

}  // namespace
