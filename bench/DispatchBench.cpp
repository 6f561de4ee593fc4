// The world's per-frame dispatch against the floor: a plain loop of virtual Update() calls over
// the same components. Each object also carries a component with no per-frame callback, which
// the world must not visit. Prints the ratio at the end and fails when dispatch costs more than
// twice the plain loop.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/World.h"

using namespace engine;

namespace {

constexpr int kComponents = 10000;
constexpr double kMaxRatio = 2.0;

class Spinner : public Component {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * Time::deltaTime(); }
};

class Idle : public Component {
public:
    int value = 0;
};

struct Scene {
    World world;
    std::vector<Component*> spinners;
    Scene() {
        for (int i = 0; i < kComponents; ++i) {
            GameObject* go = world.CreateGameObject("spinner");
            go->AddComponent<Idle>();
            spinners.push_back(go->AddComponent<Spinner>());
        }
        world.Step(1.0 / 60);
    }
};

void PerComponent(benchmark::State& state) {
    state.counters["per_component"] = benchmark::Counter(
        kComponents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_PlainVirtualLoop(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        for (Component* c : scene.spinners) c->Update();
    PerComponent(state);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WorldFrame(benchmark::State& state) {
    Scene scene;
    for (auto _ : state) scene.world.Step(1.0 / 60);
    PerComponent(state);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Keeps the median CPU time of each benchmark (a loaded machine stretches wall time unevenly)
// while printing as usual.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> medians;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs)
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians[r.run_name.function_name] = r.GetAdjustedCPUTime();
        ConsoleReporter::ReportRuns(runs);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    auto plain = reporter.medians.find("BM_PlainVirtualLoop");
    auto frame = reporter.medians.find("BM_WorldFrame");
    if (plain == reporter.medians.end() || frame == reporter.medians.end() || plain->second <= 0)
        return 0;  // a filter left one out: nothing to compare
    double ratio = frame->second / plain->second;
    std::printf("dispatch / plain virtual loop: %.2fx (at most %.1fx)\n", ratio, kMaxRatio);
    return ratio <= kMaxRatio ? 0 : 1;
}
