/*
 * Checks the helpers that the farm scene itself places, first as they stand before hiring and then
 * at work. The first test reads their wiring: kind, tag, layer, agent, rest and drop points, herd
 * points and crop table. The other two hire a helper by activating its object, then step the world
 * until its job has changed a stack, a trough or the saved counts. World setup, the yard, the
 * troughs and the save come from the shared base class, and Placed looks the helpers up by scene
 * name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "animals/MilkingAreaController.h"
#include "animals/SheepAreaController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "farm/CropFieldsScene.h"
#include "farm/EggRemover.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/TransferZonesScene.h"
#include "farm/playerHerdControl.h"
#include "tests/support/HelperTestWorld.h"

namespace {

class HelperJobsSceneTest : public helpers_test::HelperTestWorld {
  protected:
    // Finds hidden helpers too, which the tests need since the helpers start inactive. An unknown
    // name gives null; callers outside the first loop use the result unchecked.
    Helper* Placed(const std::string& name) {
        engine::GameObject* go = w().FindPath(name);
        return go ? go->GetComponent<Helper>() : nullptr;
    }
};

TEST_F(HelperJobsSceneTest, EveryOlderHelperStandsReadyAndHiddenUntilHired) {
    struct Case {
        const char* name;
        HelperType type;
    };
    for (const Case& c :
         {Case{"CamelHerder", HelperType::herder}, Case{"GoatHerder", HelperType::herder},
          Case{"CowHerder", HelperType::herder}, Case{"DhCamelHerder", HelperType::herder},
          Case{"SheepHerder", HelperType::herder}, Case{"ChickenEggHelper", HelperType::ChickenEggHelper},
          Case{"OstrichEggHelper", HelperType::ostrichEggHelper},
          Case{"CornTroughHelper", HelperType::farmer}}) {
        SCOPED_TRACE(c.name);
        Helper* h = Placed(c.name);
        ASSERT_NE(h, nullptr);
        EXPECT_EQ(h->helpertype, c.type);
        EXPECT_FALSE(h->gameObject().activeSelf());
        EXPECT_TRUE(h->gameObject().CompareTag("Helper"));
        EXPECT_EQ(h->gameObject().layer, engine::LayerMask::NameToLayer("helper"));
        auto* body = h->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
        ASSERT_TRUE(h->nvAgent);
        EXPECT_FLOAT_EQ(h->nvAgent->stoppingDistance, 0.1f);
        EXPECT_TRUE(h->restPoint);
        EXPECT_TRUE(h->helperAnim);
        if (c.type != HelperType::ostrichEggHelper) {
            EXPECT_TRUE(h->dropPoint);
        }
    }
    // Expected herd points: the larger of the two tables' top herding values, plus one. With tops
    // of 6 and 8 that is 9, so raising the larger top changes what the scene has to provide.
    const int points = std::max(LargestTableValue("PlayerUpgradesV1", "herding"),
                                LargestTableValue("HelperUpgradesV3", "herding")) +
                       1;
    const engine::Transform* milk = hub->milkingAreaController->milkAreaEntry.get();
    const engine::Transform* shear = hub->SheeringAreaController->dropPoint.get();
    // The sheep herder is left out: its animals go to the shearing drop point, checked below.
    for (const char* name : {"CamelHerder", "GoatHerder", "CowHerder", "DhCamelHerder"}) {
        EXPECT_EQ(Placed(name)->dropPoint.get(), milk) << name;
        EXPECT_EQ(static_cast<int>(Placed(name)->GetComponent<playerHerdControl>()->herdPoints.size()),
                  points);
    }
    EXPECT_EQ(Placed("SheepHerder")->dropPoint.get(), shear);
    EXPECT_EQ(Placed("SheepHerder")->typeToHerd, AnimalType::sheep);
    EXPECT_EQ(Placed("DhCamelHerder")->typeToHerd, AnimalType::camelDH);
    // Herded goats follow the goat herder's pace, every other kind the camel herder's.
    Placed("CamelHerder")->nvAgent->speed = 4.5f;
    // Two different speeds, so the result tells which herder an animal took its pace from.
    Placed("GoatHerder")->nvAgent->speed = 5.5f;
    // The pace is read right after herding starts, so the agents' speeds have to be set before the
    // call. Expected is that speed plus 10: 15.5 for the goat, 14.5 for the cow.
    auto herderPace = [&](AnimalType kind) {
        HerdBehavior* animal = Animal({0, 0, 6}, kind);
        animal->SetHerdingBehavior(&animal->transform(), true);
        return animal->herdingSpeed;
    };
    EXPECT_FLOAT_EQ(herderPace(AnimalType::goat), 5.5f + 10);
    EXPECT_FLOAT_EQ(herderPace(AnimalType::cow), 4.5f + 10);

    Helper* eggs = Placed("ChickenEggHelper");
    EXPECT_TRUE(eggs->vacume);
    EXPECT_TRUE(eggs->stackHandler);
    EXPECT_TRUE(w().FindPath("ChickenEggHelperDropZone")->GetComponent<EggRemover>());

    Helper* corn = Placed("CornTroughHelper");
    EXPECT_EQ(corn->cropHelperType, ItemType::corn);
    const engine::GameObject* table = w().FindPath(std::string(kCornField1) + "/Table");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(corn->cropTable.get(), table->GetComponent<StackHandler>());
    EXPECT_TRUE(corn->pickPoint);
}

TEST_F(HelperJobsSceneTest, AHiredEggCollectorWalksTheFarmToAnEggAndSkipsThoseThePlayerTook) {
    Helper* h = Placed("ChickenEggHelper");
    gameItem* egg = Egg({0, 0, 0});
    egg->transform().set_position(h->transform().position() + engine::Vector3{0, 0, 6});
    // The player walks into another egg first: it leaves the yard's list.
    gameItem* taken = Egg({0, 0, 0});
    taken->transform().set_position(hub->playerController->transform().position());
    Frames(3);
    // Hiring waits until the player's egg has left the list, so the one egg the helper can collect
    // is the one six units from it.
    ASSERT_EQ(yard->eggsPosition.size(), 1u);
    EXPECT_EQ(yard->eggsPosition[0].get(), &egg->gameObject());
    h->gameObject().SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return h->stackHandler->stackCount == 1; }, 10));
    EXPECT_EQ(save->ChickenEggsInArea(), 0);
    EXPECT_TRUE(yard->eggsPosition.empty());
}

TEST_F(HelperJobsSceneTest, AHiredCornTroughFillerFeedsTheCamelTroughFromTheCornTable) {
    auto* trough = w().FindPath("CamelCornTrough")->GetComponent<FeedingArea>();
    troughs->feedingAreas.emplace_back(trough);
    trough->setAllCrops(14);  // room for 2 of the 3 it carries
    Helper* h = Placed("CornTroughHelper");
    for (int i = 0; i < 5; ++i) h->cropTable->pushObj(pool->getItem(ItemType::corn), 0, true, false, false);
    h->gameObject().SetActive(true);
    // Of the 5 corn on the table 3 are carried and 2 stay; the trough goes from 14 to 16 and 1 is
    // left in hand.
    ASSERT_TRUE(StepUntil([&] { return trough->FeedCount() == 16; }, 30));
    // What it loaded left the table's saved count too, so a restart does not bring it back.
    EXPECT_EQ(h->cropTable->stackCount, 2);
    // A table without a saved count would read as -1, which cannot pass for a real amount.
    EXPECT_EQ(FarmSaves::TableCount(StackType::CornCrop).value_or(-1), 2);
    // The one it could not put in waits with it at its drop point.
    ASSERT_TRUE(StepUntil([&] { return !h->nvAgent->hasPath(); }, 20));
    EXPECT_EQ(h->stackHandler->stackCount, 1);
    EXPECT_LT(Flat(h->transform().position(), h->dropPoint->position()), 0.2f);
}

}  // namespace
