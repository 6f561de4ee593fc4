// The task panel's pictures: the authored asset has one for every task the authored lists hold,
// the area table picks the kind of what the area holds, and a missing pair gives no sprite.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/FarmLayout.h"
#include "engine/Debug.h"
#include "engine/json/Json.h"
#include "goals/TaskSystemIcons.h"
#include "goals/doubleJsonTask.h"

namespace {

// Checks the picture lookups on two sources: the authored asset, which the tests load from its
// default file, and small JSON texts handed to FromText. The lookups answer with a sprite name,
// and an empty string means no sprite, so the tests look either for a non-empty answer or for an
// exact name. Log messages are read through a capture that has to be running before FromText is
// called, because parsing is what writes them.
TaskSystemIcons Authored() {
    return TaskSystemIcons::Load(TaskSystemIcons::DefaultFile());
}

TEST(TaskSystemIconsTest, EveryAuthoredTaskHasAPicture) {
    const TaskSystemIcons icons = Authored();
    std::ifstream in(FarmLayout::DataFolder() / "titledata" / "TasksDataV5.json");
    std::stringstream text;
    text << in.rdbuf();
    doubleJsonTask data;
    // Both stops matter: an unreadable file or an empty list would let the loops below run without
    // checking a single task and still pass.
    ASSERT_TRUE(engine::Json::Read(text.str(), data, "TasksDataV5"));
    ASSERT_FALSE(data.ListA.empty());
    for (const auto* list : {&data.ListA, &data.ListB}) {
        for (const baseData& t : *list) {
            SCOPED_TRACE(t.gaEvent);
            // The dash stands for a task that asks for no picture. A kind the switch doesn't look
            // up keeps it and passes, so only a lookup that answers with an empty string fails.
            std::string sprite = "-";
            switch (t.taskType) {
                case TaskType::AreaUnlockingTask:
                    sprite = icons.GetAreaIcon(t.areaId);
                    break;
                case TaskType::FillTroughTask:
                case TaskType::HerdAnimalTask:
                    sprite = icons.AnimalSprite(t.animalType);
                    break;
                case TaskType::GrowCropsTask:
                case TaskType::SellItemTask:
                    // "any item" has no picture of its own
                    if (t.itemType != ItemType::none) sprite = icons.ItemSprite(t.itemType);
                    break;
                case TaskType::HelpersUnlockingTask:
                    sprite = icons.UpgradeSprite(t.upgradeId);
                    break;
                case TaskType::DropBottlesInCheeseMachine:
                    sprite = icons.GetDroptemInMachineIcon(t.itemType);
                    break;
                case TaskType::UseBooster:
                    sprite = icons.BoosterSprite(t.boosterType);
                    break;
                default:
                    break;
            }
            EXPECT_FALSE(sprite.empty());
        }
    }
}

// Neighbouring areas can differ: ostrichArea3 gives the ostrich but ostrichArea4 falls back to the
// orders picture, and cabbageArea1 and cabbageArea2 part in the same way. Names are compared
// letter for letter with the asset's own spelling.
TEST(TaskSystemIconsTest, AreasShowWhatTheyHoldAndEveryOtherAreaTheOrdersPicture) {
    const TaskSystemIcons icons = Authored();
    const struct {
        mapArea area;
        const char* sprite;
    } cases[] = {
        {mapArea::shCamelArea1, "task_icon_animal_camel"},
        {mapArea::shCamelArea5, "task_icon_animal_camel"},
        {mapArea::goatsArea3, "task_icon_animal_goat"},
        {mapArea::dhCamelArea2, "task_icon_animal_camelDH"},
        {mapArea::chickenArea4, "task_icon_animal_chicken"},
        {mapArea::cowArea1, "task_icon_animal_cow"},
        {mapArea::sheepArea4, "task_icon_animal_sheep"},
        {mapArea::ostrichArea3, "task_icon_animal_ostrich"},
        {mapArea::ostrichArea4, "task_icon_orders"},
        {mapArea::cabbageArea1, "task_icon_item_cabage"},
        {mapArea::cabbageArea2, "task_icon_orders"},
        {mapArea::waterMelonArea1, "task_icon_item_waterMelon"},
        {mapArea::datesArea2, "task_icon_date_area"},
        {mapArea::cheeseMachineArea1, "task_icon_item_cheese"},
        {mapArea::OlivesArea2, "task_icon_item_olives"},
        {mapArea::tomatoArea1, "task_icon_item_tomato"},
        {mapArea::huntingArea1, "task_icon_hunting_area"},
        {mapArea::WheatAreaNew1, "task_icon_item_wheat"},
        {mapArea::wheatArea1, "task_icon_orders"},
        {mapArea::cornArea2, "task_icon_orders"},
        {mapArea::wheatFlourMachine, "task_icon_item_wheatFloor"},
        {mapArea::tomatoKetchupMachine, "task_icon_item_tomatoKethup"},
    };
    // The area's number is added to the message because a failure inside the loop would not tell
    // which row it came from.
    for (const auto& c : cases) EXPECT_EQ(icons.GetAreaIcon(c.area), c.sprite) << static_cast<int>(c.area);

    EXPECT_EQ(icons.GetDroptemInMachineIcon(ItemType::date), "task_icon_drop_dates");
    // An item without a drop picture gives an empty name; the orders picture is a fallback for
    // areas only.
    EXPECT_EQ(icons.GetDroptemInMachineIcon(ItemType::cheese), "");
}

TEST(TaskSystemIconsTest, TheFirstPairOfAKeyWinsAndABadPairIsSkippedWithALogLine) {
    engine::Debug::StartCapture();
    const TaskSystemIcons icons = TaskSystemIcons::FromText(
        R"({"completeOrderIcon": "orders",
            "animalIcon": [{"animalName": "goat", "icon": "goat1"}, {"animalName": "goat", "icon": "goat2"},
                           {"animalName": "dragon", "icon": "x"}]})",
        "test");
    EXPECT_EQ(icons.AnimalSprite(AnimalType::goat), "goat1");
    // Of three pairs only the dragon is dropped, which leaves two. The second goat stays in the
    // list, so the first one wins at lookup and not by removing duplicates at load.
    EXPECT_EQ(icons.animalIcon.size(), 2u);
    EXPECT_TRUE(engine::Debug::CapturedContains("animalIcon without a known animalName"));
    // A camel area is a known kind, so its missing pair doesn't fall back to the orders picture.
    // The storage area below has no kind of its own and does.
    EXPECT_EQ(icons.GetAreaIcon(mapArea::shCamelArea2), "") << "no camel pair: no sprite";
    EXPECT_EQ(icons.GetAreaIcon(mapArea::storage), "orders");

    // Unreadable text still returns an object that can be queried. Its orders picture is empty
    // too, so the storage area, which gave "orders" above, now gives nothing.
    const TaskSystemIcons broken = TaskSystemIcons::FromText("not json", "test");
    EXPECT_TRUE(engine::Debug::CapturedContains("no task icons"));
    EXPECT_EQ(broken.GetAreaIcon(mapArea::storage), "");
    engine::Debug::StopCapture();
}

}  // namespace
