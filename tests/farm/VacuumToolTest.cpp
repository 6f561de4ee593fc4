/*
 * Follows loose dates, eggs and tomatoes from the ground into a stack through the vacuum tool. The
 * activator shows the tool when something it may collect lies near and the back has room. The pipe
 * then picks what lies in the cone before its mouth, reserves a slot in the stack, draws the
 * object in and fills the slot with an item. Some tests show the tool by hand to try the pipe
 * without waiting for the activator. The helper's collector is a separate pipe that holds its
 * dates until CollectFruit hands them over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "farm/DatePalmsScene.h"
#include "farm/DatesCollector.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/VacumeActivator.h"
#include "farm/VacumeController.h"
#include "farm/gameItem.h"
#include "farm/isPickableDate.h"
#include "farm/isPickableOlive.h"
#include "tests/farm/DatePalmsTestWorld.h"

using farm_test::DatePalmsTestWorld;

namespace {

class VacuumToolTest : public DatePalmsTestWorld {
  protected:
    void SetUp() override {
        DatePalmsTestWorld::SetUp();
        Tuning(90);
        Boot();
        PlacePlayer({0, 0, -40});  // nothing of the farm near
        // With no rotation the player faces +z, which Ahead assumes when it builds its directions
        // from the world axes.
        player->transform().set_rotation(engine::Quaternion::identity());
        pipe = player->GetComponent<VacumeController>();
        activator = player->GetComponent<VacumeActivator>();
        ASSERT_NE(pipe, nullptr);
        ASSERT_NE(activator, nullptr);
        pool = hub->poolManager.get();
        stack->maxPickAmount = 3;  // the back holds 6
        Frames(1);
    }
    engine::Vector3 Mouth() const { return pipe->pullPoint->position(); }
    // A fallen date whose collider's centre stands at that point, held there.
    engine::GameObject* DateAt(engine::Vector3 at) {
        // The collider's centre sits 0.08 above the date's origin, so the origin is placed that
        // much lower.
        engine::GameObject* d = w().Instantiate(kFallenDatePrefab, at - engine::Vector3{0, 0.08f, 0},
                                                engine::Quaternion::identity());
        d->GetComponent<engine::Rigidbody>()->isKinematic = true;
        return d;
    }
    // The point d ahead of the pipe's mouth, turned by degrees about the up axis.
    engine::Vector3 Ahead(float d, float degrees = 0) const {
        // Positive angles lean towards +x: Ahead(2, 90) is the mouth plus (2, 0, 0).
        const float a = degrees * engine::Mathf::Deg2Rad;
        return Mouth() + engine::Vector3{std::sin(a), 0, std::cos(a)} * d;
    }
    // A pull switches the capsule collider off, which serves as its sign here; the object must
    // have one.
    static bool Pulled(engine::GameObject* d) { return !d->GetComponent<engine::CapsuleCollider>()->enabled(); }
    void Fill(int items) {
        for (int i = 0; i < items; ++i) stack->pushObj(pool->getItem(ItemType::milkBottle), 0, true, false, false);
    }
    // Counts the items present in the columns. stackCount may be higher, as it includes slots
    // reserved for objects still on their way.
    int Carried(ItemType type) const {
        int n = 0;
        for (const auto& column : stack->stackList)
            for (const auto& item : column.objStack)
                if (item && item->itemtype == type) ++n;
        return n;
    }
    bool ToolShown() const { return player->Vaccum->activeSelf(); }

    VacumeController* pipe = nullptr;
    VacumeActivator* activator = nullptr;
    PoolManager* pool = nullptr;
};

TEST_F(VacuumToolTest, EachPullReservesItsSlotSoOnlyWhatFitsIsPulled) {
    Fill(4);  // room for 2 more
    auto record = std::make_shared<FruitManager>("testPalmfruit");
    std::vector<engine::GameObject*> dates;
    for (int i = 0; i < 5; ++i) {
        // From 1.2 m at -20 degrees to 2.4 m at 20 degrees: all five lie inside the cone, so the
        // room for two is what limits the pulls.
        dates.push_back(DateAt(Ahead(1.2f + 0.3f * static_cast<float>(i), -20 + 10.0f * static_cast<float>(i))));
        dates.back()->GetComponent<isPickableDate>()->Setup(record);
        record->AddInList(&dates.back()->transform());
        record->RegisterFruit(1);
    }
    Frames(12);  // the activator sees the dates and shows the tool
    EXPECT_EQ(stack->stackCount, 6) << "two slots reserved at once";
    int pulled = 0;
    for (auto* d : dates) pulled += Pulled(d);
    EXPECT_EQ(pulled, 2);
    // Five were registered, one per date, and two have gone.
    EXPECT_EQ(record->FruitAmount(), 3) << "a pulled date leaves its palm's record";
    Seconds(2);
    // The slot is counted from the start of the pull, so the count is unchanged after the arrival:
    // a date fills its own slot and adds none.
    EXPECT_EQ(stack->stackCount, 6);
    EXPECT_EQ(Carried(ItemType::singleDate), 2) << "each date arrives as a single date";
    EXPECT_EQ(record->fruitTransforms.size(), 3u);
}

TEST_F(VacuumToolTest, OnlyWhatIsInsideTheConeIsPulled) {
    struct Case {
        float distance, degrees;
        bool pulled;
    };
    // The cases close in on two edges, 45 degrees to either side and 3 m ahead: 44 and 2.9 are in,
    // 46 and 3.1 are out.
    for (Case c : {Case{2, 0, true}, Case{2, 44, true}, Case{2, 46, false}, Case{2, -46, false},
                   Case{2.9f, 0, true}, Case{3.1f, 0, false}, Case{2, 180, false}}) {
        SCOPED_TRACE(testing::Message() << c.distance << " m at " << c.degrees);
        player->Vaccum->SetActive(true);
        engine::GameObject* d = DateAt(Ahead(c.distance, c.degrees));
        Frames(2);
        EXPECT_EQ(Pulled(d), c.pulled);
        // The date is taken away and time passes, so that this case leaves nothing in the next
        // one's cone.
        d->SetActive(false);
        Seconds(1.5);
    }
}

TEST_F(VacuumToolTest, TheToolSwitchesOnForWhatItMayCollectAndTheBackHasRoomFor) {
    struct Case {
        const char* near;
        bool shaking, full, on;
    };
    // Shaking holds the tool back for dates but not for eggs or tomatoes, an olive does not call
    // for it, and a full back keeps it off.
    for (Case c : {Case{"date", false, false, true}, Case{"date", true, false, false}, Case{"egg", true, false, true},
                   Case{"tomato", true, false, true}, Case{"olive", false, false, false},
                   Case{"date", false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.near << (c.shaking ? " shaking" : "") << (c.full ? " full" : ""));
        player->targetAnim->SetBool("shaking", c.shaking);
        if (c.full) Fill(6);
        // Behind the player, out of the pipe's cone, within the activator's reach.
        const engine::Vector3 at = player->transform().position() + engine::Vector3{0, 0.2f, -2.5f};
        engine::GameObject* thing = nullptr;
        const std::string near = c.near;
        if (near == "date") {
            thing = DateAt(at);
        } else if (near == "olive") {
            thing = w().CreateGameObject("Olive");
            thing->transform().set_position(at);
            thing->AddComponent<engine::CapsuleCollider>()->isTrigger = true;
            thing->AddComponent<isPickableOlive>();
        } else {
            gameItem* item = pool->getItem(near == "egg" ? ItemType::chickenEgg : ItemType::tomato);
            thing = &item->gameObject();
            thing->transform().SetParent(nullptr);
            thing->transform().set_position(at);
            // As it lies once landed: a tomato's own sphere is off while it flies.
            if (auto* own = thing->GetComponent<engine::Collider>())
                own->set_enabled(true);
            else
                thing->AddComponent<engine::SphereCollider>()->radius = 0.2f;
        }
        Seconds(0.25);
        EXPECT_EQ(ToolShown(), c.on);
        EXPECT_EQ(player->inCrop, c.on);
        // The next case needs an idle animator and an empty back, so both are restored before the
        // wait.
        thing->SetActive(false);
        player->targetAnim->SetBool("shaking", false);
        while (stack->canPick()) stack->popObj()->gameObject().SetActive(false);
        Seconds(1);
        EXPECT_FALSE(ToolShown()) << "off once nothing is near";
    }
}

TEST_F(VacuumToolTest, OffAndOnWithinHalfASecondLeavesTheToolShown) {
    activator->ApplyVacuum(true);
    activator->ApplyVacuum(false);
    EXPECT_FALSE(ToolShown());
    Seconds(0.2);
    activator->ApplyVacuum(true);
    // Ends 0.8 s after the switch-off, so a step put off by half a second would have hidden the
    // tool by now.
    Seconds(0.6);
    EXPECT_TRUE(ToolShown());
    activator->ApplyVacuum(false);
    Seconds(0.6);
    EXPECT_FALSE(ToolShown());
}

TEST_F(VacuumToolTest, APullWhoseObjectVanishesGivesItsSlotBack) {
    Fill(5);
    player->Vaccum->SetActive(true);
    engine::GameObject* d = DateAt(Ahead(2));
    Frames(2);
    ASSERT_TRUE(Pulled(d));
    EXPECT_EQ(stack->stackCount, 6);
    EXPECT_FALSE(stack->canStoreCratesStack());
    // The sixth slot is only reserved, with its date still on the way; destroying the date must
    // free it.
    w().Destroy(d);
    Frames(2);
    EXPECT_EQ(stack->stackCount, 5) << "the slot is free again";
    EXPECT_TRUE(stack->canStoreCratesStack());
    // A reservation left behind as an empty entry would come out as null here.
    for (int i = 0; i < 5; ++i) ASSERT_NE(stack->popObj(), nullptr) << "every counted item is there";
}

TEST_F(VacuumToolTest, APulledEggOrTomatoLeavesItsRecords) {
    const int eggsBefore = save->ChickenEggsInArea();
    PrefManager::set_TomatoInfields(3);
    auto* crops = player->GetComponent<PlayerCropInteractor>();
    crops->tomatoCropData = CropsData::Asset("TomatoField1", "TomatoField1Stage", "TomatoField1Patches");
    CropsData& tomatoes = *crops->tomatoCropData;
    tomatoes.fruitAmount = 3;

    player->Vaccum->SetActive(true);
    gameItem* egg = pool->getItem(ItemType::chickenEgg);
    egg->transform().SetParent(nullptr);
    egg->transform().set_position(Ahead(1.5f, -15));
    gameItem* tomato = pool->getItem(ItemType::tomato);
    tomato->transform().SetParent(nullptr);
    tomato->transform().set_position(Ahead(1.5f, 15));
    tomato->gameObject().AddComponent<engine::SphereCollider>()->radius = 0.2f;
    // The crop knows its tomato twice, as a transform in this list and within fruitAmount, and the
    // saved field count is a third record. The pull must lower both numbers from 3 to 2 and empty
    // the list.
    tomatoes.fruitTransform.emplace_back(&tomato->transform());
    Seconds(2);
    EXPECT_EQ(Carried(ItemType::chickenEgg), 1);
    EXPECT_EQ(Carried(ItemType::tomato), 1);
    EXPECT_EQ(save->ChickenEggsInArea(), eggsBefore - 1);
    EXPECT_EQ(PrefManager::TomatoInfields(), 2);
    EXPECT_EQ(tomatoes.fruitAmount, 2);
    EXPECT_TRUE(tomatoes.fruitTransform.empty());
}

TEST_F(VacuumToolTest, AHelpersPipeStopsAtItsCapacityAndHandsOverWhatItCollected) {
    engine::GameObject* carrier = w().CreateGameObject("DateHelper");
    // Inactive until the fields are set, so that the components do not wake without a stack or a
    // pull point.
    carrier->SetActive(false);
    carrier->transform().set_position({10, 0, -40});
    auto* helperStack = carrier->AddComponent<StackHandler>();
    for (int c = 0; c < 2; ++c) {
        engine::GameObject* column = w().CreateGameObject("Column", &carrier->transform());
        helperStack->stackList.push_back({&column->transform(), {}});
    }
    // The helper has two columns, but its capacity is not doubled: three is the limit.
    helperStack->maxPickAmount = 3;
    engine::GameObject* pipeObject = w().CreateGameObject("Pipe", &carrier->transform());
    pipeObject->AddComponent<engine::Rigidbody>()->isKinematic = true;
    pipeObject->AddComponent<engine::SphereCollider>()->isTrigger = true;
    pipeObject->GetComponent<engine::SphereCollider>()->radius = 1.5f;
    auto* collector = pipeObject->AddComponent<DatesCollector>();
    collector->playerStack = helperStack;
    collector->pullPoint = &pipeObject->transform();
    collector->pipeBone = &w().CreateGameObject("Bone", &pipeObject->transform())->transform();
    collector->parentForDates = &w().CreateGameObject("Held", &pipeObject->transform())->transform();
    carrier->SetActive(true);
    collector->SetVacuumActive(true);
    EXPECT_TRUE(collector->IsPumpOn());
    std::vector<engine::GameObject*> dates;
    // The farthest date lies under 1 m from the pipe, inside its 1.5 m sphere, so capacity and not
    // reach leaves two behind.
    for (int i = 0; i < 5; ++i) dates.push_back(DateAt({10.0f + 0.2f * static_cast<float>(i), 0.1f, -40.5f}));
    // A pull lasts 2 / (speed / 100) of suction time, which runs suctionForce times faster.
    Seconds(2 / (player->speed / 100) / collector->suctionForce + 0.5);
    EXPECT_EQ(collector->collectedFruit, 3);
    EXPECT_EQ(helperStack->stackCount, 3);
    EXPECT_FALSE(collector->IsPumpOn()) << "a full pipe closes";
    EXPECT_EQ(collector->datesInVacuum.size(), 3u);
    int left = 0;
    for (auto* d : dates) left += !Pulled(d);
    EXPECT_EQ(left, 2);
    // Handing over empties the helper's stack as well as the collector's count; the return value
    // is the number held before that.
    EXPECT_EQ(collector->CollectFruit(), 3);
    EXPECT_EQ(collector->collectedFruit, 0);
    EXPECT_EQ(helperStack->stackCount, 0);

    // The player's form counts the carried single dates and takes none.
    collector->isPlayer = true;
    collector->playerStack = stack;
    // Two single dates around a bottle: the kind is checked, so 2 of the 3 items count, and the
    // stack keeps all three.
    stack->pushObj(pool->getItem(ItemType::singleDate), 0, true, false, false);
    stack->pushObj(pool->getItem(ItemType::milkBottle), 0, true, false, false);
    stack->pushObj(pool->getItem(ItemType::singleDate), 0, true, false, false);
    EXPECT_EQ(collector->CollectFruit(), 2);
    EXPECT_EQ(stack->stackCount, 3);
}

}  // namespace
