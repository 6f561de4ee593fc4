// The tutorial manager: fresh start, resume, the last step's hand-over, side tutorials and the skip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/GridAnimalConnector.h"
#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/TutorialLinks.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialTask.h"
#include "tests/core/CoreTestWorld.h"

namespace {

std::vector<std::string>* journal = nullptr;
void Note(const std::string& line) {
    if (journal) journal->push_back(line);
}

// A step that notes its entry and exit and ends when the test says so.
class RecordingStep : public TutorialTask {
  public:
    std::string name;
    void Enter() override {
        Note("enter:" + name);
        TutorialTask::Enter();
    }
    void Exit() override {
        Note("exit:" + name);
        TutorialTask::Exit();
    }
    engine::Routine UpdateRoutine() override { co_return; }
    // The end of a main step: count + 1, then the next.
    void Finish() {
        GameSavedDataManager::Get()->set_TutorialsPlayedCount(
            GameSavedDataManager::Get()->TutorialsPlayedCount() + 1);
        Manager()->NextTutorial();
    }
};

class TutorialManagerTest : public core_test::CoreTestWorld {
  protected:
    static constexpr int kSteps = 8;

    void SetUp() override {
        CoreTestWorld::SetUp();
        journal = &lines;
        TutorialLinks::Reset();
        TutorialLinks::loadBanner = [] { Note("loadBanner"); };
        TutorialLinks::showBanner = [] { Note("showBanner"); };
        TutorialLinks::setCommercialAdDuration = [](bool first) {
            Note(first ? "duration:first" : "duration:second");
        };
        TutorialLinks::initializeCommercialAds = [] { Note("initializeCommercialAds"); };
        TutorialLinks::missionManagerInit = [] { Note("missionInit"); };
        TutorialLinks::checkTabsStatus = [] { Note("checkTabs"); };
        TutorialLinks::showArrowWithTask = [] { Note("showArrow"); };
        TutorialLinks::newStateTaskSystem = [] { Note("newStateTaskSystem"); };
        TutorialLinks::growCornFootSteps = [] { Note("growCorn"); };
        TutorialLinks::camelAfterTutorial = [](engine::GameObject& c) { Note("camel:" + c.name); };
        TutorialLinks::rebindFreeRoaming = [](engine::GameObject& c) { Note("rebind:" + c.name); };
        TutorialLinks::openWelcomeRewardWindow = [] { Note("welcomeWindow"); };
        TutorialLinks::openGameWindow = [] {};
        TutorialLinks::playerUpgradeWindowActive = [] { return false; };
        TutorialLinks::seasonRunning = [] { return false; };
        TutorialLinks::turnPlayerRewardedBoosterOff = [] {};
        TutorialLinks::turnHelperBoosterOff = [] {};
        TutorialLinks::milkingHelperHotspot = [] {};
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
    }
    void TearDown() override {
        TutorialLinks::Reset();
        journal = nullptr;
        CoreTestWorld::TearDown();
    }

    // The manager with its scene, created (and started on the next frame) from the saved state.
    void Build() {
        engine::GameObject* go = w().CreateGameObject("TutorialManager");
        go->SetActive(false);
        manager = go->AddComponent<TutorialManager>();
        for (int i = 0; i < kSteps; ++i) {
            auto* step = w().CreateGameObject("S" + std::to_string(i))->AddComponent<RecordingStep>();
            step->name = "S" + std::to_string(i);
            steps.push_back(step);
            manager->newTutorialTask.emplace_back(step);
        }
        for (const char* side : {"Chicken", "Dates"}) {
            auto* step = w().CreateGameObject(side)->AddComponent<RecordingStep>();
            step->name = side;
            (std::string(side) == "Chicken" ? manager->chickenEggTutorial : manager->datesTutorial) = step;
        }
        manager->tutorialGrid = w().CreateGameObject("TutorialGrid")->AddComponent<GridAnimalConnector>();
        manager->CamelArea1Grid = w().CreateGameObject("CamelArea1")->AddComponent<GridAnimalConnector>();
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
        go->SetActive(true);
        Frames(1);
    }
    std::vector<std::string> Animals(const GridAnimalConnector& grid) const {
        std::vector<std::string> names;
        for (const auto& a : grid.animals) names.push_back(a->name);
        return names;
    }

    std::vector<std::string> lines;
    GameSavedDataManager* save = nullptr;
    TutorialManager* manager = nullptr;
    std::vector<RecordingStep*> steps;
    engine::GameObject *afterPoint = nullptr, *button = nullptr, *seller = nullptr, *taskSystem = nullptr;
};

TEST_F(TutorialManagerTest, FreshGamePaysTheStartGiftAndEntersIndexOne) {
    const int coins = save->coin(), gems = save->gem();
    Build();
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
    EXPECT_EQ(save->tutorialCompleted(), 0);
    EXPECT_FALSE(seller->activeSelf());
}

TEST_F(TutorialManagerTest, RestartResumesAtTheSavedCount) {
    // Quit while step 4 played, before its count increment: it plays again from its start.
    save->set_TutorialsPlayedCount(4);
    const int coins = save->coin();
    Build();
    EXPECT_EQ(manager->tutorialQueue.size(), static_cast<size_t>(kSteps - 4));
    EXPECT_EQ(steps[3]->tutorialManager.get(), nullptr);  // steps before the count are not initialised
    EXPECT_EQ(steps[4]->tutorialManager.get(), manager);
    manager->StartTutorial();
    EXPECT_EQ(lines, std::vector<std::string>{"enter:S4"});
    EXPECT_EQ(save->TutorialsPlayedCount(), 4);
    EXPECT_EQ(save->coin(), coins);
}

TEST_F(TutorialManagerTest, LastStepHandsOverInOrder) {
    struct Case {
        bool stepSetTheFlag;
        std::vector<std::string> before;  // what comes before the exit
    };
    for (const Case& c : {Case{false, {}}, Case{true, {"loadBanner", "showBanner"}}}) {
        SCOPED_TRACE(c.stepSetTheFlag);
        save->set_TutorialsPlayedCount(kSteps - 1);
        save->set_tutorialCompleted(0);
        steps.clear();
        Build();
        manager->StartTutorial();
        ASSERT_EQ(manager->currentTutorial.get(), steps[kSteps - 1]);
        lines.clear();
        if (c.stepSetTheFlag) save->set_tutorialCompleted(1);
        steps[kSteps - 1]->Finish();

        std::vector<std::string> expected = c.before;
        for (const char* line :
             {"rebind:Camel0", "rebind:Camel1", "exit:S7", "showArrow", "newStateTaskSystem", "missionInit",
              "checkTabs", "duration:first", "initializeCommercialAds", "camel:Camel0", "camel:Camel1"})
            expected.push_back(line);
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(save->tutorialCompleted(), 1);
        EXPECT_TRUE(button->activeSelf());
        EXPECT_TRUE(seller->activeSelf());
        EXPECT_EQ(Animals(*manager->tutorialGrid), std::vector<std::string>{"Camel2"});
        EXPECT_EQ(Animals(*manager->CamelArea1Grid), (std::vector<std::string>{"Camel0", "Camel1"}));
        manager->gameObject().SetActive(false);
    }
}

TEST_F(TutorialManagerTest, LaunchAfterCompletionQueuesNothingAndArmsTheBreakForLaterTimes) {
    // The flag was set early by a step: the count is still below the number of steps.
    save->set_TutorialsPlayedCount(3);
    save->set_tutorialCompleted(1);
    Build();
    EXPECT_TRUE(manager->tutorialQueue.empty());
    for (const auto& camel : manager->camels)
        EXPECT_EQ(camel->transform().position(), engine::Vector3(5, 0, 9));
    EXPECT_EQ(Animals(*manager->CamelArea1Grid), (std::vector<std::string>{"Camel0", "Camel1"}));
    lines.clear();
    manager->StartTutorial();
    EXPECT_EQ(lines, (std::vector<std::string>{"loadBanner", "showBanner", "duration:second",
                                               "initializeCommercialAds"}));
    EXPECT_FALSE(manager->currentTutorial);
}

TEST_F(TutorialManagerTest, CountAtTheEndWithoutTheFlagCompletesTheTutorial) {
    save->set_TutorialsPlayedCount(kSteps);
    Build();
    EXPECT_TRUE(manager->tutorialQueue.empty());
    manager->StartTutorial();
    EXPECT_EQ(save->tutorialCompleted(), 1);
    EXPECT_TRUE(button->activeSelf());
    EXPECT_TRUE(seller->activeSelf());
    EXPECT_EQ(lines,
              (std::vector<std::string>{"rebind:Camel0", "rebind:Camel1", "showArrow", "newStateTaskSystem",
                                        "missionInit", "checkTabs", "duration:first",
                                        "initializeCommercialAds", "camel:Camel0", "camel:Camel1"}));
}

TEST_F(TutorialManagerTest, BothPendingSideTutorialsAreEnteredAndTheirExitsRecord) {
    save->set_TutorialsPlayedCount(3);
    save->set_tutorialCompleted(1);
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    save->setAreaUnlockStatue(mapArea::datesArea1);
    save->set_ChickenAreaUnlocked(1);
    Build();
    lines.clear();
    manager->StartTutorial();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "enter:Chicken");
    EXPECT_EQ(lines[1], "enter:Dates");
    EXPECT_FALSE(taskSystem->activeSelf());

    lines.clear();
    manager->ExitChickenEggTutorial();
    EXPECT_EQ(lines, (std::vector<std::string>{"exit:Chicken", "checkTabs", "growCorn"}));
    EXPECT_EQ(save->ChickenEggTutorialPlayed(), 1);
    EXPECT_EQ(save->ChickenAreaUnlocked(), 0);
    EXPECT_TRUE(taskSystem->activeSelf());
    manager->ExitDatesTutorial();
    EXPECT_EQ(save->DatesTutorialPlayed(), 1);

    // Played: the next launch enters neither.
    lines.clear();
    manager->StartTutorial();
    EXPECT_EQ(lines, (std::vector<std::string>{"loadBanner", "showBanner", "duration:second",
                                               "initializeCommercialAds"}));
}

TEST_F(TutorialManagerTest, SkipCountsOpensTheGiftAndEntersTheNextStep) {
    Build();
    manager->cutScene = w().CreateGameObject("CutScene");
    manager->otherObjects = w().CreateGameObject("World");
    manager->otherObjects->SetActive(false);
    manager->StartTutorial();
    const int coins = save->coin(), gems = save->gem();
    lines.clear();
    manager->SkipFunctionality();
    EXPECT_EQ(lines, (std::vector<std::string>{"welcomeWindow", "exit:S1", "enter:S2"}));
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
    EXPECT_EQ(engine::PlayerPrefs::GetInt("seasonpassPopup", 0), 1);
    engine::GameObject* seasonButton = w().CreateGameObject("SeasonPass");
    seasonButton->SetActive(false);
    manager->seasonPassButton = seasonButton;
    TutorialLinks::seasonRunning = [] { return true; };
    manager->EnableAndDisableThings();  // the preference is already 1: unchanged
    EXPECT_FALSE(seasonButton->activeSelf());

    engine::PlayerPrefs::SetInt("seasonpassPopup", 0);
    manager->EnableAndDisableThings();
    EXPECT_TRUE(seasonButton->activeSelf());
    // Camels leave the tutorial pen once per run however often the check runs.
    EXPECT_EQ(Animals(*manager->tutorialGrid), std::vector<std::string>{"Camel2"});
}

}  // namespace
