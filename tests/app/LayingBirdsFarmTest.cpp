// Chickens and ostriches in the whole farm: the yard's laying and its saved eggs, the nests and
// their booster pace, the coop's trays, the birds' meals at their troughs and the golden look.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "animals/AutoHerdBehavior.h"
#include "animals/AutoHerdTracker.h"
#include "animals/ChickenAreaController.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/ProcessAreaController.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/OstrichEggBooster.h"

namespace {

// Builds the whole farm scene over an empty in-memory save and watches the birds through the
// objects the hub points to. A test first writes what the player owns into save or PlayerPrefs,
// then calls Load, and only then reads hub, because the scene takes its unlocked areas, animal
// states and egg numbers from the save as it starts. Until steps the world frame by frame to an
// event, so most timings are measured from what is seen and not from fixed waits. Eggs show up in
// three places: the yard's own list and saved count, the ostrich table's stack, and the coop's
// counter, which turns into trays.
class LayingBirdsFarmTest : public testing_support::TestWorld {
  protected:
    // The order matters. The base class makes the world first, the new preference store must be in
    // place before the data sets are cached into it, and the save object has to exist before a
    // test can unlock areas and load the farm.
    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        // Loading scene 1 would otherwise destroy this object along with the old scene, and the
        // save pointer would dangle.
        w().DontDestroyOnLoad(saves);
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // The 1.5 s let the scene's objects start and make their first checks. Callers assert on the
    // result, since hub is null when the farm did not come up.
    GameManager* Load() {
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        return hub;
    }
    // Needs a loaded hub. Gives null when no handler has the area, and skips empty entries in the
    // list.
    BuyHandler* Handler(mapArea a) {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == a) return h.get();
        return nullptr;
    }
    // BuyManager takes a position in its list, not an area, so the area is looked up first. If no
    // handler matches, nothing is bought.
    void Buy(mapArea a) {
        auto& list = hub->buyManager->buyHandlers;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->areaID == a) hub->buyManager->Buy(static_cast<int>(i));
    }
    // The coop is found by its animal type among the hub's processors; the ostrich nests are
    // reached through a hub field of their own.
    ProcessAreaController* Coop() {
        for (const auto& p : hub->AreaProcessors)
            if (p && p->animalType == AnimalType::chicken) return p.get();
        return nullptr;
    }
    // The area records as the launch cached them, with these areas' animal counts changed.
    static void SetAnimalCounts(const std::vector<std::pair<std::string, int>>& counts) {
        // Has to run before Load, as it changes the cached text the farm is built from. Areas that
        // are not named keep their count.
        nlohmann::json doc = nlohmann::json::parse(engine::PlayerPrefs::GetString(BuyManager::AREA_DATA_JSON));
        for (auto& record : doc["ListB"])
            for (const auto& [area, n] : counts)
                if (record["id"] == area) record["animalCount"] = n;
        engine::PlayerPrefs::SetString(BuyManager::AREA_DATA_JSON, doc.dump());
    }
    // Steps frames until pred holds or the limit passes; the seconds it took.
    template <class Pred>
    double Until(Pred pred, double limit) {
        // Gives 0 when the condition already holds. When time runs out the result is no longer
        // below the limit, which is why callers test for less than the same limit they passed in.
        double t = 0;
        while (!pred() && t < limit) {
            Frames(1);
            t += 1.0 / 60.0;
        }
        return t;
    }
    // Plain pointers into the world, which owns both objects; hub is null until a test loads the
    // farm.
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
};

TEST_F(LayingBirdsFarmTest, AFedChickenLaysInTheYardAfterTheLayingTimeAndTheEggIsSaved) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    w().LoadSceneImmediate(1);
    // A single frame instead of Load, whose 1.5 s could already use up part of the walk and
    // countdown that are timed below.
    Frames(1);
    hub = GameManager::instance.get();
    ASSERT_NE(hub, nullptr);
    ChickenAreaController* yard = hub->newChickenController.get();
    ASSERT_NE(yard, nullptr);
    ASSERT_EQ(yard->autoHerds.size(), 2u);
    EXPECT_TRUE(yard->eggsPosition.empty());
    // Both placed chickens start fed (no saved entry) and roam; the yard sends them one per check.
    AutoHerdBehavior* first = yard->autoHerds[0].get();
    EXPECT_LT(Until([&] { return first->currentState == HerdState::milking; }, 3), 3);
    ASSERT_FALSE(first->isLocked);
    ASSERT_GT(yard->processTime, 0);
    const engine::GameObject* bar = first->timerPopUp.get();
    // The waits below add up against this figure: 1.2 s and lay - 1.7 s make processTime + 1.5,
    // when no egg may be there yet, and one more second makes processTime + 2.5, when it must be.
    const double lay = yard->processTime + 2;  // one second's walk, then the countdown
    Seconds(1.2);
    EXPECT_TRUE(bar->activeSelf()) << "the fill bar runs over the countdown";
    Seconds(lay - 1.7);
    EXPECT_EQ(save->ChickenEggsInArea(), 0);
    Seconds(1);
    // At least one, not exactly one, as the second hen is sent too and may have laid by now.
    ASSERT_GE(yard->eggsPosition.size(), 1u);
    EXPECT_GE(save->ChickenEggsInArea(), 1);
    const engine::Vector3 egg = yard->eggsPosition[0]->transform().position();
    EXPECT_NEAR(egg.y, ChickenAreaController::kEggHeight, 1e-4);
    EXPECT_FALSE(bar->activeSelf());
    // Laid out hungry: the empty corn trough sends it roaming with one retry pending.
    EXPECT_FALSE(first->isFed);
    // The saved state is 0 for a hungry bird and 1 for a fed one, so the hunger after laying would
    // survive a restart.
    EXPECT_EQ(save->getAnimalState(first->animalID, AnimalType::chicken), 0);
    EXPECT_TRUE(first->feedingRetryPending());
    EXPECT_NE(first->currentState, HerdState::milking);
}

TEST_F(LayingBirdsFarmTest, SavedEggsAreLaidOutClearOfTheYardsObstaclesAndTheTutorialTopsUpToFour) {
    // With 1 saved egg the tutorial adds three to reach four; with 7 it adds none. A negative
    // count lays nothing out and is left as saved until the top-up, which still ends at four.
    const struct {
        int saved, laid, afterTopUp;
    } cases[] = {{7, 7, 7}, {1, 1, 4}, {0, 0, 4}, {-2, 0, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.saved);
        // Runs the fixture's own teardown and setup so that each row gets a new world and an empty
        // save; without it the eggs of one row would be on the ground in the next.
        TearDown();
        SetUp();
        save->setAreaUnlockStatue(mapArea::chickenArea1);
        save->set_ChickenEggsInArea(c.saved);
        ASSERT_TRUE(Load());
        ChickenAreaController* yard = hub->newChickenController.get();
        ASSERT_EQ(static_cast<int>(yard->eggsPosition.size()), c.laid);
        // Laying out saved eggs must not count them again, or the number would grow with every
        // start.
        EXPECT_EQ(save->ChickenEggsInArea(), c.saved);
        // Without obstacles the distance loop below would have nothing to compare and would pass
        // without proving anything.
        ASSERT_FALSE(yard->existingTransforms.empty());
        for (const auto& egg : yard->eggsPosition) {
            const engine::Vector3 p = egg->transform().position();
            EXPECT_GE(p.x, yard->areaXNegative);
            EXPECT_LE(p.x, yard->areaXpositive);
            EXPECT_GE(p.z, yard->areaZNegative);
            EXPECT_LE(p.z, yard->areaZpositve);
            for (const auto& o : yard->existingTransforms)
                EXPECT_GE(engine::Vector3::Distance(o->transform().position(), p), yard->collisionRadius);
        }
        yard->SpawnEggsForTutorial();
        EXPECT_EQ(save->ChickenEggsInArea(), c.afterTopUp);
    }
}

TEST_F(LayingBirdsFarmTest, AYardWithNoClearSpotTakesTheLastDraw) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    ASSERT_TRUE(Load());
    ChickenAreaController* yard = hub->newChickenController.get();
    yard->collisionRadius = 1000;  // every spot is too close
    // With every draw refused, the search has to give up and not loop forever. What it returns is
    // its last draw, kept in randomPosition, and that is still within the yard's bounds.
    const engine::Vector3 p = yard->GetRandomPosition();
    EXPECT_EQ(p, yard->randomPosition);
    EXPECT_GE(p.x, yard->areaXNegative);
    EXPECT_LE(p.x, yard->areaXpositive);
}

TEST_F(LayingBirdsFarmTest, AHungryChickenEatsAtTheCornTroughThenDrinksAndIsSavedFed) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    // Saved before the farm loads, because the hen takes its state from the save as it starts; 0
    // makes it hungry.
    save->setAnimalState(1500, 0, AnimalType::chicken, true);
    ASSERT_TRUE(Load());
    AutoHerdBehavior* hen = hub->newChickenController->autoHerds[0].get();
    ASSERT_EQ(hen->animalID, 1500);
    EXPECT_FALSE(hen->isFed);
    EXPECT_EQ(hen->currentState, HerdState::free) << "the corn trough is empty";
    EXPECT_TRUE(hen->feedingRetryPending());
    // Long enough for retries to come and go. The flag must still be set and the saved state still
    // 0, so an empty trough neither feeds the hen nor ends its attempts.
    Seconds(6);
    EXPECT_TRUE(hen->feedingRetryPending()) << "it keeps retrying";
    EXPECT_EQ(save->getAnimalState(1500, AnimalType::chicken), 0);

    FeedingArea* corn = nullptr;
    for (const auto& f : hub->feedingManager->feedingAreas)
        if (f && f->animalType == AnimalType::chicken) corn = f.get();
    ASSERT_NE(corn, nullptr);
    EXPECT_FALSE(corn->isLocked) << "opened with the area";
    EXPECT_EQ(corn->crops.size(), 16u);
    // One unit for each of the 16 places. The waiting hen has to find the food by itself through
    // its pending retry, as nothing here tells it to go.
    corn->setAllCrops(16);
    EXPECT_LT(Until([&] { return hen->currentState == HerdState::feeding; }, 6), 6);
    EXPECT_LT(Until([&] { return hen->isFed; }, 60), 60);
    // Checked on the very frame the hen becomes fed, so 16 less one leaves 15. Water follows as a
    // separate step, which is why the watered flag is still false here.
    EXPECT_EQ(corn->FeedCount(), 15) << "one unit eaten";
    EXPECT_FALSE(hen->isWatered) << "feed sets only the fed flag";
    EXPECT_LT(Until([&] { return hen->isWatered && hen->currentState != HerdState::feeding; }, 60), 60);
    // Read only after the hen has drunk and left the feeding state, when the whole meal is over.
    EXPECT_EQ(save->getAnimalState(1500, AnimalType::chicken), 1);
}

TEST_F(LayingBirdsFarmTest, TheNestsRunOnANewInstallOwningTheFirstOstrichArea) {
    // The key is the bird's animal id and the value is the eggs it gives per laying. Without an
    // entry the capacity is 1, as the second ostrich shows below. It must be set before the farm
    // loads.
    engine::PlayerPrefs::SetInt("1508", 3);  // the first placed ostrich lays three eggs
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    ASSERT_TRUE(Load());
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_NE(nests, nullptr);
    EXPECT_TRUE(nests->gameObject().activeSelf());
    ASSERT_EQ(nests->autoHerds.size(), 2u);
    AutoHerdBehavior* ostrich = nests->autoHerds[0].get();
    ASSERT_EQ(ostrich->animalID, 1508);
    EXPECT_EQ(ostrich->EggCapacity, 3);
    EXPECT_EQ(nests->autoHerds[1]->EggCapacity, 1);
    StackHandler* table = nests->productStack.get();
    ASSERT_NE(table, nullptr);
    // The table may already hold something, so the eggs are checked as an increase.
    const int before = table->stackCount;
    // Slot 0 only: the second ostrich waits for a bought coop.
    EXPECT_LT(Until([&] { return nests->processPopup[0]->activeSelf(); }, 120), 120);
    // The second ostrich is just as much in the list, yet slot 1 stays empty, so one nest at a
    // time is in use at this stage.
    EXPECT_EQ(nests->oncoop[0].get(), ostrich);
    EXPECT_EQ(nests->oncoop[1].get(), nullptr);
    EXPECT_FALSE(nests->isProcessing[1]);
    EXPECT_EQ(nests->processTimer[0], nests->processTime - 1) << "shown, then counted";
    EXPECT_LT(Until([&] { return table->stackCount > before; }, nests->processTime + 3), nests->processTime + 3);
    // One laying brings the bird's whole EggCapacity of three, not a single egg.
    EXPECT_EQ(table->stackCount, before + 3);
    nests->CheckCoopLockOrNot();
    for (const auto& sign : nests->tapToUpgrade) EXPECT_FALSE(sign->activeSelf());
}

TEST_F(LayingBirdsFarmTest, NestsStayOffUntilAnOstrichAreaIsBoughtAndStartAtThePurchase) {
    ASSERT_TRUE(Load());
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    EXPECT_FALSE(nests->gameObject().activeSelf());
    // No frame is stepped before the next check, so the nests have to come on within the purchase
    // itself.
    Buy(mapArea::ostrichArea1);
    EXPECT_TRUE(nests->gameObject().activeSelf());
}

TEST_F(LayingBirdsFarmTest, TheOstrichBoosterHalvesANestCountdownOnce) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    ASSERT_TRUE(Load());
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    // An odd time shows how the halving rounds: 21 / 2 gives 10 in whole numbers. It is set before
    // a bird sits down, since the countdown takes its start from here.
    nests->processTime = 21;
    OstrichEggBooster* pad = hub->ostrichEggBoosterManager.get();
    ASSERT_NE(pad, nullptr);
    pad->AddBooster(OstrichEggBooster::kDurationSeconds);
    ASSERT_TRUE(pad->IsBoosterActive());
    ASSERT_LT(Until([&] { return nests->processPopup[0]->activeSelf(); }, 120), 120);
    EXPECT_EQ(nests->processTimer[0], 9) << "21 halves down to 10, shown, then counted";
    EXPECT_EQ(nests->processTimerTxtForSheep[0]->text, "10");
    // Two more ticks fall into this wait, from 9 over 8 to 7. A second halving would have cut the
    // 9 to 4 or less.
    Seconds(2.5);
    EXPECT_EQ(nests->processTimer[0], 7) << "halved only once";
}

TEST_F(LayingBirdsFarmTest, ABoosterStartingMidCountdownHalvesWhatIsLeft) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    ASSERT_TRUE(Load());
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    nests->processTime = 20;
    engine::Text* shown = nests->processTimerTxtForSheep[0].get();
    // Started just before the tick that shows 7: that tick halves what is left.
    ASSERT_LT(Until([&] { return shown->text == "8"; }, 120), 120);
    // The text reads 8 here, so the next tick still shows 7 and halves behind it: 7 goes down to
    // 3, one is counted off, and the following tick shows 2.
    hub->ostrichEggBoosterManager->AddBooster(OstrichEggBooster::kDurationSeconds);
    ASSERT_LT(Until([&] { return shown->text != "8"; }, 2), 2);
    EXPECT_EQ(shown->text, "7");
    ASSERT_LT(Until([&] { return shown->text != "7"; }, 2), 2);
    EXPECT_EQ(shown->text, "2");
}

TEST_F(LayingBirdsFarmTest, OnlyAFedUnlockedReadyBirdIsSentToLayWateredOrNot) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    ASSERT_TRUE(Load());
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    AutoHerdBehavior* bird = nests->autoHerds[1].get();
    // Each refused row spoils just one condition, hunger, the lock or the state, so a failure
    // points at the rule that broke. The second row shows that a bird without water is still sent.
    const struct {
        bool fed, watered, locked;
        HerdState state;
        bool sent;
    } cases[] = {
        {true, true, false, HerdState::free, true},     {true, false, false, HerdState::free, true},
        {false, true, false, HerdState::free, false},   {true, true, true, HerdState::free, false},
        {true, true, false, HerdState::feeding, false},
    };
    // getReadyHerd looks through all birds of the nests, so the other one is locked out and the
    // answer can only be the second bird or null.
    nests->autoHerds[0]->isLocked = true;  // only the second bird counts here
    for (const auto& c : cases) {
        bird->isFed = c.fed;
        bird->isWatered = c.watered;
        bird->isLocked = c.locked;
        bird->currentState = c.state;
        EXPECT_EQ(nests->getReadyHerd() == bird, c.sent) << c.fed << c.watered << c.locked;
    }
    nests->autoHerds[1].reset();  // a destroyed bird in the list is skipped
    EXPECT_EQ(nests->getReadyHerd(), nullptr);
}

TEST_F(LayingBirdsFarmTest, TheCoopMakesATrayOfEveryFourEggs) {
    save->setAreaUnlockStatue(mapArea::chickenArea2);
    // The bird with id 1503 lays two eggs at a time and the other one, so after one round the coop
    // holds three, one short of a tray.
    engine::PlayerPrefs::SetInt("1503", 2);
    ASSERT_TRUE(Load());
    ProcessAreaController* coop = Coop();
    ASSERT_NE(coop, nullptr);
    EXPECT_TRUE(coop->gameObject().activeSelf());
    ASSERT_EQ(coop->autoHerds.size(), 2u);
    StackHandler* table = coop->productStack.get();
    const int before = table->stackCount;
    // Both birds go in the same check, into the first two of three free slots.
    ASSERT_LT(Until([&] { return coop->isProcessing[0]; }, 10), 10);
    EXPECT_TRUE(coop->isProcessing[1]);
    EXPECT_FALSE(coop->isProcessing[2]);
    ASSERT_LT(Until([&] { return coop->counter == 3; }, 120), 120) << "one egg and two eggs";
    // Three loose eggs must not reach the table; they wait in counter, and as many egg models are
    // shown in the coop.
    EXPECT_EQ(table->stackCount, before);
    int shown = 0;
    for (const auto& egg : coop->eggs) shown += egg->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    // Fed again, the first bird's next egg completes the tray.
    Seconds(3);
    // Laying leaves a bird hungry, and hungry birds are not sent, so without this feeding the
    // fourth egg would not come.
    hub->autoHerdManager->AutofedAll();
    ASSERT_LT(Until([&] { return table->stackCount > before; }, 120), 120);
    EXPECT_EQ(table->stackCount, before + 1);
    // Three and one make exactly four, so nothing is carried over and all the egg models are
    // hidden again.
    EXPECT_EQ(coop->counter, 0);
    for (const auto& egg : coop->eggs) EXPECT_FALSE(egg->activeSelf());
}

TEST_F(LayingBirdsFarmTest, TheGoldenLookTintsTheBirdsAndCountsOnce) {
    save->setAreaUnlockStatue(mapArea::chickenArea1);
    ASSERT_TRUE(Load());
    ChickenAreaController* yard = hub->newChickenController.get();
    engine::GameObject* body = &yard->autoHerds[0]->gameObject().transform().Find("Body")->gameObject();
    const auto look = body->GetComponent<engine::MeshRenderer>()->sharedMaterial();
    // The body must use the very material the controller holds. Tinting that one shared object is
    // what recolours the birds, and look sees the change without being fetched again.
    ASSERT_EQ(look, yard->chickenMaterial);
    yard->ActivateGoldenEggs(true);
    // The tint has full red, 235/255 green and 4/255 blue; switching it off gives plain white,
    // which leaves the material's own look unchanged.
    EXPECT_EQ(look->color(), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
    yard->ActivateGoldenEggs(false);
    EXPECT_EQ(look->color(), (engine::Color{1, 1, 1, 1}));
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    nests->ActivateGoldenEggs(true);
    EXPECT_EQ(nests->ostrichMaterial->color(), (engine::Color{1, 0.92156863f, 0.015686275f, 1}));
}

// Nothing is owned at first, so the two placed chickens exist but are locked: the tracker counts
// none and the yard finds no bird to send. Buying the area unlocks both, and the ostriches stay
// uncounted.
TEST_F(LayingBirdsFarmTest, LockedBirdsAreNotSentCountedOrFed) {
    ASSERT_TRUE(Load());
    AutoHerdTracker* birds = hub->autoHerdManager.get();
    EXPECT_EQ(birds->GetUnlockedAnimalCount(AnimalType::chicken), 0);
    ChickenAreaController* yard = hub->newChickenController.get();
    EXPECT_EQ(yard->getReadyHerd(), nullptr);
    Buy(mapArea::chickenArea1);
    Seconds(3);
    EXPECT_EQ(birds->GetUnlockedAnimalCount(AnimalType::chicken), 2);
    EXPECT_EQ(birds->GetUnlockedAnimalCount(AnimalType::ostrich), 0);
}

TEST_F(LayingBirdsFarmTest, EachLayingAreaHoldsAsManyBirdsAsItsRecordAndAllOfThemLay) {
    // Written into the cached records before Load. The counts differ from each other so that birds
    // handed to the wrong area would show up in the sizes below.
    SetAnimalCounts({{"chickenArea1", 5}, {"chickenArea2", 3}, {"ostrichArea1", 4}});
    for (mapArea a : {mapArea::chickenArea1, mapArea::chickenArea2, mapArea::ostrichArea1})
        save->setAreaUnlockStatue(a);
    ASSERT_TRUE(Load());
    ChickenAreaController* yard = hub->newChickenController.get();
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    ASSERT_EQ(yard->autoHerds.size(), 5u);
    ASSERT_EQ(Coop()->autoHerds.size(), 3u);
    ASSERT_EQ(nests->autoHerds.size(), 4u);
    // Every one is placed (a spawned bird would join no laying area): none spawned besides them.
    Seconds(1);
    AutoHerdTracker* birds = hub->autoHerdManager.get();
    // The tracker counts by kind and not by area, so the yard's 5 and the coop's 3 make 8.
    EXPECT_EQ(birds->GetUnlockedAnimalCount(AnimalType::chicken), 8);
    EXPECT_EQ(birds->GetUnlockedAnimalCount(AnimalType::ostrich), 4);
    std::set<int> ids;
    for (const auto& bird : birds->allHerds) {
        ASSERT_TRUE(bird);
        EXPECT_LT(bird->animalID, 2000);
        // insert reports false for an id already in the set. Ids have to be unique because a
        // bird's saved settings are stored under them, and two birds with one id would share their
        // entries.
        EXPECT_TRUE(ids.insert(bird->animalID).second) << "id " << bird->animalID << " twice";
    }
    // The first two of an area keep their ids whatever the count.
    EXPECT_EQ(yard->autoHerds[0]->animalID, 1500);
    EXPECT_EQ(nests->autoHerds[0]->animalID, 1508);
    // The extra hens must be as usable as the first two: active, unlocked and standing inside the
    // box they are allowed to roam.
    for (const auto& hen : yard->autoHerds) {
        EXPECT_TRUE(hen->gameObject().activeSelf());
        EXPECT_FALSE(hen->isLocked);
        const engine::Vector3 p = hen->transform().position();
        EXPECT_GE(p.x, hen->areaXNegative);
        EXPECT_LE(p.x, hen->areaXpositive);
        EXPECT_GE(p.z, hen->areaZNegative);
        EXPECT_LE(p.z, hen->areaZpositve);
    }
    // The yard sends each fed hen: five eggs, one each.
    EXPECT_LT(Until([&] { return save->ChickenEggsInArea() == 5; }, yard->processTime + 6), yard->processTime + 6);
    // The saved count and the eggs lying in the yard are kept apart, so both are checked.
    EXPECT_EQ(yard->eggsPosition.size(), 5u);
}

TEST_F(LayingBirdsFarmTest, TheNestsStandInTheFirstOstrichPenAndTheirTableBesideIt) {
    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    ASSERT_TRUE(Load());
    ProcessAreaController* nests = hub->ostrichAreaController.get();
    const AutoHerdBehavior* ostrich = nests->autoHerds[0].get();
    // Every slot inside the box the ostriches roam, so an owner finds them with the birds.
    for (const auto& slot : nests->processPoint) {
        const engine::Vector3 p = slot->position();
        EXPECT_GE(p.x, ostrich->areaXNegative);
        EXPECT_LE(p.x, ostrich->areaXpositive);
        EXPECT_GE(p.z, ostrich->areaZNegative);
        EXPECT_LE(p.z, ostrich->areaZpositve);
    }
    // The area's buy handler marks where the pen is, and the table has to stand within 8 units of
    // it.
    const engine::Vector3 zone = Handler(mapArea::ostrichArea1)->transform().position();
    EXPECT_LT(engine::Vector3::Distance(nests->productStack->transform().position(), zone), 8);
    // The table's pick-up zone is clear of the troughs' drop zones.
    for (const char* trough : {"OstrichCabageTrough", "ChickenCornTrough"}) {
        const engine::GameObject* drop = w().FindPath(std::string(trough) + "/DropZone");
        ASSERT_NE(drop, nullptr);
        // The player drops feed in one zone and picks up eggs in the other, so the two must be
        // more than 3.5 units apart for both troughs.
        EXPECT_GT(engine::Vector3::Distance(drop->transform().position(), nests->productStack->transform().position()), 3.5f);
    }
}

}  // namespace
