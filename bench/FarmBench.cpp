// The farm's frame, launch, save-write and game-hour figures, printed as one JSON object
// (scripts/bench makes the table). Times are wall clock on this machine: compare them within
// one run, or against bench/baseline.json from the same machine.
//   FarmBench [--frames N] [--skip-hour]   every figure
//   FarmBench --launch DIR                 one launch into DIR: ms to the farm's first frames
//   FarmBench --hour DIR                   one game hour headless into DIR: seconds
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CachedDataSets.h"
#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "app/ScaledFarm.h"
#include "core/FarmLayout.h"
#include "core/GameSavedDataManager.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5));
    return v[i];
}

struct TempDir {
    fs::path path;
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "brimvale-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) path = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path.empty()) fs::remove_all(path, ec);
    }
};

// The farm as a player past the tutorial finds it, played for a game minute so that animals
// walk and customers queue.
struct FarmWorld {
    engine::World world;
    explicit FarmWorld(int copies) {
        app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata");
        app::ScaledFarm::Register(world, copies);
        engine::GameObject* holder = world.CreateGameObject("SaveManager");
        auto* save = holder->AddComponent<GameSavedDataManager>();
        world.DontDestroyOnLoad(holder);
        save->set_DailyDay(engine::DateTime::UtcNow().ToBinaryText());
        save->set_TutorialsPlayedCount(8);
        save->set_tutorialCompleted(1);
        save->set_coin(100);
        save->set_gem(5);
        world.LoadSceneImmediate(1);
        world.StepSeconds(60, 1.0 / 60);
    }
};

void FrameFigures(int copies, int frames, std::vector<std::pair<std::string, double>>& out) {
    engine::PlayerPrefs::Use(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
    FarmWorld farm(copies);
    std::vector<double> us;
    us.reserve(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i) {
        const auto t = Clock::now();
        farm.world.Step(1.0 / 60);
        us.push_back(Micros(Clock::now() - t));
    }
    out.emplace_back(fmt::format("frame_n{}_objects", copies), static_cast<double>(farm.world.objects().size()));
    out.emplace_back(fmt::format("frame_n{}_median_us", copies), Percentile(us, 0.5));
    out.emplace_back(fmt::format("frame_n{}_p99_us", copies), Percentile(us, 0.99));
    engine::PlayerPrefs::Use(nullptr);
}

// Save-record writes into a store file, one a frame of the farm: the longest frame.
void SaveFigures(int writes, std::vector<std::pair<std::string, double>>& out) {
    TempDir dir;
    engine::PlayerPrefs::Use(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::Open(dir.path / "prefs.db")));
    {
        FarmWorld farm(1);
        std::vector<double> frame_us, write_us;
        std::string record(2000, 'r');
        for (int i = 0; i < writes; ++i) {
            const auto t = Clock::now();
            farm.world.Step(1.0 / 60);
            record[static_cast<size_t>(i) % record.size()] = static_cast<char>('a' + i % 26);
            const auto w = Clock::now();
            engine::PlayerPrefs::SetString(fmt::format("bench_record_{}", i % 40), record);
            const auto end = Clock::now();
            write_us.push_back(Micros(end - w));
            frame_us.push_back(Micros(end - t));
        }
        out.emplace_back("save_write_p50_us", Percentile(write_us, 0.5));
        out.emplace_back("save_write_max_us", Percentile(write_us, 1.0));
        out.emplace_back("save_longest_frame_ms", Percentile(frame_us, 1.0) / 1000);
        // A loaded machine preempts in whole scheduler ticks: the count tells a stall from a tick.
        auto over = [](const std::vector<double>& v) {
            return static_cast<double>(std::count_if(v.begin(), v.end(), [](double u) { return u > 2000; }));
        };
        out.emplace_back("save_frames_over_2ms", over(frame_us));
        // The same number of frames of plain arithmetic as long as the median frame, with no store
        // and no farm: what the machine's own preemption alone gives.
        const double median = Percentile(frame_us, 0.5);
        std::vector<double> control;
        volatile double sink = 0;
        for (int i = 0; i < writes; ++i) {
            const auto t = Clock::now();
            while (Micros(Clock::now() - t) < median) sink = sink + 1;
            control.push_back(Micros(Clock::now() - t));
        }
        out.emplace_back("control_frames_over_2ms", over(control));
    }
    engine::PlayerPrefs::Use(nullptr);
}

// Runs this program again with args; its last output line as a number.
double Child(const std::string& args) {
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    FILE* p = ::popen((self + " " + args).c_str(), "r");
    if (!p) return -1;
    std::string text;
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) text = buf;
    if (::pclose(p) != 0) return -1;
    return std::atof(text.c_str());
}

// A farm start into dir, ended after the farm's second frame (where its mesh is ready).
int LaunchOnce(const std::string& dir) {
    const auto start = Clock::now();
    app::RunOptions options;
    options.dataDir = dir;
    options.scene = "farm";
    options.seconds = 60;
    app::FrameHooks hooks;
    double ms = -1;
    hooks.beforeFrame = [&](engine::World& world) {
        if (world.frameCount() < 2) return true;
        ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return false;
    };
    std::ostringstream sink;
    app::RunHeadless(options, sink, &hooks);
    std::cout << ms << "\n";
    return ms < 0 ? 1 : 0;
}

int HourOnce(const std::string& dir) {
    app::RunOptions options;
    options.dataDir = dir;
    options.scene = "farm";
    options.seconds = 3600;
    std::ostringstream sink;
    const auto start = Clock::now();
    const int rc = app::RunHeadless(options, sink);
    std::cout << std::chrono::duration<double>(Clock::now() - start).count() << "\n";
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    engine::Debug::SetEnabled(false);
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--launch") return LaunchOnce(args[1]);
    if (args.size() == 2 && args[0] == "--hour") return HourOnce(args[1]);
    int frames = 10000;
    bool hour = true;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--frames" && i + 1 < args.size()) frames = std::max(1, std::atoi(args[++i].c_str()));
        else if (args[i] == "--skip-hour") hour = false;
        else {
            std::cerr << "usage: FarmBench [--frames N] [--skip-hour] | --launch DIR | --hour DIR\n";
            return 2;
        }
    }
    std::vector<std::pair<std::string, double>> figures;
    // Wall-clock figures on a busy machine carry its load: it is kept with them.
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    figures.emplace_back("machine_load_1min", load);
    FrameFigures(1, frames, figures);
    FrameFigures(5, frames, figures);
    {
        TempDir dir;
        figures.emplace_back("launch_cold_ms", Child("--launch " + dir.path.string()));
        // The second launch into the same folders finds the first one's mesh tiles.
        std::vector<double> cached;
        for (int i = 0; i < 3; ++i) cached.push_back(Child("--launch " + dir.path.string()));
        figures.emplace_back("launch_cached_ms", Percentile(cached, 0.5));
    }
    SaveFigures(frames, figures);
    if (hour) {
        TempDir dir;
        figures.emplace_back("game_hour_s", Child("--hour " + dir.path.string()));
    }
    std::cout << "{";
    for (size_t i = 0; i < figures.size(); ++i)
        std::cout << (i ? ", " : "") << fmt::format("\"{}\": {:.3f}", figures[i].first, figures[i].second);
    std::cout << "}\n";
    return 0;
}
