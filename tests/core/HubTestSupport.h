#pragma once
// A farm hub on a fresh world: an in-memory device store, the save manager the launch leaves
// (kept across scene loads), and every hub link recording its name into a journal.
#include <map>
#include <memory>
#include <string>

#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/HubLinks.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/audio/AudioSource.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TestWorld.h"

namespace hub_test {

// A window that notes when the window manager registers it.
class RecordingWindow : public Assets::Brimvale::Scripts::UI::Window {
public:
    testing_support::Journal* journal = nullptr;
    void Init(Assets::Brimvale::Scripts::UI::UIManager* ui) override {
        Window::Init(ui);
        if (journal) journal->Add("UIManager.Init");
    }
};

class HubTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        HubLinks::Reset();
        save = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
            auto* ui =
                world.CreateGameObject("UIManager")->AddComponent<Assets::Brimvale::Scripts::UI::UIManager>();
            engine::GameObject* windowObject = world.CreateGameObject("RecordingWindow");
            windowObject->AddComponent<RecordingWindow>()->journal = &j;
            windowObject->SetActive(false);
            engine::GameObject* soundObject = world.CreateGameObject("SoundManager");
            auto* sound = soundObject->AddComponent<SoundManager>();
            sound->btnClip = "btn";
            sound->m_OneShotSource = world.CreateGameObject("OneShot", &soundObject->transform())
                                         ->AddComponent<engine::AudioSource>();
            engine::GameObject* go = world.CreateGameObject("GameManager");
            hub = go->AddComponent<GameManager>();
            hub->uiManager = ui;
            hub->soundManager = sound;
        });
    }
    void TearDown() override {
        HubLinks::Reset();
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }

    // Every link of the hub records its name; a few answer from the fields below.
    void RecordEveryLink() {
        auto rec = [this](const std::string& name) { return [this, name](GameManager&) { j.Add(name); }; };
        HubLinks::takeCommercialAd = rec("CommercialAd");
        HubLinks::valuePlayerUpgrades = [this] { return variant; };
        HubLinks::missionManagerInit = rec("MissionManager.Init");
        HubLinks::dailyRewardsCheck = rec("DailyRewards.CheckDailyReward");
        HubLinks::achievementManualStart = rec("AchievementManager.ManualStart");
        HubLinks::rosEventsManualStart = rec("RosEvents.ManualStart");
        HubLinks::huntingAreaManualStart = rec("HuntingAreaController.ManualStart");
        HubLinks::buyManagerManualStart = rec("BuyManager.ManualStart");
        HubLinks::upgradeManagerManualStart = rec("UpgradeManager.manualStart");
        HubLinks::feedingManagerManualStart = rec("FeedingManager.manualStart");
        HubLinks::cropSaverManualStart = rec("CropSaver.manualStart");
        HubLinks::chickenAreaManualStart = rec("ChickenAreaController.ManualStart");
        HubLinks::helperSetHelpersStates = rec("HelperManager.SetHelpersStates");
        HubLinks::openSpeedPopUp = rec("PlayerUpgradeManager.openSpeedPopUp");
        HubLinks::tutorialStartTutorial = [this](GameManager&) {
            j.Add("TutorialManager.StartTutorial");
            tutorialStarts.push_back(w().time());
        };
        HubLinks::taskSystemAddDataInQueue = rec("TaskSystemManager.AddDataInQueue");
        HubLinks::milkingAreaManualStart = rec("MilkingAreaController.manualStart");
        HubLinks::joinDeepLinkAction = [this](engine::Object* owner, std::function<void()> fn) {
            j.Add("DeepLinkManager.join");
            return deepLinkAction.Add(owner, std::move(fn));
        };
        HubLinks::leaveDeepLinkAction = [this](engine::EventToken t) { deepLinkAction.Remove(t); };
        HubLinks::openedFromDeepLink = [this] { return fromDeepLink; };
        HubLinks::openSeedsWindow = rec("UIManager.OpenWindow(SeedsWindow)");
        HubLinks::tutorialHasCurrentStep = [this] { return hasCurrentStep; };
    }

    // Builds the farm scene with just the hub; the next frame wakes and starts it.
    GameManager* LoadFarm() {
        w().LoadSceneImmediate(1);
        return hub;
    }
    void SetText(const char* key, const std::string& text) { engine::PlayerPrefs::SetString(key, text); }

    int DesignEvents(const std::string& name) const {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == name ? 1 : 0;
        return n;
    }

    // Saved progress in memory; a test sets the records it needs.
    GameSaveData& saved() { return save->data(); }

    testing_support::Journal j;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    std::string variant;
    bool fromDeepLink = false;
    bool hasCurrentStep = false;
    engine::Event<> deepLinkAction;
    std::vector<double> tutorialStarts;
};

}  // namespace hub_test
