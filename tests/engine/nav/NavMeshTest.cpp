#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshArea.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/nav/NavMeshSurface.h"
#include "tests/support/TestWorld.h"

using namespace engine;

namespace {

// A 20 x 20 field (x, z in -10..10) with a wall from z = -10 to z = 6 along x = 0.
void BuildField(World& w) {
    auto* ground = w.CreateGameObject("Ground");
    ground->AddComponent<NavMeshSurface>()->size = {20, 20};
    auto* wall = w.CreateGameObject("Wall");
    wall->transform().set_position({0, 1, -2});
    wall->AddComponent<NavMeshObstacleBox>()->size = {1, 2, 16};
}

bool InsideWall(Vector3 p) {
    return p.x > -0.5f && p.x < 0.5f && p.z < 6.0f;
}

class NavMeshTest : public testing_support::TestWorld {
  protected:
    void LoadField() {
        w().RegisterScene(0, "Field", BuildField);
        w().LoadSceneImmediate(0);
        Frames(1);
    }
    NavMeshAgent* Agent(Vector3 at) {
        auto* go = w().CreateGameObject("Cow");
        go->transform().set_position(at);
        return go->AddComponent<NavMeshAgent>();
    }
    NavMesh& mesh() { return w().System<NavMesh>(); }
};

TEST_F(NavMeshTest, PathGoesAroundTheWallAndTheAgentArrivesOnTheEnd) {
    LoadField();
    ASSERT_GT(mesh().polygonCount(), 0);

    NavMeshPath path;
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Vector3::Distance(path.corners.front(), {-5, 0, 0}), 1e-3f);
    EXPECT_LT(Vector3::Distance(path.corners.back(), {5, 0, 0}), 1e-3f);
    for (size_t i = 1; i + 1 < path.corners.size(); ++i) EXPECT_GT(path.corners[i].z, 6.0f) << i;
    EXPECT_GT(path.Length(), 2 * 7.0f);  // at least down to z > 6 and back on both sides

    NavMeshAgent* agent = Agent({-5, 0, 0});
    agent->speed = 4;
    ASSERT_TRUE(agent->SetDestination({5, 0, 0}));
    EXPECT_TRUE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_NEAR(agent->remainingDistance(), path.Length(), 1e-3f);
    EXPECT_LT(Vector3::Distance(agent->destination(), {5, 0, 0}), 1e-3f);
    int frames = 0;
    while (agent->hasPath() && frames < 60 * 20) {
        Frames(1);
        ++frames;
        ASSERT_FALSE(InsideWall(agent->transform().position())) << "frame " << frames;
        if (frames == 40) {
            EXPECT_NEAR(agent->velocity().magnitude(), 4.0f, 1e-2f);  // accelerated by now
        }
    }
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector3::Distance(agent->transform().position(), {5, 0, 0}), 0.01f);
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_EQ(agent->destination(), agent->transform().position());
    // Took about length / speed (plus the half second of acceleration).
    EXPECT_NEAR(frames / 60.0f, path.Length() / 4.0f + 0.25f, 0.1f);
    // Faces the last leg (+x around the wall's end then down to the end point).
    EXPECT_GT(Vector3::Dot(agent->transform().forward(),
                           (path.corners.back() - path.corners[path.corners.size() - 2]).normalized()),
              0.9f);
}

// Fences are thinner than a cell: a wall of any thickness, between cell centres or on them, must
// still send the path round its end.
TEST_F(NavMeshTest, AWallThinnerThanACellStillBlocks) {
    for (const float thick : {0.05f, 0.2f, 0.24f, 1.0f})
        for (const float x : {0.0f, 0.125f, 0.3f}) {
            w().RegisterScene(0, "Fenced", [&](World& world) {
                world.CreateGameObject("Ground")->AddComponent<NavMeshSurface>()->size = {20, 20};
                auto* wall = world.CreateGameObject("Fence");
                wall->transform().set_position({x, 0.6f, -2});
                wall->AddComponent<NavMeshObstacleBox>()->size = {thick, 1.2f, 16};
            });
            w().LoadSceneImmediate(0);
            Frames(1);
            NavMeshPath path;
            ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
            EXPECT_GT(path.Length(), 2 * 7.0f) << "thickness " << thick << " at x " << x;
        }
}

// Re-setting the same destination every frame (as herders do for a target) must neither restart
// nor stall the walk, and must not bring hasPath back once the agent is there.
class Chaser : public Component {
  public:
    NavMeshAgent* agent = nullptr;
    Vector3 target;
    bool everyFrame = true;
    void Update() override {
        if (everyFrame) agent->SetDestination(target);
    }
};

TEST_F(NavMeshTest, HasPathHoldsUntilArrivalAndReSettingTheDestinationDoesNotRestart) {
    LoadField();
    Vector3 target{-5, 0, 8};
    struct Run {
        int arrivalFrame = -1;
        bool hasPathAfter = false;  // hasPath came back after arrival
        uint64_t plans = 0;
        Vector3 end;
    };
    auto run = [&](bool everyFrame, float stopping) {
        NavMeshAgent* agent = Agent({-5, 0, -5});
        agent->stoppingDistance = stopping;
        auto* chaser = agent->gameObject().AddComponent<Chaser>();
        chaser->agent = agent;
        chaser->target = target;
        chaser->everyFrame = everyFrame;
        agent->SetDestination(target);
        Run r;
        uint64_t plannedBefore = mesh().pathsCalculated();
        for (int f = 1; f <= 400; ++f) {
            Frames(1);
            if (r.arrivalFrame < 0 && !agent->hasPath()) r.arrivalFrame = f;
            if (r.arrivalFrame > 0 && agent->hasPath()) r.hasPathAfter = true;
        }
        if (r.arrivalFrame < 0) r.hasPathAfter = true;
        r.plans = mesh().pathsCalculated() - plannedBefore;
        r.end = agent->transform().position();
        Destroy(&agent->gameObject());
        Frames(1);
        return r;
    };
    Run once = run(false, 0);
    Run every = run(true, 0);
    ASSERT_GT(once.arrivalFrame, 0);
    EXPECT_EQ(every.arrivalFrame, once.arrivalFrame);
    EXPECT_FALSE(every.hasPathAfter);
    EXPECT_EQ(every.plans, 0u);  // an unchanged destination costs no planning
    EXPECT_LT(Vector3::Distance(every.end, target), 0.01f);

    Run stopping = run(true, 0.5f);
    ASSERT_GT(stopping.arrivalFrame, 0);
    EXPECT_LT(stopping.arrivalFrame, once.arrivalFrame);
    EXPECT_FALSE(stopping.hasPathAfter);
    float left = Vector3::Distance(stopping.end, target);
    EXPECT_LE(left, 0.5f + 1e-3f);
    EXPECT_GT(left, 0.4f);  // stopped on entering the stopping distance, not at the end
}

// A pen of area 3 (mask 8) across the whole field at x in 2..4.
void BuildPens(World& w) {
    auto* ground = w.CreateGameObject("Ground");
    ground->AddComponent<NavMeshSurface>()->size = {20, 20};
    auto* pen = w.CreateGameObject("Pen");
    pen->transform().set_position({3, 0, 0});
    auto* area = pen->AddComponent<NavMeshArea>();
    area->size = {2, 2, 30};
    area->area = 3;
}

TEST_F(NavMeshTest, AreaMaskKeepsPathsAndSamplesOutOfExcludedAreas) {
    w().RegisterScene(0, "Pens", BuildPens);
    w().LoadSceneImmediate(0);

    NavMeshPath path;
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {8, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    EXPECT_EQ(path.corners.size(), 2u);  // straight across the pen

    // Ground only (mask 1): the pen strip cannot be crossed.
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {8, 0, 0}, 1, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    for (Vector3 c : path.corners) EXPECT_LT(c.x, 2.0f + 0.2f);

    // Pen only (mask 8): a herded animal stays in its pen.
    ASSERT_TRUE(mesh().CalculatePath({3, 0, 0}, {8, 0, 5}, 8, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_GT(path.corners.back().x, 2.0f - 0.2f);
    EXPECT_LT(path.corners.back().x, 4.0f + 0.2f);
    EXPECT_FALSE(mesh().CalculatePath({-5, 0, 0}, {3, 0, 0}, 8, path));  // start outside the mask
    EXPECT_FALSE(mesh().CalculatePath({-5, 0, 0}, {INFINITY, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);

    NavMeshHit hit;
    ASSERT_TRUE(mesh().SamplePosition({3, 0, 0}, 0.1f, 8, hit));
    EXPECT_EQ(hit.mask, 8);
    EXPECT_FALSE(mesh().SamplePosition({3, 0, 0}, 0.5f, 1, hit));  // nearest ground is a unit away
    ASSERT_TRUE(mesh().SamplePosition({3, 0, 0}, 3.0f, 1, hit));
    EXPECT_EQ(hit.mask, 1);
    EXPECT_NEAR(hit.distance, 1.0f, 0.15f);

    auto* cow = w().CreateGameObject("Camel");
    cow->transform().set_position({3, 0, 0});
    auto* agent = cow->AddComponent<NavMeshAgent>();
    agent->areaMask = 8;
    ASSERT_TRUE(agent->SetDestination({-5, 0, 0}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    Seconds(5);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_GT(cow->transform().position().x, 2.0f - 0.2f);
}

TEST_F(NavMeshTest, SamplePositionFindsTheNearestMeshPointWithinReach) {
    LoadField();
    struct Case {
        Vector3 point;
        float maxDistance;
        bool found;
        Vector3 expected;  // checked when found
        float tolerance;
    };
    const Case cases[] = {
        {{3, 0.5f, 3}, 1.0f, true, {3, 0, 3}, 1e-4f},       // above the ground: straight down
        {{3, 0.5f, 3}, 0.4f, false, {}, 0},                 // too far above
        {{0, 0, -5}, 0.5f, false, {}, 0},                   // inside the wall
        {{0.2f, 0, -5}, 2.0f, true, {1.0f, 0, -5}, 0.12f},  // ...nearest point is past the agent radius
        {{12, 0, 0}, 3.0f, true, {9.5f, 0, 0}, 0.3f},       // off the field's edge (a cell of rounding)
        {{30, 0, 0}, 3.0f, false, {}, 0},
        {{NAN, 0, 0}, 3.0f, false, {}, 0},
    };
    for (const Case& c : cases) {
        NavMeshHit hit;
        bool found = mesh().SamplePosition(c.point, c.maxDistance, NavMesh::AllAreas, hit);
        EXPECT_EQ(found, c.found) << c.point.x << "," << c.point.y << "," << c.point.z;
        EXPECT_EQ(hit.hit, c.found);
        if (!found || !c.found) continue;
        EXPECT_LT(Vector3::Distance(hit.position, c.expected), c.tolerance) << c.point.x << "," << c.point.z;
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.point, hit.position), 1e-4f);
        EXPECT_FALSE(InsideWall(hit.position));
    }
}

TEST_F(NavMeshTest, AgentControlsWarpStopResetAndOffMeshRules) {
    LoadField();
    NavMeshAgent* agent = Agent({-5, 0, -5});

    // Destination inside the wall: nearest mesh point, partial; the agent walks there.
    ASSERT_TRUE(agent->SetDestination({-0.2f, 0, -5}));
    EXPECT_EQ(agent->pathStatus(), NavMeshPathStatus::PathPartial);
    Vector3 end = agent->destination();
    EXPECT_FALSE(InsideWall(end));
    EXPECT_NEAR(end.x, -1.0f, 0.12f);

    // isStopped holds the agent and keeps the path.
    agent->set_isStopped(true);
    Vector3 before = agent->transform().position();
    Frames(30);
    EXPECT_EQ(agent->transform().position(), before);
    EXPECT_TRUE(agent->hasPath());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    agent->set_isStopped(false);
    Seconds(5);
    EXPECT_FALSE(agent->hasPath());
    EXPECT_LT(Vector3::Distance(agent->transform().position(), end), 0.01f);

    // Warp clears the path; ResetPath stops the walk.
    ASSERT_TRUE(agent->SetDestination({5, 0, 8}));
    Frames(10);
    ASSERT_TRUE(agent->Warp({-8, 0, -8}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_EQ(agent->transform().position(), Vector3(-8, 0, -8));
    ASSERT_TRUE(agent->SetDestination({-8, 0, 8}));
    agent->ResetPath();
    Frames(10);
    EXPECT_EQ(agent->transform().position(), Vector3(-8, 0, -8));
    EXPECT_EQ(agent->destination(), Vector3(-8, 0, -8));

    // Disabled or off the mesh: SetDestination is ignored with a warning.
    agent->set_enabled(false);
    EXPECT_FALSE(agent->SetDestination({-8, 0, 8}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_TRUE(Logged("SetDestination ignored: the agent is disabled"));
    agent->set_enabled(true);
    EXPECT_TRUE(agent->isOnNavMesh());

    NavMeshAgent* lost = Agent({40, 0, 40});
    EXPECT_FALSE(lost->isOnNavMesh());
    EXPECT_FALSE(lost->SetDestination({0, 0, 8}));
    EXPECT_TRUE(Logged("SetDestination ignored: the agent is not on the navigation mesh"));
    EXPECT_FALSE(lost->Warp({30, 0, 30}));
    ASSERT_TRUE(lost->Warp({-9.4f, 0, 9.4f}));
    EXPECT_TRUE(lost->isOnNavMesh());

    // Time scale 0: agents stand still.
    ASSERT_TRUE(lost->SetDestination({-9, 0, 0}));
    w().set_timeScale(0);
    Vector3 held = lost->transform().position();
    Frames(20);
    EXPECT_EQ(lost->transform().position(), held);
    EXPECT_TRUE(lost->hasPath());
}

TEST_F(NavMeshTest, MeshFollowsSceneLoadsAndSourcesTurnedOnOrOff) {
    mesh();  // in place before the load, so the load builds it
    LoadField();
    w().RegisterScene(1, "Open", [](World& wd) {
        wd.CreateGameObject("Ground")->AddComponent<NavMeshSurface>()->size = {20, 20};
    });
    NavMeshPath path;
    uint64_t built = mesh().generation();
    EXPECT_GT(built, 0u);
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_GT(path.corners.size(), 2u);
    EXPECT_EQ(mesh().generation(), built);  // the sources waking after the load cost no rebuild

    auto* wall = w().FindPath("Wall")->GetComponent<NavMeshObstacleBox>();
    wall->set_enabled(false);
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);
    wall->set_enabled(true);
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_GT(path.corners.size(), 2u);

    w().LoadScene(1);
    Frames(1);
    ASSERT_TRUE(mesh().CalculatePath({-5, 0, 0}, {5, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.corners.size(), 2u);  // the wall went with the old scene
}

// A farm of 96 x 96 (six by six tiles) with rows of barns; `moved` shifts one barn.
void BuildYard(World& w, bool moved, bool extraBarn) {
    w.CreateGameObject("Ground")->AddComponent<NavMeshSurface>()->size = {96, 96};
    for (int i = 0; i < 12; ++i) {
        auto* barn = w.CreateGameObject("Barn");
        float x = -40.0f + (i % 4) * 26 + (moved && i == 0 ? 3.0f : 0.0f);
        barn->transform().set_position({x, 1, -36.0f + (i / 4) * 30});
        barn->AddComponent<NavMeshObstacleBox>()->size = {6, 2, 10};
    }
    if (extraBarn) {
        auto* barn = w.CreateGameObject("NewBarn");
        barn->transform().set_position({42, 1, 42});
        barn->AddComponent<NavMeshObstacleBox>()->size = {6, 2, 6};
    }
}

class NavMeshCacheTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "brimvale-nav-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        TestWorld::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // A fresh world (a new launch) over the yard; the mesh built with or without the cache file.
    NavMesh& Launch(bool moved, bool extraBarn = false, bool cached = true) {
        world.reset();  // the old launch's cache write finishes here
        world = std::make_unique<World>();
        NavMesh& mesh = w().System<NavMesh>();
        if (cached) mesh.cacheFile = dir / "navmesh.bin";
        w().RegisterScene(0, "Yard", [=](World& wd) { BuildYard(wd, moved, extraBarn); });
        w().LoadSceneImmediate(0);
        Frames(1);
        return mesh;
    }
    static std::vector<Vector3> Route(NavMesh& mesh) {
        NavMeshPath path;
        EXPECT_TRUE(mesh.CalculatePath({-46, 0, -46}, {46, 0, 46}, NavMesh::AllAreas, path));
        EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
        return path.corners;
    }
    static void ExpectSameRoute(const std::vector<Vector3>& a, const std::vector<Vector3>& b) {
        ASSERT_EQ(a.size(), b.size());
        for (size_t i = 0; i < a.size(); ++i) EXPECT_LT(Vector3::Distance(a[i], b[i]), 1e-4f) << i;
    }
    // Both end the running launch first, so that its cache write is done.
    std::string ReadCache() {
        world.reset();
        std::ifstream f(dir / "navmesh.bin", std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }
    void WriteCache(const std::string& bytes) {
        world.reset();
        std::ofstream(dir / "navmesh.bin", std::ios::binary | std::ios::trunc) << bytes;
    }
    std::filesystem::path dir;
};

TEST_F(NavMeshCacheTest, ALaunchLoadsTheTilesAnEarlierLaunchBuiltForTheSameFarm) {
    NavMesh& cold = Launch(false);
    const int tiles = cold.tilesBuilt();
    EXPECT_EQ(tiles, 36);
    const int polygons = cold.polygonCount();
    const std::vector<Vector3> route = Route(cold);
    ASSERT_GT(route.size(), 2u);

    NavMesh& cached = Launch(false);
    EXPECT_EQ(cached.tilesBuilt(), 0);
    EXPECT_EQ(cached.polygonCount(), polygons);
    ExpectSameRoute(Route(cached), route);
    EXPECT_FALSE(Logged("not usable"));
}

TEST_F(NavMeshCacheTest, ADamagedOrForeignCacheFileIsRebuiltNeverTrusted) {
    NavMesh& reference = Launch(false, false, /*cached=*/false);
    const std::vector<Vector3> route = Route(reference);
    const int polygons = reference.polygonCount();
    Launch(true);  // leaves a file made for the moved barn
    const std::string other = ReadCache();
    Launch(false);
    const std::string good = ReadCache();
    ASSERT_GT(good.size(), 1000u);

    struct Case {
        const char* name;
        std::string bytes;
        const char* logged;
        bool allTiles;
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x10);
    const Case cases[] = {
        {"truncated", good.substr(0, good.size() / 3), "not usable", true},
        {"byte flipped", flipped, "not usable", true},
        {"not a mesh file", std::string(4000, 'x'), "not usable", true},
        {"other geometry", other, "other geometry", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteCache(c.bytes);
        Debug::ClearCapture();
        NavMesh& mesh = Launch(false);
        EXPECT_TRUE(Logged(c.logged));
        if (c.allTiles) {
            EXPECT_EQ(mesh.tilesBuilt(), 36);
        } else {  // only the tiles the moved barn reaches
            EXPECT_GT(mesh.tilesBuilt(), 0);
            EXPECT_LE(mesh.tilesBuilt(), 6);
        }
        EXPECT_EQ(mesh.polygonCount(), polygons);
        ExpectSameRoute(Route(mesh), route);
        // The rebuilt file serves the next launch whole.
        EXPECT_EQ(Launch(false).tilesBuilt(), 0);
    }
}

TEST_F(NavMeshCacheTest, ANewObstacleRebuildsOnlyTheTilesItReaches) {
    const std::vector<Vector3> reference = Route(Launch(false, true, /*cached=*/false));
    NavMesh& mesh = Launch(false, true);
    auto* barn = w().FindPath("NewBarn")->GetComponent<NavMeshObstacleBox>();
    barn->set_enabled(false);
    const std::vector<Vector3> open = Route(mesh);
    EXPECT_GT(mesh.tilesBuilt(), 0);
    EXPECT_LE(mesh.tilesBuilt(), 4);
    barn->set_enabled(true);  // bought back: the same tiles again, no others
    ExpectSameRoute(Route(mesh), reference);
    EXPECT_GT(mesh.tilesBuilt(), 0);
    EXPECT_LE(mesh.tilesBuilt(), 4);
    EXPECT_NE(open.size(), 0u);
}

}  // namespace
