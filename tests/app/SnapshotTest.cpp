// A snapshot taken before the farm exists: nulls for what has no owner yet, never a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/HeadlessRun.h"

namespace {

namespace fs = std::filesystem;

// Runs the launcher on a three-line script whose first command is a snapshot, so the state is
// asked for before the farm scene has loaded.
TEST(SnapshotBeforeTheFarm, AScriptWhoseFirstLineIsASnapshotPrintsNullsAndEndsWell) {
    // The process id in the name keeps parallel runs apart, and remove_all clears what an earlier
    // run with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("brimvale-snapshot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the run reads it.
    std::ofstream(dir / "look.txt") << "snapshot\nwait 0.5\nsnapshot\n";
    app::RunOptions opts;
    opts.dataDir = (dir / "data").string();
    opts.script = (dir / "look.txt").string();
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(opts, out), 0) << out.str();

    std::istringstream lines(out.str());
    std::vector<nlohmann::json> snaps;
    // The output can hold other lines as well, so just those that begin with a brace are parsed.
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("{")) snaps.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(snaps.size(), 2u) << out.str();
    for (const char* key :
         {"coins", "gems", "level", "experience", "areas", "helpers", "tasksDone", "step", "task", "carried", "window",
          "player"})
        EXPECT_TRUE(snaps[0][key].is_null()) << key << ": " << snaps[0].dump();
    EXPECT_EQ(snaps[0]["time"], 0.0);
    EXPECT_TRUE(snaps[1]["player"].is_null()) << "still the launch: " << snaps[1].dump();
    fs::remove_all(dir);
}

}  // namespace
