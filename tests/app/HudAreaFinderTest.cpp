// The HUD's area finder in the whole farm: each kind of task pans the camera to its place, keeps
// the previous place or does not pan, and the tutorial's show-me button pans to its point.
#include <gtest/gtest.h>

#include <string>

#include "animals/HerdBehavior.h"
#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "animals/herdTracker.h"
#include "engine/Transform.h"
#include "engine/ui/Ui.h"
#include "goals/TaskSystemManager.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"

namespace {

// SetUp loads the farm itself, so a test starts with hub, hud and pan ready and with tasks
// pointing at the live task system. A test then writes tasks->currentTask, calls the HUD and reads
// the result through PanStop.
class HudAreaFinderTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // Must come before LoadFarm: with tutorialCompleted at 1, LoadFarm skips its default save,
        // so this farm does not get the 8 tutorials played, 100 coins and 5 gems.
        save->set_tutorialCompleted(1);
        LoadFarm();
        tasks = TaskSystemManager::instance.get();
        ASSERT_NE(tasks, nullptr);
        // An object of the task system's guidance, to see whether the finder hid them.
        guidance = w().CreateGameObject("TaskGuidance");
        // Once in this list the object is switched by the same code that hides the real guidance,
        // so its activeSelf tells what the finder did.
        tasks->showAndHideObjects.push_back(guidance);
    }
    engine::Transform* Place(const std::string& name, engine::Vector3 at) {
        engine::Transform* t = &w().CreateGameObject(name)->transform();
        t->set_position(at);
        return t;
    }
    // Takes the first handler of the area that has a buy zone. A null result has a meaning here:
    // the case table below uses a null pan for "the camera stays".
    engine::Transform* ZoneOf(mapArea area) const {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == area && h->buyAreaObject) return &h->buyAreaObject->transform();
        return nullptr;
    }
    // The other fields keep their defaults; the small lambdas in the test set the one field that
    // their task type is looked up by.
    static baseData Of(TaskType type) {
        baseData t;
        t.taskType = type;
        return t;
    }
    TaskSystemManager* tasks = nullptr;
    engine::GameObject* guidance = nullptr;
};

// The cases share one farm and one HUD, so their order matters. A "previous" row expects the
// target found by the row just above it: olives after wheat gives the wheat field, silo1 after
// milker2 the milking helper, and the sheep booster after the spin wheel the wheel's point. Moving
// or inserting a row there changes what is expected.
TEST_F(HudAreaFinderTest, PicksTheTaskTargetKeepsThePreviousOneAndSkipsWhatItCannotFind) {
    auto item = [](TaskType type, ItemType i) {
        baseData t = Of(type);
        t.itemType = i;
        return t;
    };
    auto area = [](mapArea a) {
        baseData t = Of(TaskType::AreaUnlockingTask);
        t.areaId = a;
        return t;
    };
    auto helper = [](UpgradeID id) {
        baseData t = Of(TaskType::HelpersUnlockingTask);
        t.upgradeId = id;
        return t;
    };
    auto booster = [](BoostersType b) {
        baseData t = Of(TaskType::UseBooster);
        t.boosterType = b;
        return t;
    };
    auto herd = [](AnimalType a) {
        baseData t = Of(TaskType::HerdAnimalTask);
        t.animalType = a;
        return t;
    };
    // Targets of the test's own, apart from the farm's milk table and spin wheel.
    engine::Transform* milkTable = Place("CamelMilkBottleTable", {4, 0, -6});
    // Replaces the farm's entry under this key; the milk bottle row expects the pan to end at (4,
    // 0, -6), which proves that the lookup goes through saleTables.
    tasks->saleTables["camelMilkBottle"] = milkTable;
    hub->spinWheelPoint = Place("SpinWheelPoint", {-6, 0, 4});

    HerdBehavior* camel = nullptr;
    // The first camel in list order is the expected one, so the search stops taking candidates
    // once camel is set.
    for (const auto& h : hub->herdManager->allHerds)
        if (h && h->animalType == AnimalType::camel && !camel) camel = h.get();
    ASSERT_NE(camel, nullptr);
    for (const auto& h : hub->herdManager->allHerds)
        ASSERT_NE(h->animalType, AnimalType::ostrich) << "no ostrich herds in the farm";
    // These checks guard the table: without a zone for shCamelArea2 its row would hold null and
    // quietly demand no pan, and a zone for storage would make that row's null wrong.
    ASSERT_NE(ZoneOf(mapArea::shCamelArea2), nullptr);
    ASSERT_EQ(ZoneOf(mapArea::storage), nullptr);
    // The table calls presentAnimals.front(), which is undefined on an empty list.
    ASSERT_TRUE(hub->huntingAreaController && !hub->huntingAreaController->presentAnimals.empty());
    HelperManager* helpers = hub->helperManager.get();
    ASSERT_TRUE(helpers && helpers->sellingHelper1 && helpers->milkingHelper && helpers->cornCropHelperTab);

    struct Case {
        const char* what;
        baseData task;
        bool forStart;
        // A pointer and not a stored position, so a walking animal is compared where it stands at
        // the check.
        engine::Transform* pan;  // nullptr = no pan
        float within = 0.01f;    // an animal walks on while the camera holds
    } cases[] = {
        {"wheat field", item(TaskType::GrowCropsTask, ItemType::wheat), false, hud->wheatCropTransform.get()},
        {"olives have no field: previous", item(TaskType::GrowCropsTask, ItemType::olives), false,
         hud->wheatCropTransform.get()},
        {"coin has no display", item(TaskType::SellItemTask, ItemType::coin), false, nullptr},
        {"area at start", area(mapArea::shCamelArea2), true, nullptr},
        {"area: its buy zone", area(mapArea::shCamelArea2), false, ZoneOf(mapArea::shCamelArea2)},
        {"area without a zone", area(mapArea::storage), false, nullptr},
        {"the first camel", herd(AnimalType::camel), false, &camel->transform(), 4.0f},
        {"no herd animal of the kind", herd(AnimalType::ostrich), false, nullptr},
        {"the first hunted animal", Of(TaskType::pickItemTask), false,
         &hub->huntingAreaController->presentAnimals.front()->transform(), 4.0f},  // it runs faster
        {"sale helper", helper(UpgradeID::saleHelper), false, &helpers->sellingHelper1->transform()},
        {"milker2 at the milking helper", helper(UpgradeID::milker2), false,
         &helpers->milkingHelper->transform()},
        {"helper not in the table: previous", helper(UpgradeID::silo1), false,
         &helpers->milkingHelper->transform()},
        {"corn helper's hire tab", helper(UpgradeID::cropHelper), false,
         &helpers->cornCropHelperTab->transform()},
        {"milk bottles on sale", item(TaskType::SellItemTask, ItemType::milkBottle), true, milkTable},
        {"olives into the press", item(TaskType::DropBottlesInCheeseMachine, ItemType::olives), false,
         hud->dropoliveForOilTransform.get()},
        {"spin wheel", booster(BoostersType::spinWheel), false, hub->spinWheelPoint.get()},
        {"sheep booster: previous", booster(BoostersType::sheepBooster), false, hub->spinWheelPoint.get()},
        {"date packing", Of(TaskType::packDatesTask), false, hud->packDatesTransform.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tasks->currentTask = c.task;
        // The find button of an earlier row has hidden it, so it is shown again before the next
        // call.
        guidance->SetActive(true);
        c.forStart ? hud->ShowAreaForStart() : hud->ShowArea();
        // ShowArea hides the guidance even in rows that do not pan, while ShowAreaForStart leaves
        // it shown; that is why forStart itself is the expected value.
        EXPECT_EQ(guidance->activeSelf(), c.forStart) << "the find button hides the task's guidance";
        const std::optional<engine::Vector3> stop = PanStop();
        ASSERT_EQ(stop.has_value(), c.pan != nullptr);
        if (stop) {
            // PanStop returns after the camera has flown back, so the target's position is read
            // later than the stop. Fixed places still match within 0.01; animals have walked on
            // meanwhile and get 4 units.
            EXPECT_LT((*stop - c.pan->position()).magnitude(), c.within);
        }
    }
}

// Olives fall back to the previous target, as the table above shows. This test has a new farm in
// which ShowArea has not yet found one, so the fallback has nothing to offer and the camera must
// stay.
TEST_F(HudAreaFinderTest, WithoutATargetEverChosenAPreviousTargetDoesNotPan) {
    baseData task = Of(TaskType::GrowCropsTask);
    task.itemType = ItemType::olives;
    tasks->currentTask = task;
    hud->ShowArea();
    EXPECT_FALSE(PanStop().has_value());
}

TEST_F(HudAreaFinderTest, TheShowMeButtonRaisesItsEventAndPansToTheTutorialPoint) {
    int raised = 0;
    // The listener counts calls, so the check for exactly 1 also catches an event raised twice by
    // one press.
    hub->uiManager->ForceTaskSytemPressed.Add([&] { ++raised; });
    engine::Transform* point = Place("ShowMePoint", {8, 0, -12});
    hud->ToggleTitle(point, "Collect eggs", true);
    // Shown just before the press, so the later check can tell this button from the find button,
    // which would hide it.
    guidance->SetActive(true);
    ASSERT_TRUE(engine::ui::press("TaskBox/ShowMeBtn"));
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(guidance->activeSelf()) << "the task system's guidance stays";
    const std::optional<engine::Vector3> stop = PanStop();
    ASSERT_TRUE(stop.has_value());
    EXPECT_TRUE(Near(*stop, point->position()));
}

}  // namespace
