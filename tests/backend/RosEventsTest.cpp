/*
 * Checks what RosEvents does when its scene loads twice and when it parses cached milestone text.
 * The fixture points PlayerPrefs at an in-memory store and registers a scene holding one
 * RosEvents, so a repeated load creates a rival for the static instance. The test then writes JSON
 * under kDataJson and calls ManualStart, which refills the data member from that text.
 */
#include <gtest/gtest.h>

#include "backend/RosEvents.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TestWorld.h"

namespace {

class RosEventsTest : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        w().RegisterScene(0, "Splash", [](engine::World& world) {
            world.CreateGameObject("RosEvents")->AddComponent<RosEvents>();
        });
    }
};

TEST_F(RosEventsTest, ALaterCopyDestroysItselfAndTheFirstReadsTheCachedMilestones) {
    w().LoadSceneImmediate(0);
    Frames(1);
    RosEvents* first = RosEvents::Instance();
    ASSERT_NE(first, nullptr);
    // The first object must survive this load while the scene's new copy goes, which leaves the
    // count at 1.
    w().LoadSceneImmediate(0);
    Frames(1);
    EXPECT_EQ(RosEvents::Instance(), first);
    EXPECT_EQ(w().FindObjectsOfType<RosEvents>().size(), 1u);

    engine::PlayerPrefs::SetString(
        RosEvents::kDataJson, R"({"dataListWithRevenue":[{"eventName":"ad_5","adCount":5,"isGreator":true}],)"
                              R"("dataListWithoutRevenue":[{"eventName":"day_2","dayCount":2},{}]})");
    first->ManualStart();
    ASSERT_EQ(first->data.dataListWithRevenue.size(), 1u);
    EXPECT_EQ(first->data.dataListWithRevenue[0].eventName, "ad_5");
    EXPECT_EQ(first->data.dataListWithRevenue[0].adCount, 5);
    EXPECT_TRUE(first->data.dataListWithRevenue[0].isGreator);
    ASSERT_EQ(first->data.dataListWithoutRevenue.size(), 2u);
    EXPECT_EQ(first->data.dataListWithoutRevenue[0].dayCount, 2);

    // The lists are still filled from the step above, so finding one empty shows that bad JSON
    // clears earlier data.
    engine::PlayerPrefs::SetString(RosEvents::kDataJson, "][");
    first->ManualStart();
    EXPECT_TRUE(first->data.dataListWithRevenue.empty());
    EXPECT_TRUE(Logged("RosEventDataJson is not valid JSON"));
}

}  // namespace
