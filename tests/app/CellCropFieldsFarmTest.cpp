// The cell crop fields and the guide line in the whole farm: a bought cell area shows its field at
// once, a new player walking into the second wheat field fills its table and keeps it over a
// restart, and the waypoints along the walkways carry a guide line around the pens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "farm/CellCropFieldsScene.h"
#include "farm/CropContainerInteraction.h"
#include "farm/CropPatch.h"
#include "farm/CropSaver.h"
#include "farm/NodePathVisualizer.h"
#include "farm/NodeT.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"

namespace {

// The lookups return plain pointers and indexes, with null or -1 for a miss, so each caller has to
// assert before using the result.
class CellCropFieldsFarmTest : public app_test::HudFarmWorld {
  protected:
    // Gives null when nothing lies at the path, so a renamed field fails an assertion instead of
    // crashing the test. The pointer belongs to the loaded scene and has to be fetched again after
    // a reload.
    CropContainerInteraction* Container(const std::string& path) {
        engine::GameObject* go = w().FindPath(path + "/Container");
        return go ? go->GetComponent<CropContainerInteraction>() : nullptr;
    }
    // Buy takes a position in buyHandlers, not an area, so the area has to be turned into an index
    // first. Empty slots are skipped and the first handler with the area wins.
    int HandlerIndex(mapArea area) {
        const auto& handlers = hub->buyManager->buyHandlers;
        for (size_t i = 0; i < handlers.size(); ++i)
            if (handlers[i] && handlers[i]->areaID == area) return static_cast<int>(i);
        return -1;
    }
};

// Whether the segment a-b on the ground plane (x, z) crosses the box's footprint.
bool Crosses(engine::Vector3 a, engine::Vector3 b, const engine::Bounds& box) {
    // t0 to t1 is the stretch of the segment, 0 at a and 1 at b, that lies within the box on the
    // axes seen so far. From x 0 to 10 at z 0, a box over x 4 to 6 and z -1 to 1 narrows it to 0.4
    // to 0.6, so they cross.
    float t0 = 0, t1 = 1;
    const float from[2] = {a.x, a.z}, d[2] = {b.x - a.x, b.z - a.z};
    const float lo[2] = {box.min().x, box.min().z}, hi[2] = {box.max().x, box.max().z};
    for (int i = 0; i < 2; ++i) {
        // A segment parallel to a side would divide by nearly zero. It stays within this axis's
        // range for its whole length or not at all, so its start decides.
        if (std::fabs(d[i]) < 1e-6f) {
            if (from[i] < lo[i] || from[i] > hi[i]) return false;
            continue;
        }
        float u = (lo[i] - from[i]) / d[i], v = (hi[i] - from[i]) / d[i];
        // Going backwards, the high side is met first: from 10 to 0 with a box over 4 to 6, u is
        // 0.6 and v is 0.4, and without the swap the stretch would look empty.
        if (u > v) std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        // Touching at one point leaves t0 equal to t1 and counts as crossing. A box beyond the end
        // does not: from 0 to 10, a box starting at 12 raises t0 to 1.2, past the t1 of 1.
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

TEST_F(CellCropFieldsFarmTest, BuyingACellAreaInPlayShowsItsFieldAtOnce) {
    LoadFarm();
    struct Case {
        mapArea area;
        const char* field;
    } cases[] = {{mapArea::cornArea3, "AreaContent_cornArea3/CornField3"},
                 {mapArea::wheatArea2, "AreaContent_wheatArea2/WheatField2"},
                 {mapArea::cabbageArea2, "AreaContent_cabbageArea2/CabageField2"}};
    CropSaver* saver = hub->cropSaver.get();
    ASSERT_NE(saver, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        engine::GameObject* field = w().FindPath(c.field);
        ASSERT_NE(field, nullptr);
        EXPECT_FALSE(field->activeInHierarchy());
        const int index = HandlerIndex(c.area);
        ASSERT_GE(index, 0);
        BuyHandler* handler = hub->buyManager->buyHandlers[static_cast<size_t>(index)].get();
        // Compared by identity, so the saver has to hold this very handler and not another one for
        // the same area.
        EXPECT_TRUE(std::any_of(saver->CropsList.begin(), saver->CropsList.end(), [handler](const auto& h) {
            return h.get() == handler;
        })) << "the crop saver lists the area";
        // No frame runs between the purchase and the next check, so the field has to be shown
        // inside the Buy call.
        hub->buyManager->Buy(index);
        EXPECT_TRUE(field->activeInHierarchy()) << "shown by the purchase itself";
        const float toZone = (field->transform().position() - handler->transform().position()).magnitude();
        EXPECT_LT(toZone, 10) << "the field lies beside its area's zone";
    }
}

TEST_F(CellCropFieldsFarmTest, ANewPlayerWalksIntoTheSecondWheatFieldAndItsTableKeepsTheHarvest) {
    // Unlocked before the farm loads, so the field is already active at the start and no purchase
    // is needed.
    save->setAreaUnlockStatue(mapArea::wheatArea2);
    LoadFarm();
    const std::string path = std::string("AreaContent_wheatArea2/") + kWheatField2;
    CropContainerInteraction* field = Container(path);
    ASSERT_NE(field, nullptr);
    ASSERT_TRUE(field->gameObject().activeInHierarchy());
    // The count is read from the first crop's storage stack, both here and after the reload.
    StackHandler* table = field->crops.at(0)->StorageStack.get();
    EXPECT_EQ(table->stackCount, 0);

    Play("walkto " + path + "/Container\n");
    EXPECT_TRUE(hub->playerController->inCrop) << "the field hands out its tools";
    Seconds(3);
    EXPECT_EQ(table->stackCount, 3) << "three wheat within about 3 s of standing in the field";

    // The reload builds the scene anew, so hub and field are looked up again below. The table
    // pointer from before must not be used past this point.
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    hub = GameManager::instance.get();
    field = Container(path);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->crops.at(0)->StorageStack->stackCount, 3);
    // Only the harvest on the table is expected back; the cells themselves start over from
    // seeding.
    for (const auto& cell : field->crops) EXPECT_EQ(cell->cropStage, CropStages::seeding);
}

TEST_F(CellCropFieldsFarmTest, TheGuideLineRunsAlongTheWalkwaysAroundThePens) {
    save->set_tutorialCompleted(1);
    LoadFarm();
    auto* guide = w().FindObjectOfType<NodePathVisualizer>(true);
    ASSERT_NE(guide, nullptr);
    for (NodePathVisualizer* v : w().FindObjectsOfType<NodePathVisualizer>(true))
        EXPECT_GE(v->smoothness, 1) << v->gameObject().name << ": the smoothing divides by it";
    ASSERT_GE(guide->allNodes.size(), 24u);

    // Any two waypoints within the linking radius are linked and see each other past every fence,
    // also the fences of pens not bought yet.
    std::vector<engine::Bounds> solids;
    // The player's own colliders are left out, since the player may stand between two waypoints
    // and is no obstacle to the line.
    for (engine::Collider* c : w().FindObjectsOfType<engine::Collider>(true))
        if (!c->isTrigger && c->gameObject().layer == engine::LayerMask::Default &&
            !c->GetComponentInParent<PlayerController>())
            solids.push_back(c->bounds());
    // The loops visit each pair in both orders, so a link that exists in one direction only fails.
    for (const auto& ra : guide->allNodes)
        for (const auto& rb : guide->allNodes) {
            NodeT *a = ra.get(), *b = rb.get();
            if (a == b) continue;
            const engine::Vector3 pa = a->transform().position(), pb = b->transform().position();
            // A pair exactly 10 apart is still checked; only pairs farther apart may go unlinked.
            if ((pa - pb).magnitude() > 10) continue;
            SCOPED_TRACE(a->gameObject().name + " - " + b->gameObject().name);
            EXPECT_TRUE(std::any_of(a->neighbors.begin(), a->neighbors.end(),
                                    [b](const auto& n) { return n.get() == b; }));
            for (const engine::Bounds& s : solids) EXPECT_FALSE(Crosses(pa, pb, s));
        }

    // Behind the tutorial pen's back fence the line goes round along the waypoints.
    PlayerController* player = hub->playerController.get();
    player->transform().set_position({6, 0, -12});
    guide->targetDestination = {6, 0, 8};
    Frames(2);
    guide->DrawPath();
    auto* line = guide->GetComponent<engine::LineRenderer>();
    // A bent path comes in groups of 11 points, so 22 is the least for two groups, while a direct
    // line would have just 2. The remainder check below rules out a group cut short.
    ASSERT_GE(line->positionCount(), 2 * 11);
    EXPECT_EQ(line->positionCount() % 11, 0);
    // The line is drawn 0.25 above the ground, so both ends are compared with raised positions.
    const engine::Vector3 up{0, 0.25f, 0};
    EXPECT_TRUE(Near(line->GetPosition(0), engine::Vector3{6, 0, -12} + up));
    EXPECT_TRUE(Near(line->GetPosition(line->positionCount() - 1), guide->targetDestination + up));

    // In sight, it is one straight segment.
    guide->targetDestination = {6, 0, -20};
    // The same line renderer is used again, so points left over from the longer path would show up
    // in this count.
    guide->DrawPath();
    EXPECT_EQ(line->positionCount(), 2);
}
