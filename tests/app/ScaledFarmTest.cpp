#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "app/ScaledFarm.h"
#include "engine/nav/NavMeshAgent.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/Customer.h"

namespace {

class ScaledFarmTest : public app_test::HudFarmWorld {};

// Which copy of the farm a point lies in.
int CopyAt(const engine::Vector3& p) {
    return static_cast<int>(std::floor(p.x / app::ScaledFarm::spacing + 0.5f));
}

TEST_F(ScaledFarmTest, EveryCopyHasItsAnimalsWalkingAndItsCustomersComing) {
    app::ScaledFarm::Register(w(), 2);
    LoadFarm();
    const size_t objects = w().objects().size();
    std::map<engine::NavMeshAgent*, engine::Vector3> start;
    for (engine::NavMeshAgent* a : w().FindObjectsOfType<engine::NavMeshAgent>()) start[a] = a->transform().position();
    Seconds(30);

    std::vector<int> agents(2), walked(2), customers(2);
    for (auto& [agent, from] : start) {
        const int copy = CopyAt(from);
        ASSERT_GE(copy, 0);
        ASSERT_LT(copy, 2);
        ++agents[copy];
        if (engine::Vector3::Distance(agent->transform().position(), from) > 1.0f) ++walked[copy];
    }
    for (Customer* c : w().FindObjectsOfType<Customer>()) ++customers[CopyAt(c->transform().position())];
    for (int copy = 0; copy < 2; ++copy) {
        SCOPED_TRACE(copy);
        EXPECT_GT(walked[copy], 0);
        EXPECT_GT(customers[copy], 0);
        // The copies are the real farm's pens and counters again, not a sketch of them.
        EXPECT_GE(agents[copy] * 10, agents[0] * 8);
    }
    EXPECT_GT(objects, 0u);
    EXPECT_TRUE(hub->inGame);  // the game's own hub still runs the farm
}

}  // namespace
