/*
 * Checks where the camera goes when the HUD is asked to show the area of the current task. The
 * fixture opens the HUD and replaces the HudLinks hooks with lambdas, so the task comes from a
 * field and each pan or hide is recorded. A test sets the task, calls the HUD and compares the
 * recorded names. The HUD remembers its last target between calls, so the rows of the big table
 * depend on their order.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Ui.h"
#include "tests/core/HudWorld.h"

namespace {

using hud_test::HudWorld;
using Task = HudLinks::TaskTarget;

class HudAreaFinderTest : public HudWorld {
  protected:
    Task task;
    // Names are joined by a space, so a second pan in one call would read "WheatField WheatField"
    // and fail the comparison.
    std::string panned;  // names of the pan targets, in order
    int hides = 0;
    std::map<std::string, engine::Transform*> places;  // helper places and selling displays

    engine::Transform* Place(const std::string& name) { return &w().CreateGameObject(name)->transform(); }
    void SetUp() override {
        HudWorld::SetUp();
        OpenHud();
        // The hook reads the field when the HUD calls it, so a test can change the task after
        // SetUp without installing the hook again.
        HudLinks::currentTask = [this] { return std::optional<Task>(task); };
        HudLinks::taskSystemHideItems = [this] { ++hides; };
        HudLinks::panCameraForSearchingArea = [this](engine::Transform* t) {
            panned += (panned.empty() ? "" : " ") + t->gameObject().name;
        };
        engine::Transform* zone = Place("SellingBuyZone");
        // Only the selling area has a zone; the null for other areas is what the storage row
        // relies on to get no pan.
        HudLinks::buyZoneOfArea = [zone](mapArea a) { return a == mapArea::selling ? zone : nullptr; };
        places = {{"milkingHelper", Place("MilkingHelper")}, {"camelMilkBottle", Place("CamelMilkBottle")}};
        // The count check comes first because operator[] would insert a null entry for an unknown
        // name. A name not in the map gives null, as the sale helper and coin rows expect.
        auto byName = [this](const std::string& n) { return places.count(n) ? places[n] : nullptr; };
        HudLinks::helperPlace = byName;
        HudLinks::taskSystemDisplay = byName;
        HudLinks::firstHerdAnimal = [](AnimalType) { return nullptr; };
        HudLinks::firstPresentHuntedAnimal = [] { return nullptr; };
        hub->spinWheelPoint = Place("SpinWheelPoint");
    }
    static Task Of(TaskType type) {
        Task t;
        t.taskType = type;
        return t;
    }
};

TEST_F(HudAreaFinderTest, PicksTheTaskTargetKeepsThePreviousOneAndSkipsWhatItCannotFind) {
    auto item = [](TaskType type, ItemType i) {
        Task t = Of(type);
        t.itemType = i;
        return t;
    };
    auto area = [](mapArea a) {
        Task t = Of(TaskType::AreaUnlockingTask);
        t.areaId = a;
        return t;
    };
    auto helper = [](UpgradeID id) {
        Task t = Of(TaskType::HelpersUnlockingTask);
        t.upgradeId = id;
        return t;
    };
    auto booster = [](BoostersType b) {
        Task t = Of(TaskType::UseBooster);
        t.boosterType = b;
        return t;
    };
    // Rows run on one HUD, so a row marked "previous" expects the target of an earlier row: silo1
    // pans to MilkingHelper because milker2 has just chosen it. An empty pan is the other outcome,
    // where the kind of target is known but its place is null. Moving or inserting a row can
    // change what the "previous" rows should expect.
    struct Case {
        const char* what;
        Task task;
        bool forStart;
        const char* pan;  // "" = no pan
    } cases[] = {
        {"wheat field", item(TaskType::GrowCropsTask, ItemType::wheat), false, "WheatField"},
        {"olives have no field: previous", item(TaskType::GrowCropsTask, ItemType::olives), false,
         "WheatField"},
        {"coin has no display", item(TaskType::SellItemTask, ItemType::coin), false, ""},
        {"area at start", area(mapArea::selling), true, ""},
        {"area: its buy zone", area(mapArea::selling), false, "SellingBuyZone"},
        {"area without a handler", area(mapArea::storage), false, ""},
        {"no herd animal of the kind", Of(TaskType::HerdAnimalTask), false, ""},
        {"no hunted animal present", Of(TaskType::pickItemTask), false, ""},
        {"helper place missing", helper(UpgradeID::saleHelper), false, ""},
        {"milker2 at the milking helper", helper(UpgradeID::milker2), false, "MilkingHelper"},
        {"helper not in the table: previous", helper(UpgradeID::silo1), false, "MilkingHelper"},
        {"milk bottles on sale", item(TaskType::SellItemTask, ItemType::milkBottle), true, "CamelMilkBottle"},
        {"olives into the press", item(TaskType::DropBottlesInCheeseMachine, ItemType::olives), false,
         "OliveOilPressInput"},
        {"spin wheel", booster(BoostersType::spinWheel), false, "SpinWheelPoint"},
        {"sheep booster: previous", booster(BoostersType::sheepBooster), false, "SpinWheelPoint"},
        {"date packing", Of(TaskType::packDatesTask), false, "DatePackingMachine"},
    };
    // Runs on across the rows because hides is not cleared. ShowArea hides the task items once
    // even when no pan follows, and ShowAreaForStart does not hide them: 16 rows, two of them at
    // start, end at 14.
    int expectedHides = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        task = c.task;
        panned.clear();
        c.forStart ? hud->ShowAreaForStart() : hud->ShowArea();
        if (!c.forStart) ++expectedHides;
        EXPECT_EQ(panned, c.pan);
        EXPECT_EQ(hides, expectedHides);
    }
}

// The olives task again, but on a new fixture whose HUD has chosen nothing yet. In the table the
// same task repeats WheatField; here there is nothing to repeat.
TEST_F(HudAreaFinderTest, WithoutATargetEverChosenAPreviousTargetDoesNotPan) {
    task = Of(TaskType::GrowCropsTask);
    task.itemType = ItemType::olives;
    hud->ShowArea();
    EXPECT_EQ(panned, "");
}

// The button follows the tutorial's point and not the current task: the tutorial's hide hook runs
// once, while the task system's hook stays at 0.
TEST_F(HudAreaFinderTest, TheShowMeButtonRaisesItsEventAndPansToTheTutorialPoint) {
    int raised = 0, tutorialHides = 0;
    ui().ForceTaskSytemPressed.Add([&] { ++raised; });
    HudLinks::tutorialHideItems = [&] { ++tutorialHides; };
    hud->ToggleTitle(Place("ShowMePoint"), "Collect eggs", true);
    EXPECT_TRUE(engine::ui::press("TaskBox/ShowMeBtn"));
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(tutorialHides, 1);
    EXPECT_EQ(panned, "ShowMePoint");
    EXPECT_EQ(hides, 0);
}

}  // namespace
