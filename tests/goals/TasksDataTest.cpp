// Our authored task data: it reads cleanly and leads a new player the way the tutorial and the
// index migrations expect.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/FarmLayout.h"
#include "engine/Debug.h"
#include "engine/json/Json.h"
#include "goals/doubleJsonTask.h"

namespace {

bool Counted(TaskType t) {
    return t == TaskType::CompleteOrderTask || t == TaskType::GrowCropsTask ||
           t == TaskType::HerdAnimalTask || t == TaskType::SellItemTask || t == TaskType::packDatesTask ||
           t == TaskType::DropBottlesInCheeseMachine || t == TaskType::pickItemTask;
}

int IndexOfArea(const std::vector<baseData>& list, mapArea area) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].taskType == TaskType::AreaUnlockingTask && list[i].areaId == area)
            return static_cast<int>(i);
    return -1;
}

TEST(TasksDataTest, AuthoredListsReadCleanlyAndLeadThroughTheMainLoop) {
    std::ifstream in(FarmLayout::DataFolder() / "titledata" / "TasksDataV5.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    engine::Debug::StartCapture();
    doubleJsonTask data;
    ASSERT_TRUE(engine::Json::Read(text.str(), data, "TasksDataV5"));
    EXPECT_FALSE(engine::Debug::CapturedContains("TasksDataV5"));
    engine::Debug::StopCapture();

    // The unlock tree: each area's prerequisites, by name (empty while no tree is authored).
    std::map<std::string, std::vector<std::string>> tree;
    std::ifstream areasIn(FarmLayout::DataFolder() / "titledata" / "AreasDetailsV5.json");
    std::stringstream areasText;
    areasText << areasIn.rdbuf();
    if (auto areas = engine::Json::Parse(areasText.str(), "AreasDetailsV5");
        areas && areas->contains("ListB"))
        for (const auto& r : (*areas)["ListB"])
            tree[r.value("id", "")] = r.value("preReq", std::vector<std::string>{});

    for (const auto* list : {&data.ListA, &data.ListB}) {
        ASSERT_GE(list->size(), 58u);
        const auto& t = *list;
        // The first two follow the tutorial's lessons, in its order.
        EXPECT_EQ(t[0].taskType, TaskType::SellItemTask);
        EXPECT_EQ(t[0].itemType, ItemType::milkBottle);
        EXPECT_EQ(t[1].taskType, TaskType::GrowCropsTask);
        EXPECT_EQ(t[1].itemType, ItemType::corn);

        // Where the unlock tree allows, the purchases the first migration sends older saves back to.
        EXPECT_EQ(IndexOfArea(t, mapArea::shCamelArea2), 5);
        EXPECT_EQ(IndexOfArea(t, mapArea::dhCamelArea1), 12);
        EXPECT_EQ(IndexOfArea(t, mapArea::cheeseMachineArea1), 17);

        // Areas are asked for in the order of the unlock tree: every prerequisite is owned from the
        // start, bought by the tutorial (the first camel area) or asked for earlier.
        if (!tree.empty()) {
            std::set<std::string> owned = {"shCamelArea1"};
            for (const auto& [id, pre] : tree)
                if (pre.empty()) owned.insert(id);
            for (size_t i = 0; i < t.size(); ++i) {
                if (t[i].taskType != TaskType::AreaUnlockingTask) continue;
                const std::string id(*JsonEnumNames(t[i].areaId).Name(t[i].areaId));
                ASSERT_TRUE(tree.count(id)) << id;
                for (const std::string& p : tree.at(id))
                    EXPECT_TRUE(owned.count(p)) << "task " << i << " " << id << " before " << p;
                owned.insert(id);
            }
        }

        std::set<std::string> events;
        std::set<mapArea> areas;
        for (size_t i = 0; i < t.size(); ++i) {
            SCOPED_TRACE(i);
            const baseData& r = t[i];
            EXPECT_FALSE(r.description.empty());
            EXPECT_FALSE(r.descriptionArab.empty());
            EXPECT_TRUE(events.insert(r.gaEvent).second) << "design event " << r.gaEvent << " repeats";
            if (i > 0) {
                EXPECT_GT(r.xp, t[i - 1].xp);
            }
            if (Counted(r.taskType)) {
                EXPECT_GE(r.count, 2) << "its text counts in the plural";
                EXPECT_NE(r.description.find("[X]"), std::string::npos);
                EXPECT_NE(r.descriptionArab.find("[X]"), std::string::npos);
            }
            if (r.taskType == TaskType::AreaUnlockingTask) {
                EXPECT_TRUE(areas.insert(r.areaId).second) << "an area is asked for twice";
            }
            // No gameplay reports packed dates, so such a task could never end.
            EXPECT_NE(r.taskType, TaskType::packDatesTask);
        }
    }
}

}  // namespace
