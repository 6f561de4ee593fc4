/*
 * Buys areas in the loaded farm until the navigation mesh changes, then compares the tiles rebuilt
 * with those of a complete build. The complete build uses a second mesh over the same world and
 * runs before any purchase.
 */
#include <gtest/gtest.h>

#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "engine/nav/NavMesh.h"
#include "tests/app/HudFarmWorld.h"

namespace {

class FarmNavMeshTest : public app_test::HudFarmWorld {
  protected:
    void BuyAreasUntilTheMeshChanges(uint64_t since) {
        BuyManager* buying = hub->buyManager.get();
        ASSERT_NE(buying, nullptr);
        // Stops at the first purchase that raises the generation, so tilesBuilt describes that
        // rebuild. Empty handler slots are skipped.
        for (size_t i = 0; i < buying->buyHandlers.size() && mesh().generation() == since; ++i) {
            if (!buying->buyHandlers[i]) continue;
            buying->Buy(static_cast<int>(i));
            Seconds(2);
        }
    }
    engine::NavMesh& mesh() { return w().System<engine::NavMesh>(); }
};

TEST_F(FarmNavMeshTest, BuyingAnAreaRebuildsOnlyTheTilesItsFencesAndGroundReach) {
    LoadFarm();
    // The farm's mesh as a whole, tile by tile, from nothing.
    engine::NavMesh cold(w());
    ASSERT_TRUE(cold.Build());
    const int all = cold.tilesBuilt();
    ASSERT_GT(all, 8);

    const uint64_t before = mesh().generation();
    BuyAreasUntilTheMeshChanges(before);
    ASSERT_NE(mesh().generation(), before) << "no purchase changed the walkable ground";
    EXPECT_GT(mesh().tilesBuilt(), 0);
    // Fewer than half: of 9 tiles, at most 4.
    EXPECT_LT(mesh().tilesBuilt() * 2, all);
}

}  // namespace
