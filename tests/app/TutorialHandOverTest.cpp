// The farm's tutorial hands over to the advertisements and the HUD at its end, and a later launch
// finds them armed for later runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "backend/CommercialAd.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissionManager.h"
#include "core/MissionsContainer.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace {

// Loads the farm scene over an in-memory store whose saved counters are set just before the load,
// so a test picks the point in the tutorial at which a launch resumes. It then lets time pass and
// reads the outcome from the live managers, the HUD objects and the analytics journal. The order
// matters: store, scenes, data sets and save manager are ready first, then the counters are
// written, and the scene is loaded last. The save manager has to survive that load, because the
// tests keep using the same pointer to it.
class TutorialHandOverTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        // This store has to be in use before the break's data set is written with SetString below.
        // A new one for a test also means that no counter carries over from the test before.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
        // The break's own data set, as the launch would have cached it.
        std::ifstream breakData(FarmLayout::DataFolder() / "titledata" / "IntersetialAdDataAndroidV1.json");
        std::stringstream text;
        text << breakData.rdbuf();
        // A file that can't be opened yields an empty text here and no error, so without this
        // check the test would go on with an empty data set.
        ASSERT_FALSE(text.str().empty());
        engine::PlayerPrefs::SetString(CommercialAd::kDataKey, text.str());
        // The save manager comes from the launch and outlives the scene load.
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        w().DontDestroyOnLoad(saves);
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    static bool Sent(const std::string& name) {
        const auto& events = GameAnalytics::journal();
        return std::any_of(events.begin(), events.end(), [&](const auto& e) { return e.name == name; });
    }
    // The tutorial camels roam the first camel area's grid.
    static void ExpectCamelsRoamTheirNewArea(const TutorialManager& tutorial) {
        // A failed ASSERT leaves just this helper and not the test that called it, so the checks
        // after the call still run.
        for (const auto& camel : tutorial.camels) {
            const HerdBehavior* herd = camel->GetComponent<HerdBehavior>();
            ASSERT_NE(herd, nullptr);
            EXPECT_EQ(herd->freeBehaviour._grid, tutorial.CamelArea1Grid->Grid);
            // The current behaviour is compared by address: it must be the herd's own
            // freeBehaviour member, not merely one of the same kind.
            EXPECT_EQ(herd->currentBehavior, &herd->freeBehaviour);
        }
    }
    bool HudButtonShown(const std::string& name) {
        // The path is looked up again at each call, so no pointer goes stale when the scene
        // changes. A button that doesn't exist counts as not shown.
        engine::GameObject* button = w().FindPath("Canvas/HUD/GameWindow/Popup/" + name);
        return button && button->activeSelf();
    }
    GameSavedDataManager* save = nullptr;
};

// The saved count is 8, the length of the main step list, while the completed flag is still unset.
// That start has no step left to play but has not handed over yet, so the test looks at the farm
// twice: shortly after the load, with everything still held back, and three seconds later.
TEST_F(TutorialHandOverTest, TheLastStepShowsTheHudAndArmsTheBreakForThisRun) {
    // The last step had counted itself when the game stopped: the next start ends the tutorial.
    save->set_TutorialsPlayedCount(8);
    w().LoadSceneImmediate(1);
    // Two frames are about 0.03 s, well before play begins, so the checks that follow see the
    // state the scene was built in.
    Frames(2);
    EXPECT_FALSE(HudButtonShown("MissionBtn")) << "hidden while the tutorial runs";
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->helperManager.get(), nullptr);
    UpgradeTab* cornFarmer = hub->helperManager->cornCropHelperTab.get();
    ASSERT_NE(cornFarmer, nullptr);
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_NE(tasks, nullptr);
    EXPECT_FALSE(cornFarmer->gameObject().activeSelf()) << "hired only after the tutorial";
    EXPECT_EQ(MissionManager::instance->missions->Count(), 0) << "no daily missions during the tutorial";
    EXPECT_FALSE(tasks->guideArrow->activeSelf());
    Seconds(3);
    ASSERT_EQ(save->tutorialCompleted(), 1);
    // The hand-over: the task arrow, the day's missions, the corn farmer's hire tab, the camels.
    EXPECT_TRUE(tasks->guideArrow->activeSelf());
    EXPECT_EQ(MissionManager::instance->missions->Count(), 3);
    EXPECT_TRUE(cornFarmer->gameObject().activeSelf());
    ExpectCamelsRoamTheirNewArea(*hub->tutorialManager);
    ASSERT_NE(hub->CommercialAds.get(), nullptr);
    EXPECT_GT(hub->CommercialAds->AdDurationFirstTime, 0);
    // The run that finishes the tutorial uses the first-time duration. A launch that finds the
    // tutorial completed uses the second-time one, as the next test shows.
    EXPECT_EQ(hub->CommercialAds->AdDuration, hub->CommercialAds->AdDurationFirstTime);
    EXPECT_TRUE(HudButtonShown("MissionBtn"));
    EXPECT_TRUE(HudButtonShown("StoreBtn"));
    EXPECT_FALSE(HudButtonShown("SeasonPassBtn")) << "goats area 1 is not owned yet";
    EXPECT_FALSE(Sent("Admob:Banner:loadCall")) << "no step set the flag itself";
    EXPECT_EQ(hub->tutorialManager->tutorialGrid->animals.size(), 0u) << "both tutorial camels moved";
    EXPECT_EQ(hub->tutorialManager->CamelArea1Grid->animals.size(), 5u);
    Seconds(6);
    EXPECT_TRUE(hub->CommercialAds->armed());
}

// The completed flag outranks the count. With a count of 3 and the flag set, no step is queued or
// current, and the count is still 3 after three seconds. Code that decides whether the tutorial is
// over has to read the flag, since the count may stay below 8 for good.
TEST_F(TutorialHandOverTest, ALaunchAfterTheTutorialShowsTheBannerAndArmsTheBreakForLaterRuns) {
    save->set_TutorialsPlayedCount(3);  // a step had set the flag early
    save->set_tutorialCompleted(1);
    w().LoadSceneImmediate(1);
    // The tutorial camels stand in the first camel area from the start and roam its grid.
    const engine::Vector3 after = FarmLayout::Load().Get("camelNewPositionAFterFtue").position;
    // Looked up in the world directly, because the camels are wanted right after the load, before
    // the game manager is used.
    TutorialManager* tutorial = w().FindObjectOfType<TutorialManager>(true);
    ASSERT_NE(tutorial, nullptr);
    ASSERT_EQ(tutorial->camels.size(), 2u);
    Frames(1);  // objects built with the scene wake in its first frame
    for (const auto& camel : tutorial->camels) {
        // Just x and z are compared, each within 0.1, so the camels' height may differ from the
        // layout's point.
        EXPECT_NEAR(camel->transform().position().x, after.x, 0.1f);
        EXPECT_NEAR(camel->transform().position().z, after.z, 0.1f);
    }
    Seconds(3);
    EXPECT_EQ(tutorial->tutorialGrid->animals.size(), 0u);
    for (const auto& camel : tutorial->camels) {
        // The area's list must hold the very camels that the tutorial holds; a matching number of
        // animals would not show that.
        const auto& area = tutorial->CamelArea1Grid->animals;
        EXPECT_NE(std::find(area.begin(), area.end(), camel), area.end());
        // The herd's own Grid is checked here, and the grid inside its free behaviour by the
        // helper below. Both have to name the new area, or the camel would belong to one grid and
        // roam another.
        EXPECT_EQ(camel->GetComponent<HerdBehavior>()->Grid, tutorial->CamelArea1Grid->Grid);
    }
    ExpectCamelsRoamTheirNewArea(*tutorial);
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(save->TutorialsPlayedCount(), 3);
    EXPECT_TRUE(hub->tutorialManager->tutorialQueue.empty());
    EXPECT_FALSE(hub->tutorialManager->currentTutorial);
    EXPECT_TRUE(Sent("Admob:Banner:loadCall"));
    EXPECT_TRUE(Sent("Admob:Banner:ShowCall"));
    EXPECT_EQ(hub->CommercialAds->AdDuration, hub->CommercialAds->AdDurationSecondTime);
    EXPECT_TRUE(HudButtonShown("MissionBtn"));
    EXPECT_FALSE(Logged("FreeBebavior.Oninit"));
}

// Follows the side tutorial from the purchase that starts it to its exit. The task list and the
// egg collector's tab are out of sight in between and come back with the exit, together with the
// guide line of the task the player was on.
TEST_F(TutorialHandOverTest, BuyingTheChickenYardPlaysItsSideTutorialAndShowsTheTaskListAgain) {
    save->set_TaskCounter(1);  // harvesting corn: its guide line leads to the corn field
    w().LoadSceneImmediate(1);
    Seconds(3);
    GameManager* hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    TutorialManager* tutorial = hub->tutorialManager.get();
    ASSERT_TRUE(tutorial->wholeTaskSystem);
    UpgradeTab* eggCollector = hub->helperManager->chickenEggHelperTab.get();
    ASSERT_NE(eggCollector, nullptr);
    BuyManager* buying = hub->buyManager.get();
    // Buy takes a position in the list, not an area, so the position is searched for. It starts at
    // -1 to tell "not found" from the first place, and empty places in the list are skipped.
    int index = -1;
    for (size_t i = 0; i < buying->buyHandlers.size(); ++i)
        if (buying->buyHandlers[i] && buying->buyHandlers[i]->areaID == mapArea::chickenArea1)
            index = static_cast<int>(i);
    ASSERT_GE(index, 0);
    // Switched off by hand, so that finding it on at the end proves that leaving the side tutorial
    // turned it back on.
    tutorial->lineRendrer->SetActive(false);

    buying->Buy(index);
    EXPECT_EQ(save->ChickenAreaUnlocked(), 1);
    EXPECT_FALSE(tutorial->wholeTaskSystem->activeSelf()) << "the side tutorial hides the task list";
    EXPECT_FALSE(eggCollector->gameObject().activeSelf()) << "offered after the side tutorial";
    Seconds(1.5);
    EXPECT_TRUE(tutorial->ftueIsPlaying) << "the side tutorial plays";
    // Its own end (played through by the player's walking in the side tutorials' farm test).
    tutorial->ExitChickenEggTutorial();
    EXPECT_EQ(save->ChickenEggTutorialPlayed(), 1);
    // The value goes to 1 at the purchase and back to 0 at the exit, while
    // ChickenEggTutorialPlayed becomes 1. It therefore spans the side tutorial and can't be read
    // as a lasting record of owning the yard.
    EXPECT_EQ(save->ChickenAreaUnlocked(), 0);
    EXPECT_TRUE(tutorial->wholeTaskSystem->activeSelf());
    EXPECT_TRUE(eggCollector->gameObject().activeSelf());
    EXPECT_TRUE(tutorial->lineRendrer->activeSelf()) << "back to the corn field";
    EXPECT_TRUE(tutorial->ftueIsPlaying);
}

}  // namespace
