/*
 * Checks how a pen object's scale and position become a list of grid cells, how cells are reserved
 * and given back, and that the animals' scene puts such a grid and a gate on its camel pens. Cells
 * leave the free list through TryGetRandomFreePoint and return through FreePoint, so the size of
 * that list shows how many are held.
 */
#include <gtest/gtest.h>

#include <set>

#include "animals/AnimalsScene.h"
#include "animals/Grid.h"
#include "animals/GridAnimalConnector.h"
#include "animals/herdTracker.h"
#include "core/CoreScene.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/core/HubTestSupport.h"

namespace {

class GridTest : public testing_support::TestWorld {};

TEST_F(GridTest, ConnectorScaleAndPositionGiveThePenCells) {
    engine::GameObject* pen = w().CreateGameObject("CamelArea1Grid");
    pen->transform().set_position({10.6f, 0, -3.2f});
    pen->transform().set_localScale({7, 1, 4});
    auto* connector = pen->AddComponent<GridAnimalConnector>();
    ASSERT_TRUE(connector->Grid);
    const Grid& g = *connector->Grid;
    ASSERT_EQ(g.cellCount(), 28u);
    // Half the scale below the position is x 10.6 - 3.5 = 7.1 and z -3.2 - 2 = -5.2, which gives
    // the first cell (7, 0, -5). Counting 7 cells along x and 4 along z ends at (13, 0, -2).
    EXPECT_EQ(g.freePoints().front(), (Grid::Point{7, 0, -5}));
    EXPECT_EQ(g.freePoints()[1], (Grid::Point{7, 0, -4})) << "x outer, z inner";
    EXPECT_EQ(g.freePoints().back(), (Grid::Point{13, 0, -2}));
}

TEST_F(GridTest, CellsAreReservedOnceAndGivenBackOnce) {
    Grid g({0, 0, 0}, {4, 0, 2}, 2);  // cells (0,0), (2,0)
    ASSERT_EQ(g.cellCount(), 2u);
    std::set<Grid::Point> taken;
    Grid::Point p;
    while (g.TryGetRandomFreePoint(p)) taken.insert(p);
    EXPECT_EQ(taken.size(), 2u);
    EXPECT_EQ(p, (Grid::Point{})) << "no free cell gives (0, 0, 0)";
    EXPECT_FALSE(g.TryGetRandomFreePoint(p));

    const Grid::Point cell = *taken.begin();
    // The second return of the same cell must be ignored; listed twice, it could later be handed
    // to two animals.
    g.FreePoint(cell);
    g.FreePoint(cell);
    g.FreePoint({1, 0, 0});  // not a cell of this grid
    ASSERT_EQ(g.freePoints().size(), 1u);
    EXPECT_EQ(g.freePoints()[0], cell);
}

}  // namespace

namespace {

class FarmPenTest : public hub_test::HubTest {};

TEST_F(FarmPenTest, EachCamelPenGetsAGridOfItsCellsAndAGate) {
    // Registered before LoadFarm so that the load runs this builder. BuildAnimalsScene comes last
    // because it needs the hub that BuildCoreScene returns.
    w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
        const FarmLayout layout = FarmLayout::Load();
        hub = BuildCoreScene(world, layout);
        BuildAnimalsScene(world, layout, *hub);
    });
    LoadFarm();
    Frames(1);
    for (const char* pen : {"tutorialGrid", "CamelArea1Grid"}) {
        SCOPED_TRACE(pen);
        engine::GameObject* go = w().FindPath(pen);
        ASSERT_NE(go, nullptr);
        auto* connector = go->GetComponent<GridAnimalConnector>();
        ASSERT_TRUE(connector && connector->Grid);
        EXPECT_EQ(connector->Grid->cellCount(), 48u);  // 8 x 6
        EXPECT_NE(w().FindPath(std::string(pen) + "Gate"), nullptr);
    }
    EXPECT_NE(hub->herdManager.get(), nullptr);
}

}  // namespace
