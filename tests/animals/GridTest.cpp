#include <gtest/gtest.h>

#include <set>

#include "animals/Grid.h"
#include "animals/GridAnimalConnector.h"
#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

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
    g.FreePoint(cell);
    g.FreePoint(cell);
    g.FreePoint({1, 0, 0});  // not a cell of this grid
    ASSERT_EQ(g.freePoints().size(), 1u);
    EXPECT_EQ(g.freePoints()[0], cell);
}

}  // namespace
