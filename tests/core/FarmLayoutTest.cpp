/*
 * Checks that layout JSON, given as text or as a file, becomes a set of named points that can
 * place a game object, and that bad input costs only the bad part and leaves a log line.
 */
#include <gtest/gtest.h>

#include "core/FarmLayout.h"
#include "engine/GameObject.h"
#include "tests/support/TestWorld.h"

namespace {

class FarmLayoutTest : public testing_support::TestWorld {};

TEST_F(FarmLayoutTest, PlacesObjectsAtNamedPointsAndSkipsBadOnes) {
    // Four entries go in and two survive: "bad" has two numbers where a position needs three, and
    // "alsoBad" is a number instead of an object.
    const FarmLayout layout = FarmLayout::FromText(
        R"({"points": {"hub": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2]},
                       "bad": {"position": [1, 2]}, "alsoBad": 7, "gate": {"position": [4, 0, -1]}}})",
        "test");
    EXPECT_EQ(layout.size(), 2u);
    EXPECT_TRUE(Logged("point 'bad' is not valid"));
    EXPECT_TRUE(Logged("point 'alsoBad' is not valid"));

    engine::GameObject* go = w().CreateGameObject("Hub");
    layout.Place(*go, "hub");
    EXPECT_EQ(go->transform().position(), (engine::Vector3{1, 2, 3}));
    EXPECT_NEAR(go->transform().eulerAngles().y, 90.0f, 0.01f);
    EXPECT_EQ(go->transform().localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_EQ(layout.Get("gate").scale, (engine::Vector3{1, 1, 1})) << "scale is optional";

    // An unknown name gives a point at the origin, so the log line is what tells it from a real
    // point there.
    EXPECT_EQ(layout.Get("barn").position, (engine::Vector3{0, 0, 0}));
    EXPECT_TRUE(Logged("no point 'barn'"));
}

TEST_F(FarmLayoutTest, AMissingOrBrokenFileGivesAnEmptyLayoutAndALogLine) {
    EXPECT_EQ(FarmLayout::FromText("{\"points\": [", "broken").size(), 0u);
    EXPECT_TRUE(Logged("Farm layout is not valid"));
    EXPECT_EQ(FarmLayout::Load("/nonexistent/farm_layout.json").size(), 0u);
    EXPECT_TRUE(Logged("Farm layout not found"));
}

TEST_F(FarmLayoutTest, OurLayoutHoldsTheStartPoints) {
    const FarmLayout layout = FarmLayout::Load();
    for (const char* name : {"ground", "hub", "playerStart"}) EXPECT_TRUE(layout.Has(name)) << name;
}

}  // namespace
