// The tutorial manager: fresh start, resume, the last step's hand-over, side tutorials and the skip.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "animals/GridAnimalConnector.h"
#include "backend/AdsManager.h"
#include "backend/CommercialAd.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissionManager.h"
#include "core/MissionsContainer.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "goals/MissionsScene.h"
#include "goals/SeasonPassContent.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialTask.h"
#include "goals/WelcomeRewardWindow.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "tests/core/CoreTestWorld.h"

namespace {

// Points at the running test's line list, and is null outside a test. Note drops its line when it
// is null, so a step that exits during teardown can't write into a fixture that is going away.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

// A step that notes its entry and exit and ends when the test says so.
class RecordingStep : public TutorialTask {
  public:
    std::string name;
    void Enter() override {
        // The line is written before the base call, so it stands ahead of anything that call sets
        // off. The tests compare whole lists and depend on this order; Exit does the same.
        Note("enter:" + name);
        TutorialTask::Enter();
    }
    void Exit() override {
        Note("exit:" + name);
        TutorialTask::Exit();
    }
    // The routine ends at once and advances nothing, so a main step moves on only through Finish
    // or the manager's skip.
    engine::Routine UpdateRoutine() override { co_return; }
    // The end of a main step: count + 1, then the next.
    void Finish() {
        // The count goes up before the manager is asked for the next step, so the saved number
        // already names the step about to be entered: ending S1 turns 1 into 2, and S2 follows. A
        // game closed at that point would resume at S2.
        GameSavedDataManager::Get()->set_TutorialsPlayedCount(
            GameSavedDataManager::Get()->TutorialsPlayedCount() + 1);
        Manager()->NextTutorial();
    }
};

// SetUp makes the services around the manager, but not the manager itself. A test first writes the
// saved count and flags, then calls Build, because the manager reads that state as it starts.
// StartTutorial comes last and is left to the test, so that the state after the start can be
// checked separately.
class TutorialManagerTest : public core_test::CoreTestWorld {
  protected:
    // Valid indexes run from 0 to 7, so the last step is S7. A saved count of 8 means that no step
    // is left.
    static constexpr int kSteps = 8;

    void SetUp() override {
        CoreTestWorld::SetUp();
        journal = &lines;
        // The analytics journal is static, so it is emptied here to keep Sent from finding events
        // of an earlier test.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        // A sleeping hub: only its references and calls are used.
        engine::GameObject* hubObject = w().CreateGameObject("Hub");
        hubObject->SetActive(false);
        hub = hubObject->AddComponent<GameManager>();
        commercialBreak = hubObject->AddComponent<CommercialAd>();
        // The two lengths differ so that a test can tell which one was chosen: 30 right after the
        // hand-over, 90 on launches after completion.
        commercialBreak->AdDurationFirstTime = 30;
        commercialBreak->AdDurationSecondTime = 90;
        hub->CommercialAds = commercialBreak;
        // The static instance is set by hand because the hub's object stays inactive. TearDown has
        // to clear it again.
        GameManager::instance = hub;
        engine::GameObject* adsObject = w().CreateGameObject("AdsManager");
        adsObject->SetActive(false);
        AdsManager::instance = adsObject->AddComponent<AdsManager>();
        missions = BuildMissions(w(), *hub);
        // The task list with its panel, its arrow and an order task that points at the trains.
        engine::GameObject* trains = w().CreateGameObject("Trains");
        hub->trainsTransform = &trains->transform();
        tasks = w().CreateGameObject("TaskSystemManager")->AddComponent<TaskSystemManager>();
        tasks->taskSystemBg = w().CreateGameObject("TaskBox")->AddComponent<engine::Image>();
        tasks->taskSystemBgSprite = {"task_box", "task_box_done"};
        // The panel starts with the finished sprite and the arrow starts hidden, the opposite of
        // what the hand-over must leave. Otherwise ExpectHandedOver would pass without anything
        // having happened.
        tasks->taskSystemBg->spriteId = "task_box_done";
        arrow = w().CreateGameObject("TaskGuideArrow");
        arrow->SetActive(false);
        tasks->guideArrow = arrow;
        baseData orders;
        orders.taskType = TaskType::CompleteOrderTask;
        orders.count = 3;
        tasks->currentTask = orders;
        // The helper registry with the corn farmer's tab (offered after the tutorial) and the egg
        // collector's (offered after the chicken-egg tutorial); both areas are owned.
        engine::GameObject* helpersObject = w().CreateGameObject("HelperManager");
        helpersObject->SetActive(false);
        auto* helpers = helpersObject->AddComponent<HelperManager>();
        cornTab = Tab("CornHelperTab", UpgradeID::cropHelper);
        eggTab = Tab("EggHelperTab", UpgradeID::chickenEggHelper);
        helpers->cornCropHelperTab = cornTab;
        helpers->chickenEggHelperTab = eggTab;
        hub->helperManager = helpers;
        // The corn area is stored for all the tests here. The side tutorial test stores the
        // chicken and dates areas itself, because they make those tutorials pending.
        save->setAreaUnlockStatue(mapArea::cornArea1);
    }
    void TearDown() override {
        // Recording stops first, before objects are destroyed. The static pointers are then
        // cleared while the world still exists, so none is left pointing into it.
        journal = nullptr;
        AdsManager::instance = {};
        Assets::Brimvale::Scripts::UI::UIManager::UI = {};
        GameManager::instance = {};
        GameAnalytics::Reset();
        CoreTestWorld::TearDown();
    }
    UpgradeTab* Tab(const std::string& name, UpgradeID id) {
        engine::GameObject* go = w().CreateGameObject(name);
        // A tab starts hidden, so finding it active later proves that it was offered.
        go->SetActive(false);
        auto* tab = go->AddComponent<UpgradeTab>();
        tab->itemID = id;
        return tab;
    }
    // Matches the full event name among the events since the last Reset. A test that cares about
    // one phase has to reset the journal just before it.
    static bool Sent(const std::string& name) {
        const auto& events = GameAnalytics::journal();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    }
    // What the hand-over shows: the task panel anew with its arrow over the task, the day's missions,
    // the corn farmer's hire tab and the first-time break interval.
    void ExpectHandedOver() {
        EXPECT_EQ(tasks->taskSystemBg->spriteId, "task_box");
        EXPECT_TRUE(arrow->activeSelf());
        EXPECT_EQ(tasks->findAreaTransform.get(), hub->trainsTransform.get());
        EXPECT_EQ(missions->missions->Count(), 3);
        EXPECT_TRUE(cornTab->gameObject().activeSelf());
        EXPECT_EQ(commercialBreak->AdDuration, 30);
    }

    // The manager with its scene, created (and started on the next frame) from the saved state.
    void Build() {
        engine::GameObject* go = w().CreateGameObject("TutorialManager");
        // Kept inactive while the references below are filled in. Activation at the end lets the
        // manager start with everything in place; started earlier, it would build its queue from
        // an empty list.
        go->SetActive(false);
        manager = go->AddComponent<TutorialManager>();
        for (int i = 0; i < kSteps; ++i) {
            auto* step = w().CreateGameObject("S" + std::to_string(i))->AddComponent<RecordingStep>();
            step->name = "S" + std::to_string(i);
            // Build appends and never clears, so a test that builds twice must empty this list
            // first, or the indexes would still reach the old steps.
            steps.push_back(step);
            manager->newTutorialTask.emplace_back(step);
        }
        // The side tutorials hang on their own fields and are left out of the step list, so they
        // neither count towards kSteps nor take a place in the queue.
        for (const char* side : {"Chicken", "Dates"}) {
            auto* step = w().CreateGameObject(side)->AddComponent<RecordingStep>();
            step->name = side;
            (std::string(side) == "Chicken" ? manager->chickenEggTutorial : manager->datesTutorial) = step;
        }
        manager->tutorialGrid = w().CreateGameObject("TutorialGrid")->AddComponent<GridAnimalConnector>();
        manager->CamelArea1Grid = w().CreateGameObject("CamelArea1")->AddComponent<GridAnimalConnector>();
        // The pen holds three camels, but only the first two are listed as the ones to move. After
        // the move Camel2 stays behind, which tells moving the listed camels apart from emptying
        // the pen.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* camel = w().CreateGameObject("Camel" + std::to_string(i));
            manager->tutorialGrid->animals.emplace_back(camel);
            if (i < 2) manager->camels.emplace_back(camel);
        }
        afterPoint = w().CreateGameObject("AfterFtue");
        afterPoint->transform().set_position({5, 0, 9});
        manager->camelNewPositionAFterFtue = afterPoint;
        button = w().CreateGameObject("HudButton");
        manager->buttonsToDisableDuringTutorial.emplace_back(button);
        seller = w().CreateGameObject("SeedSeller");
        seller->SetActive(false);
        manager->seedSeller = seller;
        taskSystem = w().CreateGameObject("TaskSystem");
        manager->wholeTaskSystem = taskSystem;
        manager->lineRendrer = w().CreateGameObject("GuideLine");
        hub->tutorialManager = manager;
        go->SetActive(true);
        Frames(1);
    }
    // Names come in grid order, and the tests compare them in that order, so the order of moving
    // counts too.
    std::vector<std::string> Animals(const GridAnimalConnector& grid) const {
        std::vector<std::string> names;
        for (const auto& a : grid.animals) names.push_back(a->name);
        return names;
    }

    // Collects the steps' entries and exits through the journal pointer. Tests clear it between
    // phases to compare only what the next call caused.
    std::vector<std::string> lines;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    CommercialAd* commercialBreak = nullptr;
    MissionManager* missions = nullptr;
    TaskSystemManager* tasks = nullptr;
    engine::GameObject* arrow = nullptr;
    UpgradeTab *cornTab = nullptr, *eggTab = nullptr;
    TutorialManager* manager = nullptr;
    std::vector<RecordingStep*> steps;
    engine::GameObject *afterPoint = nullptr, *button = nullptr, *seller = nullptr, *taskSystem = nullptr;
};

TEST_F(TutorialManagerTest, FreshGamePaysTheStartGiftAndEntersIndexOne) {
    const int coins = save->coin(), gems = save->gem();
    Build();
    // The queue still holds all eight steps after the start. Index 0 is passed over only when
    // StartTutorial runs.
    EXPECT_EQ(manager->tutorialQueue.size(), static_cast<size_t>(kSteps));
    EXPECT_FALSE(button->activeSelf());  // HUD buttons wait for the end of the tutorial
    manager->StartTutorial();
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_EQ(save->gem(), gems + 5);
    EXPECT_EQ(save->TutorialsPlayedCount(), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"enter:S1"});
    EXPECT_EQ(manager->currentTutorial.get(), steps[1]);

    // Each step's end exits it and enters the next.
    lines.clear();
    steps[1]->Finish();
    EXPECT_EQ(lines, (std::vector<std::string>{"exit:S1", "enter:S2"}));
    // Ending a middle step must not trigger any of the completion work: the flag stays 0 and the
    // seller stays hidden.
    EXPECT_EQ(save->tutorialCompleted(), 0);
    EXPECT_FALSE(seller->activeSelf());
}

TEST_F(TutorialManagerTest, RestartResumesAtTheSavedCount) {
    // Quit while step 4 played, before its count increment: it plays again from its start.
    save->set_TutorialsPlayedCount(4);
    const int coins = save->coin();
    Build();
    // With 4 saved out of 8, steps 4 to 7 are queued, which makes four.
    EXPECT_EQ(manager->tutorialQueue.size(), static_cast<size_t>(kSteps - 4));
    EXPECT_EQ(steps[3]->tutorialManager.get(), nullptr);  // steps before the count are not initialised
    EXPECT_EQ(steps[4]->tutorialManager.get(), manager);
    manager->StartTutorial();
    EXPECT_EQ(lines, std::vector<std::string>{"enter:S4"});
    // Resuming leaves the count alone and pays no second start gift. Only a start from zero does
    // both.
    EXPECT_EQ(save->TutorialsPlayedCount(), 4);
    EXPECT_EQ(save->coin(), coins);
}

// A step may set the completed flag itself before it ends, or leave that to the manager. Both ways
// must end in the same hand-over, apart from the banner.
TEST_F(TutorialManagerTest, LastStepHandsOver) {
    for (bool stepSetTheFlag : {false, true}) {
        SCOPED_TRACE(stepSetTheFlag);
        // Both passes share one fixture, so all that the hand-over changes is put back first.
        // Without this the second pass would pass on the results of the first.
        cornTab->gameObject().SetActive(false);
        missions->missions->ClearMissions();
        arrow->SetActive(false);
        tasks->taskSystemBg->spriteId = "task_box_done";
        commercialBreak->AdDuration = 0;
        // A saved count of 7 makes S7 the only step left, so a single Finish reaches the end of
        // the list.
        save->set_TutorialsPlayedCount(kSteps - 1);
        save->set_tutorialCompleted(0);
        steps.clear();
        Build();
        manager->StartTutorial();
        ASSERT_EQ(manager->currentTutorial.get(), steps[kSteps - 1]);
        EXPECT_FALSE(cornTab->gameObject().activeSelf()) << "offered only after the tutorial";
        EXPECT_EQ(missions->missions->Count(), 0);
        lines.clear();
        // The journal is emptied after the start, so the banner checks below see only what ending
        // the step sends.
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        if (stepSetTheFlag) save->set_tutorialCompleted(1);
        steps[kSteps - 1]->Finish();

        // An exit with no entry after it shows that the queue ran out.
        EXPECT_EQ(lines, std::vector<std::string>{"exit:S7"});
        // The banner comes first only when the step had set the flag itself.
        EXPECT_EQ(Sent("Admob:Banner:loadCall"), stepSetTheFlag);
        EXPECT_EQ(Sent("Admob:Banner:ShowCall"), stepSetTheFlag);
        ExpectHandedOver();
        EXPECT_EQ(save->tutorialCompleted(), 1);
        EXPECT_TRUE(button->activeSelf());
        EXPECT_TRUE(seller->activeSelf());
        EXPECT_EQ(Animals(*manager->tutorialGrid), std::vector<std::string>{"Camel2"});
        EXPECT_EQ(Animals(*manager->CamelArea1Grid), (std::vector<std::string>{"Camel0", "Camel1"}));
        // The first pass's manager is switched off so that it doesn't run on beside the one the
        // second pass builds.
        manager->gameObject().SetActive(false);
    }
}

TEST_F(TutorialManagerTest, LaunchAfterCompletionQueuesNothingAndArmsTheBreakForLaterTimes) {
    // The flag was set early by a step: the count is still below the number of steps.
    save->set_TutorialsPlayedCount(3);
    save->set_tutorialCompleted(1);
    Build();
    // The flag outranks the count: 3 of 8 would otherwise leave five steps queued.
    EXPECT_TRUE(manager->tutorialQueue.empty());
    // The camels are checked before StartTutorial, so the move belongs to the manager's own start.
    for (const auto& camel : manager->camels)
        EXPECT_EQ(camel->transform().position(), engine::Vector3(5, 0, 9));
    EXPECT_EQ(Animals(*manager->CamelArea1Grid), (std::vector<std::string>{"Camel0", "Camel1"}));
    lines.clear();
    manager->StartTutorial();
    EXPECT_TRUE(lines.empty());
    EXPECT_TRUE(Sent("Admob:Banner:loadCall"));
    EXPECT_TRUE(Sent("Admob:Banner:ShowCall"));
    EXPECT_EQ(commercialBreak->AdDuration, 90);
    EXPECT_FALSE(manager->currentTutorial);
}

// Covers a game closed after the last count was saved but before the flag was. StartTutorial finds
// nothing queued and does the hand-over itself, entering no step.
TEST_F(TutorialManagerTest, CountAtTheEndWithoutTheFlagCompletesTheTutorial) {
    save->set_TutorialsPlayedCount(kSteps);
    Build();
    EXPECT_TRUE(manager->tutorialQueue.empty());
    manager->StartTutorial();
    EXPECT_EQ(save->tutorialCompleted(), 1);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(seller->activeSelf());
    EXPECT_TRUE(lines.empty());
    ExpectHandedOver();
    EXPECT_EQ(Animals(*manager->CamelArea1Grid), (std::vector<std::string>{"Camel0", "Camel1"}));
}

TEST_F(TutorialManagerTest, BothPendingSideTutorialsAreEnteredAndTheirExitsRecord) {
    save->set_TutorialsPlayedCount(3);
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    save->setAreaUnlockStatue(mapArea::datesArea1);
    // This flag marks the chicken tutorial as pending, and its exit sets it back to 0.
    save->set_ChickenAreaUnlocked(1);
    // A corn task replaces the order task, so the guide line has a field to lead to once the
    // chicken tutorial ends.
    baseData corn;
    corn.taskType = TaskType::GrowCropsTask;
    corn.itemType = ItemType::corn;
    corn.count = 3;
    tasks->currentTask = corn;
    Build();
    lines.clear();
    manager->StartTutorial();
    // Checked before the indexing below, which would otherwise read past a short list.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "enter:Chicken");
    EXPECT_EQ(lines[1], "enter:Dates");
    EXPECT_FALSE(taskSystem->activeSelf());

    lines.clear();
    EXPECT_FALSE(eggTab->gameObject().activeSelf());
    manager->ExitChickenEggTutorial();
    EXPECT_EQ(lines, std::vector<std::string>{"exit:Chicken"});
    EXPECT_TRUE(eggTab->gameObject().activeSelf()) << "the egg collector is offered";
    EXPECT_TRUE(manager->lineRendrer->activeSelf()) << "the guide line leads to the corn field again";
    // The dates tutorial is still running at this point, so ending the chicken one doesn't end the
    // guided play.
    EXPECT_TRUE(manager->ftueIsPlaying);
    EXPECT_EQ(save->ChickenEggTutorialPlayed(), 1);
    EXPECT_EQ(save->ChickenAreaUnlocked(), 0);
    EXPECT_TRUE(taskSystem->activeSelf());
    manager->ExitDatesTutorial();
    EXPECT_EQ(save->DatesTutorialPlayed(), 1);

    // Played: the next launch enters neither.
    lines.clear();
    // A second call on the same manager stands in for the next launch, because what decides is the
    // saved state.
    manager->StartTutorial();
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(commercialBreak->AdDuration, 90);
}

TEST_F(TutorialManagerTest, SkipCountsOpensTheGiftAndEntersTheNextStep) {
    using Assets::Brimvale::Scripts::UI::UIManager;
    auto* ui = w().CreateGameObject("UIManager")->AddComponent<UIManager>();
    UIManager::UI = ui;
    engine::GameObject* giftObject = w().CreateGameObject("WelcomeRewardWindow");
    auto* gift = giftObject->AddComponent<WelcomeRewardWindow>();
    gift->canAnimate = false;
    giftObject->SetActive(false);
    // The window is registered by hand under its type, so the skip can open it by type without the
    // full interface being built.
    ui->m_Windows[std::type_index(typeid(WelcomeRewardWindow))] = gift;
    Build();
    // The cut scene starts visible and the world hidden, the reverse of what the skip must leave.
    manager->cutScene = w().CreateGameObject("CutScene");
    manager->otherObjects = w().CreateGameObject("World");
    manager->otherObjects->SetActive(false);
    manager->StartTutorial();
    // Read after the start gift has been paid. The skip pays the same 100 coins and 5 gems, so an
    // earlier reading would mix the two.
    const int coins = save->coin(), gems = save->gem();
    lines.clear();
    manager->SkipFunctionality();
    EXPECT_EQ(lines, (std::vector<std::string>{"exit:S1", "enter:S2"}));
    // Opened; the step's exit then opens the HUD, which closes it again.
    EXPECT_TRUE(Sent("WelcomeRewardWindow : Opened"));
    EXPECT_EQ(save->TutorialsPlayedCount(), 2);
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_EQ(save->gem(), gems + 5);
    EXPECT_FALSE(manager->cutScene->activeSelf());
    EXPECT_TRUE(manager->otherObjects->activeSelf());
}

TEST_F(TutorialManagerTest, SeasonPassButtonIsIntroducedOnceOnlyWhileTheSeasonRuns) {
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    Build();  // the start checks once: the season is over
    // The start uses up the one introduction even though no season runs and no button is shown,
    // which is why the preference is reset further down.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("seasonpassPopup", 0), 1);
    engine::GameObject* seasonButton = w().CreateGameObject("SeasonPass");
    seasonButton->SetActive(false);
    manager->seasonPassButton = seasonButton;
    engine::PlayerPrefs::SetString(SeasonPassContent::kDataKey, R"({"endDate": "05/02/2024 00:00:00"})");
    auto* season = w().CreateGameObject("SeasonPassContent")->AddComponent<SeasonPassContent>();
    season->ReadJsonData();
    // The season is handed to the hub only after its data has been read, and its end lies ahead of
    // the test clock, so from here only the preference holds the button back.
    hub->seasonPassManager = season;
    manager->EnableAndDisableThings();  // the preference is already 1: unchanged
    EXPECT_FALSE(seasonButton->activeSelf());

    engine::PlayerPrefs::SetInt("seasonpassPopup", 0);
    manager->EnableAndDisableThings();
    EXPECT_TRUE(seasonButton->activeSelf());
    // Camels leave the tutorial pen once per run however often the check runs.
    EXPECT_EQ(Animals(*manager->tutorialGrid), std::vector<std::string>{"Camel2"});
}

}  // namespace
