/*
 * Drives the buying of farm areas through a built scene and checks what each purchase changes. The
 * fixtures differ in their data: authored tables, the same farm with helpers and goals, a small
 * hand-written record set, an old save, and unreadable text. A typical test calls manager->Buy
 * with a zone's id, steps simulated time until the unlock presentation is over, and then reads the
 * save, the zones, the animals and the hub. How long a test steps matters, because some effects
 * are immediate and others come seconds later.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "animals/AutoHerdBehavior.h"
#include "animals/AutoHerdTracker.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "backend/CommercialAd.h"
#include "core/AchievementManager.h"
#include "core/GameWindow.h"
#include "core/MissionManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UnlockFenceAnimation.h"
#include "engine/json/Json.h"
#include "engine/render/Camera.h"
#include "goals/GoalsScene.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/doubleJsonTask.h"
#include "helpers/HelperManager.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/HelpersScene.h"
#include "helpers/UpgradeTab.h"
#include "tests/trade/AreaTestWorld.h"
#include "trade/AreasScene.h"
#include "trade/UpgradeManager.h"

namespace {

// Authored data, on a fresh save.
class AreaManagerTest : public trade_test::AreaTestWorld {
  protected:
    // Buys the area as its zone would, then lets the presentation finish.
    void BuyNow(mapArea area) {
        // Buy takes the zone's id, which is its position in buyHandlers and not its mapArea value,
        // so the zone is looked up first.
        BuyWithCoin& z = Zone(area);
        manager->Buy(z.id);
        Seconds(3);
    }
};

// The same farm with the helpers' and the goals' parts (a finished tutorial), the authored hire
// and upgrade tables, and a task list that asks for the first camel area.
class AreaManagerInTheFarmTest : public AreaManagerTest {
  protected:
    // Stores the tables and the task list as text under the keys the managers own. It has to
    // happen before the scene is loaded, or the farm would start without them.
    void BeforeLoad() override {
        engine::PlayerPrefs::SetString(HelperUpgradeManager::HelpersUpgrades_DATA_JSON,
                                       trade_test::DataSet("HelperUpgradesV3"));
        engine::PlayerPrefs::SetString(UpgradeManager::Upgrades_DATA_JSON,
                                       trade_test::DataSet("UpgradesDataV1"));
        baseData area;
        area.taskType = TaskType::AreaUnlockingTask;
        area.areaId = mapArea::shCamelArea1;
        area.gaEvent = "Task:Area";
        baseData sell;
        sell.taskType = TaskType::SellItemTask;
        // The second task asks for 1000 sales and no test here sells anything, so it stays open
        // once the area task is done.
        sell.itemType = ItemType::none;
        sell.count = 1000;
        sell.gaEvent = "Task:Sell";
        doubleJsonTask data;
        // Both lists hold the same two tasks, so it makes no difference which one is used.
        data.ListA = data.ListB = {area, sell};
        engine::PlayerPrefs::SetString(TaskSystemManager::kTaskDataKey, engine::Json::Write(data));
    }
    // These two parts supply the helper tabs, the task list and the tutorial that this fixture's
    // tests reach through the hub.
    void MoreScene(engine::World& world, const FarmLayout& layout, GameManager& h) override {
        BuildHelpersScene(world, layout, h);
        BuildGoalsScene(world, layout, h);
    }
    // Valid only once the goals part is built. The plain AreaManagerTest farm does not build it,
    // and its camera test makes a tutorial manager of its own.
    TutorialManager& Tutorial() { return *hub->tutorialManager; }
};

TEST_F(AreaManagerTest, AFreshSaveOwnsTheFiveStartingAreasAndSendsTheRecord) {
    for (mapArea a : {mapArea::sellingArea1, mapArea::SellingArea2, mapArea::milkingArea1, mapArea::cornArea1,
                      mapArea::storage})
        EXPECT_TRUE(Owned(a)) << static_cast<int>(a);
    // Parses the stored text separately from the Owned checks above, so ownership that was set in
    // memory but never written would fail here.
    AreaUnlockStatus onDevice;
    ASSERT_TRUE(engine::Json::Read(engine::PlayerPrefs::GetString("areaUnlockData"), onDevice));
    EXPECT_EQ(onDevice.areaUnlocked[mapArea::storage].lockStatus, 1);
}

TEST_F(AreaManagerTest, EveryZoneCarriesItsPositionAndEveryAreaHasARecord) {
    const auto& order = BuyableAreaOrder();
    ASSERT_EQ(manager->buyHandlers.size(), order.size());
    // These two positions are pinned because another test buys by the bare number 11 and reads
    // handler 27.
    EXPECT_EQ(order[11], mapArea::chickenArea1);
    EXPECT_EQ(order[27], mapArea::wheatArea1);
    for (size_t i = 0; i < manager->buyHandlers.size(); ++i) {
        BuyHandler* h = manager->buyHandlers[i].get();
        ASSERT_NE(h, nullptr);
        BuyWithCoin* z = h->buyAreaObject.get();
        ASSERT_NE(z, nullptr);
        // A zone's id must lead back to a handler for the same area, since Buy is given nothing
        // but that id. A shuffled list would unlock the wrong area.
        EXPECT_EQ(manager->buyHandlers[static_cast<size_t>(z->id)]->areaID, z->areaId) << i;
        EXPECT_TRUE(h->areaBuyDetails.has_value()) << i;
        EXPECT_FALSE(h->openFence.empty()) << i;
    }
    EXPECT_FALSE(Logged("has no record"));
}

TEST_F(AreaManagerTest, TheHudFindsAZoneByAreaAndPansOnlyOutsideTheTutorialCamera) {
    using Assets::Brimvale::Scripts::UI::GameWindow;
    GameWindow* hud = hub->uiManager->GetWindow<GameWindow>();
    ASSERT_NE(hud, nullptr);
    engine::Transform* zone = &Zone(mapArea::goatsArea1).transform();
    EXPECT_EQ(hud->AreaBuyZone(mapArea::goatsArea1), zone);
    // The storage is owned from the start and has no zone to buy, so the lookup gives null rather
    // than some other zone.
    EXPECT_EQ(hud->AreaBuyZone(mapArea::storage), nullptr);
    UpgradeManager* upgrades = hub->upgradeManager.get();
    ASSERT_TRUE(upgrades && upgrades->paningCamTransform && upgrades->panCameraRef && upgrades->gameCameraRef)
        << "the trade builder gives the scene its pan camera";
    engine::GameObject& pan = upgrades->paningCamTransform->gameObject();
    // The tutorial's reveal camera, on.
    auto* tutorial = w().CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
    engine::GameObject* reveal = w().CreateGameObject("TutorialCamera");
    tutorial->tutorialCameraRef = reveal->AddComponent<engine::Camera>();
    // The camera check goes through the hub, so the manager made here must be registered before
    // the first pan is asked for.
    hub->tutorialManager = tutorial;
    Frames(1);
    manager->PanCameraForSearchingArea(zone);
    Frames(1);
    EXPECT_FALSE(pan.activeSelf()) << "refused while the tutorial camera is on";
    // With the reveal camera off, the same call that was just refused must go through.
    reveal->SetActive(false);
    manager->PanCameraForSearchingArea(zone);
    // Half a second in, the pan camera should have replaced the game camera and stand at the zone,
    // within 0.01 units.
    Seconds(0.5);
    EXPECT_TRUE(pan.activeSelf());
    EXPECT_FALSE(upgrades->gameCameraRef->gameObject().activeSelf());
    EXPECT_LT((pan.transform().position() - zone->position()).magnitude(), 0.01f);
    // Three seconds after the request the two cameras must have changed back.
    Seconds(2.5);
    EXPECT_FALSE(pan.activeSelf()) << "back to the game camera";
    EXPECT_TRUE(upgrades->gameCameraRef->gameObject().activeSelf());
    EXPECT_FALSE(Logged("no pan camera"));
}

TEST_F(AreaManagerTest, AuthoredDataFormsOnePlayableTree) {
    const auto& records = manager->areaBuyDetails;
    ASSERT_EQ(records.size(), 80u);
    // Keyed by area, so two records with the same id would collapse into one and the size check
    // below would fail.
    std::map<mapArea, const BuyDetails*> byId;
    for (const BuyDetails& r : records) byId[r.id] = &r;
    ASSERT_EQ(byId.size(), 80u) << "one record per area";
    int largest = 0;
    for (const BuyDetails& r : records) {
        EXPECT_GE(r.cost, 1);
        largest = std::max(largest, r.cost);
        int hops = 0;
        // Walks up through the first prerequisite of each record while checking all prerequisites
        // at every step. Since each record is a starting point once, no link is left out. A chain
        // without repeats among 80 records has at most 79 hops, so reaching 80 means a cycle.
        for (const BuyDetails* at = &r; !at->preReq.empty() && hops < 80; ++hops) {
            for (mapArea p : at->preReq) {
                // Has to come before the byId[p] lookups: the map's operator[] would insert a null
                // pointer for an unknown area, and the next line would follow it.
                ASSERT_TRUE(byId.count(p)) << static_cast<int>(p);
                // Cost must rise strictly along the chain, while XP and the required level may
                // stay equal.
                EXPECT_LT(byId[p]->cost, at->cost) << static_cast<int>(at->id);
                EXPECT_LE(byId[p]->XP, at->XP);
                EXPECT_LE(byId[p]->XpLevelRequired, at->XpLevelRequired);
            }
            at = byId[at->preReq.front()];
        }
        EXPECT_LT(hops, 80) << "no cycle above " << static_cast<int>(r.id);
    }
    // The last CoinCheck entry of a zone must reach the dearest area's cost.
    EXPECT_LE(largest, Zone(mapArea::shCamelArea1).CoinCheck.back());
    EXPECT_LE(byId[mapArea::shCamelArea1]->cost, 100) << "payable from the tutorial's earnings";
    for (const auto& h : manager->buyHandlers) {
        // An area with a grid connector keeps its animals in herds, any other in autoHerds. The
        // authored count must match those placed in the scene, and a negative count is read as
        // none.
        const size_t placed = h->gridConnector ? h->herds.size() : h->autoHerds.size();
        EXPECT_EQ(static_cast<size_t>(std::max(0, h->areaBuyDetails->animalCount)), placed)
            << static_cast<int>(h->areaID);
    }
}

TEST_F(AreaManagerTest, ZonesAreOfferedOnceTheirPrerequisitesAreOwned) {
    EXPECT_TRUE(Offered(mapArea::shCamelArea1)) << "after the milking area, owned from the start";
    EXPECT_TRUE(Offered(mapArea::cornArea2));
    // The second camel area waits for the first, so its zone is hidden and cannot be bought, yet
    // its lock text already shows the required level.
    EXPECT_FALSE(Zone(mapArea::shCamelArea2).gameObject().activeSelf());
    EXPECT_FALSE(Zone(mapArea::shCamelArea2).canBuy);
    EXPECT_EQ(Zone(mapArea::shCamelArea2).levelRequiredText->text,
              std::to_string(Handler(mapArea::shCamelArea2).areaBuyDetails->XpLevelRequired));
    // One purchase must both retire its own zone and bring up the one that depended on it.
    BuyNow(mapArea::shCamelArea1);
    EXPECT_TRUE(Owned(mapArea::shCamelArea1));
    EXPECT_FALSE(Zone(mapArea::shCamelArea1).gameObject().activeSelf());
    EXPECT_TRUE(Offered(mapArea::shCamelArea2)) << "the next zone is offered";
}

TEST_F(AreaManagerTest, TheChickenAreaAtElevenAlsoOpensTheWheatAreaAtTwentySeven) {
    BuyNow(mapArea::shCamelArea1);
    BuyNow(mapArea::shCamelArea2);
    // Buys by number and steps no time, so the checks below see only what happens within the call
    // itself.
    manager->Buy(11);
    EXPECT_TRUE(Owned(mapArea::chickenArea1));
    EXPECT_TRUE(Owned(mapArea::wheatArea1));
    BuyHandler& wheat = *manager->buyHandlers[27];
    EXPECT_FALSE(wheat.buyAreaObject->gameObject().activeSelf());
    EXPECT_TRUE(wheat.gates.front()->activeSelf()) << "switched on at once";
    EXPECT_EQ(save->ChickenAreaUnlocked(), 1);
    // Lets the presentation run out before the world is torn down.
    Seconds(3);
}

// The order of purchases is the point: an unrelated area must leave the task counter at 0, and
// only the area the task names may raise it to 1.
TEST_F(AreaManagerInTheFarmTest, PurchaseReportsTheTaskOffersHelpersAndArmsTheBreak) {
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_NE(tasks, nullptr);
    ASSERT_TRUE(tasks->currentTask);
    ASSERT_EQ(tasks->currentTask->gaEvent, "Task:Area");
    UpgradeTab* herder = hub->helperManager->shCamelHerdingHelperTab.get();
    UpgradeTab* milker = hub->upgradeManager->milkHelperTab.get();
    ASSERT_TRUE(herder && milker);
    // Both tabs must start hidden, or finding them visible after the purchase would prove nothing.
    EXPECT_FALSE(herder->gameObject().activeSelf());
    EXPECT_FALSE(milker->gameObject().activeSelf());

    BuyNow(mapArea::cornArea2);  // another area: the task waits
    EXPECT_EQ(save->TaskCounter(), 0);
    BuyNow(mapArea::shCamelArea1);
    EXPECT_EQ(save->TaskCounter(), 1) << "the area task is done";
    EXPECT_TRUE(herder->gameObject().activeSelf()) << "the area's herder is offered";
    EXPECT_TRUE(milker->gameObject().activeSelf()) << "the first milking helper is offered";
    ASSERT_NE(hub->CommercialAds.get(), nullptr);
    EXPECT_TRUE(hub->CommercialAds->showAd) << "the commercial break is armed";
}

TEST_F(AreaManagerInTheFarmTest, PerAreaExtras) {
    // Calls the unlock step directly instead of buying, so the effects seen here belong to that
    // step and not to the rest of a purchase.
    manager->thingsToDoOnUnlocking(mapArea::chickenBarn2);
    ASSERT_TRUE(save->ChickenBarn2().has_value());
    // An exact match needs the time to be the same as during the call, so no frame may be stepped
    // between the two.
    EXPECT_EQ(*save->ChickenBarn2(), TimeDifferenceManager::UtcNow().ToBinaryText());
    EXPECT_NE(engine::PlayerPrefs::GetString("countersData").find(*save->ChickenBarn2()), std::string::npos)
        << "the counters record is written";
    // The first barn may have no time or a different one, but it must not receive the second
    // barn's.
    EXPECT_FALSE(save->ChickenBarn1().has_value() && *save->ChickenBarn1() == *save->ChickenBarn2());

    // The chicken area is not owned, so the flag checked next can only come from unlocking the
    // dates area.
    EXPECT_FALSE(Owned(mapArea::chickenArea1));
    manager->thingsToDoOnUnlocking(mapArea::datesArea1);
    EXPECT_EQ(save->ChickenAreaUnlocked(), 1);
    EXPECT_FALSE(Tutorial().wholeTaskSystem->activeSelf()) << "the dates tutorial hides the task list";
    Seconds(1.5);
    // Waiting alone must not finish the dates tutorial; the count stays 0 until its exit is
    // called, which also clears the chicken flag.
    EXPECT_EQ(save->DatesTutorialPlayed(), 0) << "it waits for the player's shake";
    // Its own end (played through by the player in the side tutorials' farm test).
    Tutorial().ExitDatesTutorial();
    EXPECT_EQ(save->DatesTutorialPlayed(), 1);
    EXPECT_EQ(save->ChickenAreaUnlocked(), 0);
}

TEST_F(AreaManagerInTheFarmTest, ExperienceIsGrantedOnceWhateverTheFirstFenceIs) {
    struct Case {
        const char* what;
        mapArea area;
        int fenceKind;  // 0 cinematic, 1 cinematic on an inactive fence, 2 no cinematic
    };
    // Three different areas, because all cases share one world and each needs an area that has not
    // been bought yet.
    const Case cases[] = {{"cinematic", mapArea::cornArea2, 0},
                          {"inactive cinematic", mapArea::cabbageArea1, 1},
                          {"no cinematic", mapArea::cornArea3, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BuyHandler& h = Handler(c.area);
        engine::GameObject* fence = h.openFence.front().get();
        // The fence is altered before the purchase: switched off in one case, stripped of its
        // animation in another. In both, the unlock must still run to its end without a cinematic
        // to finish it.
        if (c.fenceKind == 1) fence->SetActive(false);
        if (c.fenceKind == 2) engine::Destroy(fence->GetComponent<UnlockFenceAnimation>());
        h.areaBuyDetails->XP = 3;  // far below a level
        Frames(1);
        // As while the tutorial buys its area: its welcome reward is pending until the claim.
        save->set_tutorialCompleted(0);
        // Raised by hand, so that finding it cleared afterwards shows the unlock claimed the
        // reward.
        Tutorial().taskCompleted = true;
        const int xpBefore = save->xp();
        const int levelBefore = save->level();
        manager->Buy(Zone(c.area).id);
        Seconds(4);
        EXPECT_EQ(save->level(), levelBefore);
        // Exactly 3 catches both mistakes: a grant that was skipped would give 0 and a doubled one
        // 6.
        EXPECT_EQ(save->xp() - xpBefore, 3);
        EXPECT_FALSE(Tutorial().taskCompleted) << "the unlock claims the reward";
        // Restores the finished tutorial, since the next case goes on in the same world.
        save->set_tutorialCompleted(1);
        EXPECT_FALSE(fence->activeSelf());
        EXPECT_TRUE(h.gates.front()->activeSelf());
    }
}

TEST_F(AreaManagerTest, PlacedAnimalsWakeWithTheAreaAndBecomeHungry) {
    BuyNow(mapArea::shCamelArea1);
    BuyHandler& h = Handler(mapArea::shCamelArea1);
    ASSERT_EQ(h.herds.size(), 3u) << "the first camel pen's camels";
    for (const auto& a : h.herds) {
        EXPECT_FALSE(a->isLocked);
        EXPECT_TRUE(a->gameObject().activeSelf());
        EXPECT_FALSE(a->isFed) << "bought pens start hungry";
        // The saved state must agree with the animal itself: 0 goes with not fed.
        EXPECT_EQ(save->getAnimalState(a->camelID, a->animalType), 0);
    }
    // Camels of the pen that was not bought must stay asleep.
    EXPECT_FALSE(Handler(mapArea::shCamelArea2).herds.front()->gameObject().activeSelf());
}

// Own records for the content and offer rules.
class AreaRecordsTest : public trade_test::AreaTestWorld {
  protected:
    // A small table in place of the authored one. It holds a record in ListA that must be ignored,
    // two records for the same area with different costs and counts, ids given both as names and
    // as a number, and an area with two prerequisites.
    std::string AreaText() override {
        return R"({"ListA": [{"id": "cornArea3", "cost": 5}],
                   "ListB": [
                     {"id": "shCamelArea1", "preReq": ["goatsArea1"], "cost": 500, "XP": 10, "XpLevelRequired": 4},
                     {"id": "shCamelArea2", "preReq": [], "cost": 100, "XP": 10, "animalCount": 1},
                     {"id": "shCamelArea2", "preReq": [], "cost": 200, "XP": 20, "animalCount": 4},
                     {"id": 47, "preReq": [], "cost": 100, "XP": 5, "animalCount": 5},
                     {"id": "goatsArea1", "preReq": [], "cost": 100, "XP": 5},
                     {"id": "goatsArea2", "preReq": ["shCamelArea1", "goatsArea1"], "cost": 300, "XP": 5,
                      "XpLevelRequired": 9}
                   ]})";
    }
};

TEST_F(AreaRecordsTest, LaterDuplicatesWinListAIsIgnoredAndMissingRecordsStayHidden) {
    // The two records for this area cost 100 and 200, and the later one counts.
    EXPECT_EQ(Handler(mapArea::shCamelArea2).areaBuyDetails->cost, 200);
    // This area's record is in ListA alone, so its handler ends up with none and its zone stays
    // hidden.
    EXPECT_FALSE(Handler(mapArea::cornArea3).areaBuyDetails.has_value());
    EXPECT_FALSE(Zone(mapArea::cornArea3).gameObject().activeSelf());
    EXPECT_TRUE(Logged("has no record"));
}

TEST_F(AreaRecordsTest, BothPrerequisitesMustBeOwnedAndTheLockShowsTheLevel) {
    EXPECT_FALSE(Offered(mapArea::goatsArea2));
    EXPECT_EQ(Zone(mapArea::goatsArea2).levelRequiredText->text, "9");
    // Meets the first of the two prerequisites; the other camel area is still missing, so nothing
    // may be offered yet.
    manager->Buy(Zone(mapArea::goatsArea1).id);
    Seconds(3);
    EXPECT_FALSE(Offered(mapArea::goatsArea2)) << "one of two";
    // Marks the area as owned in the save without a purchase, so the offers have to be recomputed
    // by hand on the next line.
    save->setAreaUnlockStatue(mapArea::shCamelArea1);
    manager->CheckNextUnlockables();
    EXPECT_TRUE(Offered(mapArea::goatsArea2));
}

TEST_F(AreaRecordsTest, TheFirstCamelAreaIsOfferedAtTheSeventhTutorialStep) {
    // Its prerequisite, the first goat area, is not owned here, so the offer below can come only
    // from the tutorial count.
    EXPECT_FALSE(Offered(mapArea::shCamelArea1));
    // The setter adds to the count rather than replacing it, so the difference is passed to arrive
    // at 7.
    save->set_TutorialsPlayedCount(7 - save->TutorialsPlayedCount());
    ASSERT_EQ(save->TutorialsPlayedCount(), 7);
    manager->CheckNextUnlockables();
    EXPECT_TRUE(Offered(mapArea::shCamelArea1));
    // Adds one more, making 8. The offer is taken back, so the rule is tied to the seventh step
    // and not to every later one.
    save->set_TutorialsPlayedCount(1);
    manager->CheckNextUnlockables();
    EXPECT_FALSE(Offered(mapArea::shCamelArea1));
}

TEST_F(AreaRecordsTest, ACountAboveThePlacedBirdsSpawnsTheRestHalfASecondLater) {
    // chickenArea3 (no laying area of its own): 2 birds placed, 5 asked for.
    BuyHandler& h = Handler(mapArea::chickenArea3);
    AutoHerdTracker* birds = hub->autoHerdManager.get();
    ASSERT_NE(birds, nullptr);
    // Spawned birds are added behind the existing ones, so this size is also the index of the
    // first new bird.
    const size_t before = birds->allHerds.size();
    manager->Buy(Zone(mapArea::chickenArea3).id);
    Seconds(2.5);  // the cinematic ends and switches the contents on
    for (const auto& b : h.autoHerds) EXPECT_TRUE(b->gameObject().activeSelf());
    Seconds(0.6);
    // 5 asked for less 2 placed leaves 3 to spawn.
    ASSERT_EQ(birds->allHerds.size(), before + 3);
    // Spawned birds are numbered from 2000, so these three get 2000, 2001 and 2002.
    int expectId = 2000;
    for (size_t i = before; i < birds->allHerds.size(); ++i) {
        AutoHerdBehavior* b = birds->allHerds[i].get();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->animalID, expectId++);
        EXPECT_FALSE(b->isLocked);
        EXPECT_TRUE(b->gameObject().activeSelf());
        EXPECT_EQ(b->animalType, AnimalType::chicken);
        // They roam the pen of the birds placed there, beside the area's zone.
        EXPECT_FLOAT_EQ(b->areaXpositive, h.autoHerds.front()->areaXpositive);
        EXPECT_FLOAT_EQ(b->areaZNegative, h.autoHerds.front()->areaZNegative);
    }
    // The count is used up by the spawn, so a later purchase does not add the same birds again.
    EXPECT_EQ(h.areaBuyDetails->animalCount, 0) << "spawns once per scene load";
}

TEST_F(AreaRecordsTest, ACountBelowThePlacedAnimalsShowsThatManyUntilTheNextPurchase) {
    // shCamelArea2: 2 placed, animalCount 1 would need a record; use the herd pen with count 4 -> spawn 2.
    BuyHandler& camels = Handler(mapArea::shCamelArea2);
    // Overwrites the record's 4 with 1, fewer than the two camels placed, so the unlock has to
    // hide one instead of spawning more.
    camels.areaBuyDetails->animalCount = 1;
    manager->Buy(Zone(mapArea::shCamelArea2).id);
    Seconds(3.5);
    EXPECT_TRUE(camels.herds[0]->gameObject().activeSelf());
    EXPECT_FALSE(camels.herds[1]->gameObject().activeSelf());
    EXPECT_EQ(camels.areaBuyDetails->animalCount, 0);
    // No time is stepped before the next check, so the second camel must come back within the Buy
    // call.
    manager->Buy(Zone(mapArea::goatsArea1).id);
    EXPECT_TRUE(camels.herds[1]->gameObject().activeSelf()) << "every purchase switches owned areas on again";
    Seconds(3);
}

TEST_F(AreaRecordsTest, SpawnedHerdAnimalsContinueFromAThousand) {
    BuyHandler& camels = Handler(mapArea::shCamelArea2);  // 2 placed, 4 asked for
    herdTracker* herds = hub->herdManager.get();
    const size_t before = herds->allHerds.size();
    manager->Buy(Zone(mapArea::shCamelArea2).id);
    Seconds(3.5);
    // 4 asked for less 2 placed leaves 2 new camels, numbered 1000 and 1001.
    ASSERT_EQ(herds->allHerds.size(), before + 2);
    EXPECT_EQ(herds->allHerds[before]->camelID, 1000);
    EXPECT_EQ(herds->allHerds[before + 1]->camelID, 1001);
    // The connector must list the placed and the spawned camels together, and the new ones must
    // share its grid.
    EXPECT_EQ(camels.gridConnector->animals.size(), 4u);
    EXPECT_EQ(herds->allHerds[before]->Grid, camels.gridConnector->Grid);
}

// Old saves gain the current ids.
class AreaMigrationTest : public trade_test::AreaTestWorld {
  protected:
    // Writes the old ids straight into the save before the scene loads, so the load itself has to
    // carry them over.
    void BeforeLoad() override {
        save->data().areaUnlockData.areaUnlocked[mapArea::barn3] = {1, 0};
        save->data().areaUnlockData.areaUnlocked[mapArea::chickenArea] = {1, 0};
    }
};

TEST_F(AreaMigrationTest, OldIdsMapOntoTheCurrentOnes) {
    EXPECT_TRUE(Owned(mapArea::shCamelArea3));
    EXPECT_TRUE(Owned(mapArea::chickenArea1));
    EXPECT_TRUE(Owned(mapArea::wheatArea1)) << "through the chicken area's row";
    // Carrying over must not add areas the old save never had, even one that comes earlier in the
    // camel chain.
    EXPECT_FALSE(Owned(mapArea::shCamelArea2));
}

// Unreadable area data: nothing offered, the farm runs.
class BadAreaDataTest : public trade_test::AreaTestWorld {
  protected:
    // Static, because the test changes the text between two loads of the same fixture and each
    // load reads it again through this method.
    std::string AreaText() override { return text; }
    static inline std::string text;
};

TEST_F(BadAreaDataTest, NoAreaIsOfferedAndTheFarmStarts) {
    for (const char* t : {"", "not json at all"}) {
        SCOPED_TRACE(t);
        text = t;
        // The framework has already run SetUp once, so that world is taken down before a new one
        // is built with the changed text. The framework's own TearDown then matches the last
        // SetUp.
        TearDown();
        SetUp();
        EXPECT_TRUE(Logged("the area data could not be read"));
        for (const auto& h : manager->buyHandlers) EXPECT_FALSE(h->buyAreaObject->gameObject().activeSelf());
        // Bad area data may cost the offers but must not stop the game from starting or from
        // running on for a second.
        EXPECT_TRUE(hub->inGame);
        Seconds(1);
    }
}

}  // namespace

namespace {

// Goes through a table and calls the two static lookups directly, so no scene is needed.
TEST(AreaFamilies, MissionFamilyAndAnimalKindByArea) {
    struct Row {
        mapArea area;
        bool hasFamily;
        ExpandAreaTypes family;
        AnimalType kind;
    };
    using E = ExpandAreaTypes;
    // In the last two rows the family is only a filler, as it is compared only when hasFamily is
    // true. The animal kind is checked in every row, and areas without animals of their own, such
    // as wheat, give camel.
    const Row rows[] = {
        {mapArea::shCamelArea5, true, E::CamelArea, AnimalType::camel},
        {mapArea::chickenArea4, true, E::ChickenArea, AnimalType::chicken},
        {mapArea::datesArea2, true, E::DateArea, AnimalType::camel},
        {mapArea::dhCamelArea1, true, E::BactrianCamelArea, AnimalType::camelDH},
        {mapArea::goatsArea2, true, E::GoatArea, AnimalType::goat},
        {mapArea::cowArea3, true, E::CowArea, AnimalType::cow},
        {mapArea::sheepArea1, true, E::SheepArea, AnimalType::sheep},
        {mapArea::ostrichArea4, true, E::OstrichArea, AnimalType::ostrich},
        {mapArea::wheatArea2, false, E::CamelArea, AnimalType::camel},
        {mapArea::chickenBarn2, false, E::CamelArea, AnimalType::camel},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(static_cast<int>(r.area));
        // Made anew for each row, so a family left over from the row before cannot satisfy the
        // comparison.
        ExpandAreaTypes family{};
        EXPECT_EQ(BuyManager::MissionFamily(r.area, family), r.hasFamily);
        if (r.hasFamily) {
            EXPECT_EQ(family, r.family);
        }
        EXPECT_EQ(BuyManager::GetAnimalType(r.area), r.kind);
    }
}

}  // namespace
