// Frame cost of walking agents and looping animators, against the full-farm frame budget.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshObstacleBox.h"
#include "engine/nav/NavMeshSurface.h"

using namespace engine;

namespace {

// The only transition goes from Idle to Walk when speed is above 0.1. None leads back, so an
// animator that has once entered Walk keeps looping it and passes the Step event at 0.5.
const char* kLoop = R"({"parameters": [{"name": "speed", "type": "float"}],
  "layers": [{"states": [{"name": "Idle", "length": 1, "loop": true},
                         {"name": "Walk", "length": 0.8, "loop": true, "events": [{"time": 0.5, "function": "Step"}]}],
              "transitions": [{"from": "Idle", "to": "Walk", "conditions": [{"parameter": "speed", "mode": "greater", "threshold": 0.1}]}]}]})";

// Walks between two corners of the farm for ever.
class Pacer : public Component {
  public:
    Vector3 a, b;
    bool toB = true;
    void Awake() override {
        // Walk's event needs a receiver of this name. The empty body leaves the dispatch itself as
        // the cost.
        RegisterMethod("Step", [] {});
    }
    void Update() override {
        auto* agent = GetComponent<NavMeshAgent>();
        // The target flips only when the agent has no path, but the destination is set every
        // frame, mostly to the same point. If the first Update finds no path, toB turns false and
        // the walk begins with a.
        if (!agent->hasPath()) toB = !toB;
        agent->SetDestination(toB ? b : a);
        GetComponent<Animator>()->SetFloat("speed", agent->velocity().magnitude());
    }
};

void BM_FarmFrameWithAgentsAndAnimators(benchmark::State& state) {
    Debug::SetEnabled(false);
    World world;
    world.RegisterScene(0, "Farm", [](World& w) {
        w.CreateGameObject("Ground")->AddComponent<NavMeshSurface>()->size = {120, 120};
        for (int i = 0; i < 40; ++i) {
            auto* box = w.CreateGameObject("Barn");
            // Integer division makes a grid of 8 columns and 5 rows: i = 13 is column 5, row 1, so
            // x = 15 and z = -30.
            box->transform().set_position({-50.0f + (i % 8) * 13, 1, -50.0f + (i / 8) * 20});
            box->AddComponent<NavMeshObstacleBox>()->size = {4, 2, 6};
        }
        auto controller = AnimatorController::FromJson(kLoop);
        for (int i = 0; i < static_cast<int>(30); ++i) {
            auto* go = w.CreateGameObject("Animal");
            go->transform().set_position({-55.0f + 3 * i, 0, -55});
            go->AddComponent<NavMeshAgent>();
            go->AddComponent<Animator>(controller);
            auto* p = go->AddComponent<Pacer>();
            // a is the spawn point and b mirrors it through the origin: i = 10 walks between (-25,
            // -55) and (25, 55), so the routes cross among the barns.
            p->a = {-55.0f + 3 * i, 0, -55};
            p->b = {55.0f - 3 * i, 0, 55};
        }
        // Machines have no agent or Pacer to set speed, so Walk is started directly.
        for (int i = 0; i < 50; ++i)
            w.CreateGameObject("Machine")->AddComponent<Animator>(controller)->Play("Walk");
    });
    world.System<NavMesh>();
    world.LoadSceneImmediate(0);
    // Ten untimed frames keep the start-up work out of the measured loop.
    world.StepFrames(10, 1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
}
BENCHMARK(BM_FarmFrameWithAgentsAndAnimators);

}  // namespace

BENCHMARK_MAIN();
