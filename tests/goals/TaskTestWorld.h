#pragma once
// The farm's interface shell with a save manager, a sleeping hub, a sleeping tutorial manager
// (its guide line and guidance flag only) and the task list built by its scene builder, on an
// in-memory store that survives a restart. The task data is written before the boot.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/AdjustLocalizedText.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/InterfaceShellScene.h"
#include "core/LocalizationSettings.h"
#include "core/UIManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/TaskScene.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "tests/support/TestWorld.h"

namespace goals_test {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// A task record; the design event names the task.
inline baseData Task(TaskType type, int count = 3, const std::string& event = "Task") {
    baseData t;
    t.description = "Do [X] now";
    t.descriptionArab = "افعل [X] الآن";
    t.taskType = type;
    t.count = count;
    t.gaEvent = event;
    t.xp = 10;
    return t;
}

// The task data: the same list as list A and list B.
inline void Data(const std::vector<baseData>& list) {
    doubleJsonTask d;
    d.ListA = d.ListB = list;
    engine::PlayerPrefs::SetString(TaskSystemManager::kTaskDataKey, engine::Json::Write(d));
}

// n selling tasks of any item, one sale each, the design event "E<i>".
inline std::vector<baseData> Sells(int n) {
    std::vector<baseData> list;
    for (int i = 0; i < n; ++i) {
        baseData t = Task(TaskType::SellItemTask, 1, "E" + std::to_string(i));
        t.itemType = ItemType::none;
        list.push_back(t);
    }
    return list;
}

class TaskTestWorld : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        LocalizationSettings::SetStringsFolder(FarmLayout::DataFolder() / "strings");
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));
    }
    void TearDown() override {
        GameManager::instance = {};
        LocalizationSettings::SetStringsFolder({});
        GameAnalytics::Reset();
        TestWorld::TearDown();
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }

    // Builds the farm's shell and the task list from the store (the list is not started).
    void Boot() {
        // The save manager outlives the scene load, as the launch scene's does.
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->LoadDeviceRecords();
        w().RegisterScene(1, "GamePlay", [this](engine::World& wd) {
            shell = BuildInterfaceShell(wd, {0, 18, -20});
            engine::GameObject* hubObject = wd.CreateGameObject("Hub");
            hubObject->SetActive(false);  // asleep: only its fields and calls are used
            hub = hubObject->AddComponent<GameManager>();
            hub->xpRquired = 100000;
            trains = wd.CreateGameObject("Trains");
            trains->transform().set_position({12, 0, -4});
            hub->trainsTransform = &trains->transform();
            engine::GameObject* tutorialObject = wd.CreateGameObject("Tutorial");
            tutorialObject->SetActive(false);
            tutorial = tutorialObject->AddComponent<TutorialManager>();
            line = wd.CreateGameObject("GuideLine");
            line->SetActive(false);
            tutorial->lineRendrer = line;
            hub->tutorialManager = tutorial;
            if (extraScene) extraScene(wd);
            tasks = BuildTaskScene(wd, *hub);
        });
        w().LoadSceneImmediate(1);
        GameManager::instance = hub;
        Frames(1);
        shell.uiManager->Init();
        hud = shell.uiManager->GetWindow<GameWindow>();
    }
    // Boot, then the hub's start sequence's call.
    void Start() {
        Boot();
        tasks->AddDataInQueue();
    }
    // The same store, a new run of the game.
    void Restart() {
        GameAnalytics::Reset();  // the journal is the run's
        GameAnalytics::Initialize();
        GameManager::instance = {};
        world.reset();
        world = std::make_unique<engine::World>();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 9, 0, 0));
        Start();
    }

    // The running task's design event, or "" when none is current.
    std::string Current() const { return tasks->currentTask ? tasks->currentTask->gaEvent : ""; }
    int Events(const std::string& name) const {
        int n = 0;
        for (const auto& e : GameAnalytics::journal())
            if (e.kind == "design" && e.name == name) ++n;
        return n;
    }
    bool TaskBoxShown() const { return hud && hud->taskBox && hud->taskBox->activeSelf(); }
    std::string PanelText() const {
        const auto* text = hud->taskDescriptionText->gameObject().GetComponent<engine::Text>();
        return text ? text->text : "";
    }
    std::string CounterText() const { return hud->taskCounterText ? hud->taskCounterText->text : ""; }

    InterfaceShell shell;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    TutorialManager* tutorial = nullptr;
    engine::GameObject* line = nullptr;
    engine::GameObject* trains = nullptr;
    std::function<void(engine::World&)> extraScene;  // more of the scene, built before the task list
    TaskSystemManager* tasks = nullptr;
    GameWindow* hud = nullptr;
};

}  // namespace goals_test
