// The guide line: the waypoints' queue and A* search, the linking by distance, and the line the
// visualizer draws (straight in sight, else along the trimmed, smoothed waypoint path).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/LineRenderer.h"
#include "farm/NodePathFinder.h"
#include "farm/NodePathVisualizer.h"
#include "farm/NodePriorityQueue.h"
#include "farm/NodeT.h"
#include "farm/PathNodeAutoConnector.h"
#include "tests/support/TestWorld.h"

namespace {

class WaypointPathTest : public testing_support::TestWorld {
  protected:
    NodeT* Node(engine::Vector3 at, bool active = true) {
        engine::GameObject* go = w().CreateGameObject("Node" + std::to_string(++made));
        go->transform().set_position(at);
        if (!active) go->SetActive(false);
        return go->AddComponent<NodeT>();
    }
    static void Link(NodeT* a, NodeT* b) { a->neighbors.emplace_back(b); }
    // A wall across the x axis at x 10..11, z -5..5.
    void Wall() {
        engine::GameObject* wall = w().CreateGameObject("Wall");
        wall->transform().set_position({10.5f, 0, 0});
        auto* box = wall->AddComponent<engine::BoxCollider>();
        box->size = {1, 2, 10};
        box->center = {0, 1, 0};
    }
    NodePathVisualizer* Visualizer(engine::Vector3 playerAt, engine::Vector3 destination) {
        engine::GameObject* p = w().CreateGameObject("Player");
        p->transform().set_position(playerAt);
        engine::GameObject* go = w().CreateGameObject("Guide");
        line = go->AddComponent<engine::LineRenderer>();
        auto* v = go->AddComponent<NodePathVisualizer>();
        v->player = &p->transform();
        v->targetDestination = destination;
        return v;
    }
    static bool Near(engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 1e-4f; }

    int made = 0;
    engine::LineRenderer* line = nullptr;
};

std::vector<NodeT*> Path(std::initializer_list<NodeT*> nodes) {
    return nodes;
}

}  // namespace

TEST_F(WaypointPathTest, TheQueueHandsOutTheSmallestPriorityAndTheEarliestOfEquals) {
    NodePriorityQueue<std::string> q;
    q.Enqueue("b", 2);
    q.Enqueue("first", 1);
    q.Enqueue("second", 1);
    q.Enqueue("third", 1);
    EXPECT_EQ(q.Count(), 4);
    EXPECT_TRUE(q.Contains("second"));
    EXPECT_EQ(q.Dequeue(), "first");
    EXPECT_EQ(q.Dequeue(), "second");
    EXPECT_EQ(q.Dequeue(), "third");
    EXPECT_FALSE(q.Contains("third"));
    EXPECT_EQ(q.Dequeue(), "b");
    EXPECT_EQ(q.Count(), 0);
}

TEST_F(WaypointPathTest, SearchFindsTheCheapestRouteOrNone) {
    NodeT* s = Node({0, 0, 0});
    NodeT* a = Node({5, 0, 0});  // looks best, leads the dear way
    NodeT* b = Node({6, 0, 5});
    NodeT* n = Node({10, 0, 6});
    NodeT* g = Node({20, 0, 0});
    NodeT* lone = Node({30, 0, 0});
    Link(s, a);
    Link(s, b);
    Link(a, n);
    Link(b, n);  // found while n is queued from a: n's predecessor and scores change
    Link(n, g);

    EXPECT_EQ(NodePathFinder::FindPath(s, s), Path({s}));
    EXPECT_EQ(NodePathFinder::FindPath(s, g), Path({s, b, n, g}));
    EXPECT_TRUE(NodePathFinder::FindPath(s, lone).empty());
    EXPECT_TRUE(NodePathFinder::FindPath(nullptr, g).empty());

    // A waypoint switched off has no score yet: it counts as unvisited, and the search goes on.
    NodeT* off = Node({25, 0, 0}, false);
    Link(g, off);
    Link(off, lone);
    EXPECT_EQ(NodePathFinder::FindPath(s, lone), Path({s, b, n, g, off, lone}));
}

TEST_F(WaypointPathTest, TheConnectorLinksByDistanceInBothDirections) {
    NodePathVisualizer* v = Visualizer({}, {});
    NodeT* a = Node({0, 0, 0});
    NodeT* b = Node({8, 0, 0});
    NodeT* far = Node({20, 0, 0});
    v->allNodes = {a, b, far};
    Link(far, a);  // stale links go
    auto* connector = w().CreateGameObject("Connector")->AddComponent<PathNodeAutoConnector>();
    connector->nodePathVisualizer = v;
    for (bool both : {true, false}) {
        SCOPED_TRACE(both);
        connector->bidirectional = both;
        connector->ConnectAllNodes();
        ASSERT_EQ(a->neighbors.size(), 1u);
        EXPECT_EQ(a->neighbors[0].get(), b);
        ASSERT_EQ(b->neighbors.size(), 1u);
        EXPECT_EQ(b->neighbors[0].get(), a);
        EXPECT_TRUE(far->neighbors.empty());
    }
}

TEST_F(WaypointPathTest, TheLineIsStraightInSightElseTrimmedAndSmoothedAlongThePath) {
    Wall();
    const engine::Vector3 destination{20, 0, 0};
    NodePathVisualizer* v = Visualizer({0, 0, 0}, destination);
    NodeT* n1 = Node({3, 0, 0});
    NodeT* n2 = Node({2, 0, 1});
    NodeT* n3 = Node({1, 0, 2});
    NodeT* n4 = Node({10.5f, 0, 7});  // past the wall's end: sees the destination
    Link(n1, n2);
    Link(n2, n3);
    Link(n3, n4);
    v->allNodes = {n1, n2, n3, n4};
    Frames(1);
    const engine::Vector3 up{0, 0.25f, 0};

    // Three path waypoints within 4 m are dropped: the line goes from the player to the fourth.
    v->DrawPath();
    ASSERT_EQ(line->positionCount(), 2 * 11);
    EXPECT_TRUE(Near(line->GetPosition(0), engine::Vector3{} + up));
    EXPECT_TRUE(Near(line->GetPosition(10), n4->transform().position()));
    EXPECT_TRUE(Near(line->GetPosition(21), destination + up));

    // A path of one waypoint near the player keeps it.
    v->player->set_position({8, 0, 5});
    v->DrawPath();
    ASSERT_EQ(line->positionCount(), 2 * 11);
    EXPECT_TRUE(Near(line->GetPosition(10), n4->transform().position()));

    // No way to the end waypoint: the line stays as it was.
    v->player->set_position({0, 0, 0});
    const std::vector<engine::Vector3> before = line->positions();
    n3->neighbors.clear();
    v->DrawPath();
    EXPECT_EQ(line->positions(), before);

    // In sight: two points, 0.25 m up, unsmoothed.
    v->player->set_position({12, 0, 0});
    v->DrawPath();
    ASSERT_EQ(line->positionCount(), 2);
    EXPECT_TRUE(Near(line->GetPosition(0), engine::Vector3{12, 0.25f, 0}));
    EXPECT_TRUE(Near(line->GetPosition(1), destination + up));
}

TEST_F(WaypointPathTest, SmoothingGivesSubdivisionsPlusOnePointsPerSegmentThroughEveryPoint) {
    const std::vector<engine::Vector3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}, {8, 0, 4}};
    const auto smooth = NodePathVisualizer::GetSmoothPath(points, 10);
    ASSERT_EQ(smooth.size(), 33u);
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        EXPECT_TRUE(Near(smooth[i * 11], points[i]));
        EXPECT_TRUE(Near(smooth[i * 11 + 10], points[i + 1]));
    }
    EXPECT_TRUE(NodePathVisualizer::GetSmoothPath({{1, 2, 3}}, 10).empty());
}
