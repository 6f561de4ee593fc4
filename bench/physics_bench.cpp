// One frame of physics with 100 trigger zones holding 500 visitors (kinematic bodies), as on a
// full farm: the per-collider cost of the step, trigger pairs and callbacks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

using namespace engine;

namespace {

constexpr int kZones = 100;
constexpr int kPerZone = 5;
constexpr int kColliders = kZones + kZones * kPerZone;

class CountStays : public Component {
  public:
    int stays = 0;
    void OnTriggerStay(Collider&) override { ++stays; }
};

struct Farm {
    std::unique_ptr<World> world = std::make_unique<World>();
    std::vector<Transform*> visitors;
    Farm() {
        for (int z = 0; z < kZones; ++z) {
            float zx = 8.0f * static_cast<float>(z % 10), zz = 8.0f * static_cast<float>(z / 10);
            auto* zone = world->CreateGameObject("zone" + std::to_string(z));
            zone->transform().set_position({zx, 0, zz});
            auto* box = zone->AddComponent<BoxCollider>();
            box->size = {4, 2, 4};
            box->isTrigger = true;
            zone->AddComponent<CountStays>();
            for (int k = 0; k < kPerZone; ++k) {
                auto* v = world->CreateGameObject("visitor");
                v->transform().set_position({zx - 1.5f + 0.7f * static_cast<float>(k), 0, zz + 0.3f * k});
                v->AddComponent<SphereCollider>()->radius = 0.4f;
                v->AddComponent<Rigidbody>()->isKinematic = true;
                visitors.push_back(&v->transform());
            }
        }
        world->Step(0.02);
    }
};

void BM_PhysicsFrame(benchmark::State& state) {
    Debug::SetEnabled(false);
    Farm farm;
    for (auto _ : state) farm.world->Step(0.02);  // exactly one fixed step per frame
    // Seconds per collider per frame, printed with an SI prefix ("85n" = 85 ns).
    state.counters["per_collider"] = benchmark::Counter(
        kColliders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.counters["pairs"] = static_cast<double>(farm.world->System<Physics>().triggerPairCount());
}
BENCHMARK(BM_PhysicsFrame);

// The same with every visitor walking, so pairs begin and end.
void BM_PhysicsFrameMoving(benchmark::State& state) {
    Debug::SetEnabled(false);
    Farm farm;
    int frame = 0;
    for (auto _ : state) {
        float dx = (frame++ % 200 < 100) ? 0.05f : -0.05f;
        for (Transform* t : farm.visitors) t->set_position(t->position() + Vector3(dx, 0, 0));
        farm.world->Step(0.02);
    }
    // Seconds per collider per frame, printed with an SI prefix ("85n" = 85 ns).
    state.counters["per_collider"] = benchmark::Counter(
        kColliders, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PhysicsFrameMoving);

}  // namespace

BENCHMARK_MAIN();
