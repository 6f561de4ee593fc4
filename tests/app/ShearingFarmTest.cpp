// The shearing area in the whole farm: it comes with the first sheep area, a pen sheep handed over
// by the player is shorn and its wool sewn onto the table, and hired shearers open stations.
#include <gtest/gtest.h>

#include <memory>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/HerdBehavior.h"
#include "animals/SheepAreaController.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/FarmLayout.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace {

// Runs the shearing area in a farm whose preferences live in memory, from buying the sheep pen to
// wool on the table. SetUp has the store, the scenes, the save manager and the data sets ready
// before a test calls Load. The save manager outlives scene loads, so a second Load acts as a
// restart over the same saved progress. Handler, Buy and Trough read the hub that Load sets, so
// they work only after it.
class ShearingFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        // Comes before the save manager is created, so the manager starts on an empty store and
        // nothing from another run shows through.
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        // Without this the scene load would destroy the manager and leave the save pointer
        // dangling.
        w().DontDestroyOnLoad(saves);
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
    }
    void TearDown() override {
        GameAnalytics::Reset();
        TestWorld::TearDown();
    }
    // Every pointer into the farm taken before a Load belongs to the old scene and has to be
    // fetched again. A null hub is returned as it is, so ASSERT_TRUE(Load()) stops the test.
    GameManager* Load() {
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        return hub;
    }
    BuyHandler* Handler(mapArea a) {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == a) return h.get();
        return nullptr;
    }
    // The manager buys by list position, not by area, so the position is looked up here. With no
    // handler for the area nothing is bought.
    void Buy(mapArea a) {
        auto& list = hub->buyManager->buyHandlers;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->areaID == a) hub->buyManager->Buy(static_cast<int>(i));
    }
    // True looks through the feeding troughs and false through the watering ones; the first one
    // for sheep is returned, or null.
    FeedingArea* Trough(bool feed) {
        const auto& list = feed ? hub->feedingManager->feedingAreas : hub->feedingManager->wateringAres;
        for (const auto& f : list)
            if (f && f->animalType == AnimalType::sheep) return f.get();
        return nullptr;
    }
    // Tests the condition before each frame and once more at the end, so a condition met on the
    // last frame still counts. Time is counted in frames of 1/60 second: a limit of 2 runs about
    // 120 frames.
    template <class Pred>
    bool Until(Pred pred, double limit) {
        for (double t = 0; t < limit; t += 1.0 / 60) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
};

TEST_F(ShearingFarmTest, BuyingTheFirstSheepAreaShowsTheShearingAreaAndOpensItsTroughs) {
    ASSERT_TRUE(Load());
    SheepAreaController* area = hub->SheeringAreaController.get();
    ASSERT_NE(area, nullptr);
    // The area is in the scene from the start and merely hidden, which is why the hub can already
    // point to it.
    EXPECT_FALSE(area->gameObject().activeInHierarchy());
    ASSERT_NE(Trough(true), nullptr);
    ASSERT_NE(Trough(false), nullptr);
    EXPECT_TRUE(Trough(true)->isLocked);
    EXPECT_EQ(Trough(true)->feedType, ItemType::wheat);
    EXPECT_EQ(Trough(true)->crops.size(), 16u);
    Buy(mapArea::sheepArea1);
    EXPECT_TRUE(area->gameObject().activeInHierarchy()) << "shown with the purchase, not at the next start";
    Seconds(3);  // the fence's cinematic ends and the pen opens
    EXPECT_FALSE(Trough(true)->isLocked);
    EXPECT_FALSE(Trough(false)->isLocked);
    BuyHandler* pen = Handler(mapArea::sheepArea1);
    ASSERT_EQ(pen->herds.size(), 2u);
    for (const auto& sheep : pen->herds) {
        EXPECT_TRUE(sheep->gameObject().activeSelf());
        EXPECT_FALSE(sheep->isLocked);
        // The two bodies a sheep changes between: m_SkinnedMeshRenderer is shown while it has
        // wool, originalSkin once it is shorn.
        ASSERT_TRUE(sheep->m_SkinnedMeshRenderer);
        ASSERT_TRUE(sheep->originalSkin);
    }
    // The area stands near the sheep pen it comes with.
    const float toPen = engine::Vector3::Distance(area->transform().position(), pen->transform().position());
    EXPECT_LT(toPen, 20);
}

TEST_F(ShearingFarmTest, APenSheepHandedOverIsShornAndItsWoolSewnOntoTheTable) {
    save->setAreaUnlockStatue(mapArea::sheepArea1);
    save->setUpgradeUnlockStatue(UpgradeID::SheeingHelper1);
    ASSERT_TRUE(Load());
    SheepAreaController* area = hub->SheeringAreaController.get();
    ASSERT_TRUE(area->gameObject().activeInHierarchy());
    // One hired shearer: two stations, the second figure shown, the queue as long as its points.
    EXPECT_EQ(area->shaversAmount, 2);
    EXPECT_TRUE(area->helperForShaving[1]->activeSelf());
    EXPECT_FALSE(area->helperForShaving[2]->activeSelf());
    EXPECT_EQ(area->MaxSheeps, static_cast<int>(area->QueuePoints.size()));
    EXPECT_EQ(area->processTime, 25) << "from the tuning record";
    // Shortened only after the loaded value has been checked and before any sheep arrives, so the
    // 30-second waits below have ample room.
    area->processTime = 4;

    HerdBehavior* sheep = Handler(mapArea::sheepArea1)->herds[0].get();
    ASSERT_TRUE(sheep->canHerd());
    EXPECT_TRUE(sheep->m_SkinnedMeshRenderer->activeSelf());
    playerHerdControl* carrier = hub->playerHerdController.get();
    carrier->HerdAnimal(*sheep);
    ASSERT_EQ(carrier->herds.size(), 1u);
    // Placing the player on the drop point stands in for walking there; the zone then takes the
    // sheep from the carrier.
    hub->playerController->transform().set_position(area->dropPoint->position());
    ASSERT_TRUE(Until([&] { return carrier->herds.empty(); }, 2)) << "taken at the hand-over zone";

    StackHandler* table = area->productStack.get();
    // Noted before the sheep reaches a station, so the check below counts this sheep's wool alone.
    const int before = table->stackCount;
    ASSERT_TRUE(Until([&] { return area->popUpsOfHelpers[0]->activeSelf(); }, 30)) << "walks up to station 0";
    ASSERT_TRUE(Until([&] { return table->stackCount > before; }, 30));
    EXPECT_EQ(table->stackCount, before + 1);
    EXPECT_TRUE(sheep->originalSkin->activeSelf());
    EXPECT_FALSE(sheep->m_SkinnedMeshRenderer->activeSelf());
    EXPECT_FALSE(sheep->isFed);
    // Shearing also uses up the feed, and the save records that as state 0, so the sheep has to
    // eat before it grows wool again.
    EXPECT_EQ(save->getAnimalState(sheep->camelID, AnimalType::sheep), 0);
    // Fed again at the wheat trough it is woolly once more.
    Trough(true)->setAllCrops(16);
    // Both feed and water are waited for before the wool is checked, with a long limit because the
    // sheep has to get to them by itself.
    ASSERT_TRUE(Until([&] { return sheep->isFed && sheep->isWatered; }, 90));
    ASSERT_TRUE(Until([&] { return sheep->m_SkinnedMeshRenderer->activeSelf(); }, 10));
    // One meal takes one crop: 16 were laid out and 15 are left.
    EXPECT_EQ(Trough(true)->FeedCount(), 15);

    // The table keeps its wool across a restart.
    const int sewn = table->stackCount;
    // The count was copied first because this load replaces the table; the check reaches the new
    // one through the hub.
    ASSERT_TRUE(Load());
    EXPECT_EQ(hub->SheeringAreaController->productStack->stackCount, sewn);
}

}  // namespace
