// One frame of the core runtime: components with an Update and routines waiting on timers.
#include <benchmark/benchmark.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

class Spinner : public Component {
public:
    float angle = 0;
    // Scaling by the frame time makes this 90 units a second, or 1.5 for a frame of 1/60 s.
    void Update() override { angle += 90.0f * Time::deltaTime(); }
};

class Waiter : public Component {
public:
    int woke = 0;
    Routine Loop() {
        for (;;) {
            // One wait spans 216,000 steps of 1/60 s, so a measured frame normally finds the
            // routine still suspended and woke unchanged.
            co_await WaitSeconds(3600.0);
            ++woke;
        }
    }
    void Start() override { StartRoutine(Loop()); }
};

void BM_FrameUpdates(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < n; ++i) world.CreateGameObject("spinner")->AddComponent<Spinner>();
    // An untimed first step keeps the components' start-up work out of the loop below.
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    // Seconds per component per frame (printed with an SI prefix, e.g. 12n = 12 ns).
    state.counters["per_component"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameUpdates)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FrameWaitingRoutines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < n; ++i) world.CreateGameObject("waiter")->AddComponent<Waiter>();
    // The routines are started before timing begins, so the loop measures waiting and not their
    // creation.
    world.Step(1.0 / 60);
    for (auto _ : state) world.Step(1.0 / 60);
    // The rate is n times the iterations over the elapsed time, and kInvert turns it into seconds
    // per routine: a 5 µs frame with 1,000 routines shows 5n.
    state.counters["per_routine"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWaitingRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
