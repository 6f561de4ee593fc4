/*
 * Tests the feeding and watering troughs: how fill, waiting points, icons and the saved value move
 * together. Small fixtures build bare troughs and a drop zone by hand and call them directly; the
 * last one builds the real farm scene and checks its trough lists. The fill is the number of
 * active crop slots, and a feeding trough saves it under its position in the manager's list, so
 * the order of creation matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animals/AnimalsScene.h"
#include "animals/CropPicker.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "core/CoreScene.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/Helper.h"
#include "tests/core/HubTestSupport.h"

namespace {

class TroughTest : public hub_test::HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        LoadFarm();
        Frames(1);
        saves = save;
        manager = w().CreateGameObject("FeedingManager")->AddComponent<FeedingManager>();
        hub->feedingManager = manager;
    }

    engine::GameObject* Icon(engine::GameObject* parent, const char* name) {
        return w().CreateGameObject(name, &parent->transform());
    }

    // Builds an unlocked trough and lists it with the manager. A feeding trough also gets icons, a
    // counter and a save index; a watering one, made with feed false, has none of these. The fill
    // is left to each test, through manualStart or setAllCrops.
    FeedingArea* Trough(int slots, int waits, bool feed = true) {
        engine::GameObject* go = w().CreateGameObject(feed ? "CornTrough" : "WaterTrough");
        auto* t = go->AddComponent<FeedingArea>();
        t->isLocked = false;
        for (int i = 0; i < slots; ++i) t->crops.push_back(Icon(go, "slot"));
        for (int i = 0; i < waits; ++i) t->feedWaitingList.push_back({&Icon(go, "wait")->transform(), false});
        if (feed) {
            t->cropIconMax = Icon(go, "full");
            t->cropIconNumbers = Icon(go, "numbers");
            t->cornIcon = Icon(go, "empty");
            t->counter = Icon(go, "counter")->AddComponent<engine::Text>();
            // Taken before the push, so it equals the position the trough is about to get: the
            // first one gets 0, which is the index the tests save and read.
            t->listIndex = static_cast<int>(manager->feedingAreas.size());
            manager->feedingAreas.push_back(t);
        } else {
            manager->wateringAres.push_back(t);
        }
        return t;
    }

    std::vector<int> FilledSlots(const FeedingArea& t) const {
        std::vector<int> out;
        for (size_t i = 0; i < t.crops.size(); ++i)
            if (t.crops[i]->activeSelf()) out.push_back(static_cast<int>(i));
        return out;
    }

    GameSavedDataManager* saves = nullptr;
    FeedingManager* manager = nullptr;
};

TEST_F(TroughTest, RestoreFillsTheTailAndFullShowsOnlyTheFullIcon) {
    FeedingArea* t = Trough(16, 3);
    saves->setfeedArea(0, 5, false);
    manager->manualStart();
    // Filling runs from the end: 16 slots with 5 units leave 0 to 10 empty and fill 11 to 15.
    EXPECT_EQ(FilledSlots(*t), (std::vector<int>{11, 12, 13, 14, 15}));
    EXPECT_EQ(t->counter->text, "5/16");
    EXPECT_TRUE(t->cropIconNumbers->activeSelf());
    EXPECT_FALSE(t->cornIcon->activeSelf());
    EXPECT_FALSE(t->cropIconMax->activeSelf());

    while (t->SpaceAvailableCount() > 1) t->FillOne();
    // The loop stops with one space left, at 15 units; the icons and text are then refreshed by
    // hand.
    t->RefreshIcons();
    EXPECT_EQ(t->counter->text, "15/16");
    ASSERT_TRUE(t->FillOne());
    EXPECT_FALSE(t->FillOne());
    t->RefreshIcons();
    EXPECT_TRUE(t->cropIconMax->activeSelf());
    EXPECT_FALSE(t->cropIconNumbers->activeSelf());
    EXPECT_FALSE(t->cornIcon->activeSelf());
    EXPECT_EQ(t->counter->text, "15/16");  // the full case leaves the text alone
}

TEST_F(TroughTest, EveryEatingAnimalIsBackedByOneUnit) {
    FeedingArea* t = Trough(16, 3);
    // Two units against three waiting points, so that food rather than places is the limit.
    t->setAllCrops(2);
    engine::Transform* first = t->enListAnimal();
    ASSERT_NE(t->enListAnimal(), nullptr);
    EXPECT_FALSE(t->isFree()) << "two units, two eaters: no room for a third though a point is open";
    EXPECT_EQ(manager->getFeedingArea(AnimalType::camel), nullptr);

    // A finished meal uses the lowest filled slot and saves the fill.
    t->deListAnimal(first, true);
    // Slots 14 and 15 were filled; the meal empties 14 and leaves 15.
    EXPECT_EQ(FilledSlots(*t), (std::vector<int>{15}));
    EXPECT_EQ(saves->getFeedArea(0), 1);
    EXPECT_EQ(t->counter->text, "1/16");
    // Freeing the same point again uses nothing more.
    t->deListAnimal(first, true);
    EXPECT_EQ(t->FeedCount(), 1);

    // With no slots to count, a watering trough is limited by its two points alone.
    FeedingArea* water = Trough(0, 2, false);
    EXPECT_TRUE(water->isFree());
    water->enListAnimal();
    EXPECT_TRUE(water->isFree());
    EXPECT_EQ(manager->getWateringArea(AnimalType::camel), water);
    water->enListAnimal();
    EXPECT_FALSE(water->isFree());
    EXPECT_EQ(water->enListAnimal(), nullptr);
    EXPECT_TRUE(water->GetCropWithFreeSpace());

    // One of 16 slots is filled, so there is space; only the lock makes both answers false.
    t->isLocked = true;
    EXPECT_FALSE(t->GetCropWithFreeSpace());
    EXPECT_FALSE(manager->isEmptyFeedingAreaAvailable(ItemType::corn));
}

TEST_F(TroughTest, ForceFillFreesTheEatersSoTheirMealUsesNothing) {
    FeedingArea* t = Trough(16, 3);
    t->setAllCrops(3);
    engine::Transform* point = t->enListAnimal();
    t->ForceFill();
    EXPECT_EQ(t->FeedCount(), 16);
    EXPECT_EQ(saves->getFeedArea(0), 16);
    // ForceFill already freed this animal's point, so no meal is charged: the fill stays 16
    // instead of dropping to 15.
    t->deListAnimal(point, true);
    EXPECT_EQ(t->FeedCount(), 16);
}

// A corn drop zone feeding an empty trough, and a carrier with a two-column stack. Step calls the
// zone's trigger handler directly, so the tests need no physics contact.
class DropZoneTest : public TroughTest {
  protected:
    void SetUp() override {
        TroughTest::SetUp();
        trough = Trough(16, 3);
        trough->setAllCrops(0);
        engine::GameObject* zone = w().CreateGameObject("CornDrop");
        picker = zone->AddComponent<CropPicker>();
        picker->pickType = {ItemType::corn};
        picker->feedArea = trough;
        carrier = w().CreateGameObject("Carrier");
        collider = carrier->AddComponent<engine::BoxCollider>();
        stack = carrier->AddComponent<StackHandler>();
        stack->stackList.resize(2);
        for (auto& col : stack->stackList) col.container = &w().CreateGameObject("col")->transform();
    }
    void Put(int column, ItemType type) {
        auto* item = w().CreateGameObject("item")->AddComponent<gameItem>();
        item->itemtype = type;
        item->transform().SetParent(stack->stackList[column].container.get());
        stack->stackList[column].objStack.push_back(item);
        // The item goes straight into the column, so the total has to be kept in step by hand.
        ++stack->stackCount;
    }
    void Step() { picker->OnTriggerStay(*collider); }

    FeedingArea* trough = nullptr;
    CropPicker* picker = nullptr;
    engine::GameObject* carrier = nullptr;
    engine::BoxCollider* collider = nullptr;
    StackHandler* stack = nullptr;
};

TEST_F(DropZoneTest, PlayerCornIsTakenFromAnyColumnAndTheVisitSavesOnceOnLeaving) {
    Put(0, ItemType::milkBottle);
    Put(1, ItemType::corn);
    Put(0, ItemType::milkBottle);
    Put(1, ItemType::corn);
    Put(1, ItemType::corn);
    // Three steps for three corn; the two milk bottles in column 0 stay, so the count goes from 5
    // to 2.
    for (int i = 0; i < 3; ++i) Step();
    EXPECT_EQ(trough->FeedCount(), 3);
    EXPECT_EQ(stack->stackCount, 2);
    EXPECT_FALSE(stack->ContainsItemType(ItemType::corn));
    EXPECT_EQ(saves->getFeedArea(0), 0) << "units arriving are not saved one by one";
    EXPECT_EQ(trough->counter->text, "0/16") << "the text changes only when the visit is saved";
    // Leaving is what saves the visit, refreshes the text and sets the picker's counter back to 0.
    picker->OnTriggerExit(*collider);
    EXPECT_EQ(saves->getFeedArea(0), 3);
    EXPECT_EQ(trough->counter->text, "3/16");
    EXPECT_EQ(picker->counter, 0);
}

TEST_F(DropZoneTest, HelperHandsOverOnlyTheTopOfItsFirstColumn) {
    // This component is what makes the carrier a helper; without it, as in the test above, corn is
    // taken from the other column too.
    carrier->AddComponent<Helper>();
    // Milk tops column 0, so the corn in column 1 is not reached and nothing moves.
    Put(0, ItemType::milkBottle);
    Put(1, ItemType::corn);
    Step();
    EXPECT_EQ(trough->FeedCount(), 0);
    EXPECT_EQ(stack->stackCount, 2);
}

}  // namespace

namespace {

class FarmTroughTest : public hub_test::HubTest {
  protected:
    void SetUp() override {
        HubTest::SetUp();
        // Builds the animals into the same scene as the core, using the hub that the core build
        // returns.
        w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            hub = BuildCoreScene(world, layout);
            BuildAnimalsScene(world, layout, *hub);
        });
    }
};

TEST_F(FarmTroughTest, TheCamelTroughsAreListedAndPlayStartRestoresTheSavedFill) {
    // The save manager comes from the launch scene and stays (the fixture's).
    Frames(1);
    LoadFarm();
    Frames(1);
    ASSERT_NE(GameSavedDataManager::Get(), nullptr);
    // Set after loading but before play starts; the fill is restored during the second that
    // follows.
    GameSavedDataManager::Get()->setfeedArea(0, 5, false);
    Seconds(1);
    ASSERT_TRUE(hub->inGame);
    FeedingManager* fm = hub->feedingManager.get();
    // The camels' troughs first (save indices are list positions), then the birds', the sheep's, and
    // those of the herd pens bought later (western camels, goats, two-humped camels, cows).
    ASSERT_EQ(fm->feedingAreas.size(), 8u);
    ASSERT_EQ(fm->wateringAres.size(), 8u);
    EXPECT_EQ(fm->feedingAreas[3]->animalType, AnimalType::sheep);
    const AnimalType later[] = {AnimalType::camel, AnimalType::goat, AnimalType::camelDH, AnimalType::cow};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(fm->feedingAreas[4 + i]->animalType, later[i]);
        EXPECT_TRUE(fm->feedingAreas[4 + i]->isLocked);
        EXPECT_EQ(fm->feedingAreas[4 + i]->listIndex, static_cast<int>(4 + i));
    }
    EXPECT_EQ(fm->feedingAreas[1]->animalType, AnimalType::chicken);
    EXPECT_EQ(fm->feedingAreas[1]->crops.size(), 16u);
    EXPECT_EQ(fm->feedingAreas[2]->feedType, ItemType::cabage);
    EXPECT_EQ(fm->feedingAreas[2]->crops.size(), 8u);
    EXPECT_EQ(fm->feedingAreas[3]->animalType, AnimalType::sheep);
    EXPECT_EQ(fm->feedingAreas[3]->feedType, ItemType::wheat);
    EXPECT_EQ(fm->feedingAreas[3]->crops.size(), 16u);
    EXPECT_EQ(fm->wateringAres[3]->animalType, AnimalType::sheep);
    FeedingArea* corn = fm->feedingAreas[0].get();
    EXPECT_EQ(corn->crops.size(), 16u);
    EXPECT_EQ(corn->FeedCount(), 5);
    EXPECT_EQ(corn->counter->text, "5/16");
    // Entry 4 is for camels too but locked, so the first trough is the answer.
    EXPECT_EQ(fm->getFeedingArea(AnimalType::camel), corn);
    EXPECT_EQ(fm->getWateringArea(AnimalType::camel), fm->wateringAres[0].get());
    // Empty here means having space: this trough holds 5 of 16 units and still counts.
    EXPECT_EQ(fm->GetEmptyFeedingArea(ItemType::corn), corn);
}

}  // namespace
