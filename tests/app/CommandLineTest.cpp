/*
 * Checks the command-line parser against a table of argument lists, then plays short headless runs
 * in a temporary folder. The parser yields either a run with its options or an exit with a code, 0
 * for information and 2 for a usage error, and writes to the two streams it is handed. The
 * headless runs share one folder and depend on their order: the first fills it, the second starts
 * again from it under a pinned clock, and the last finds its data folder closed to writing.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/World.h"

namespace {

struct Case {
    std::vector<std::string> args;
    app::ParsedCommand::Kind kind;
    int exitCode;
    // Both texts are searched for as substrings, and an empty one is found in any output, so a row
    // that leaves one empty checks nothing about that stream.
    const char* outContains;
    const char* errContains;
};

TEST(CommandLineTest, HelpVersionRunAndUsageErrors) {
    const Case cases[] = {
        {{"--help"}, app::ParsedCommand::Kind::Exit, 0, "Usage", ""},
        {{"--version"}, app::ParsedCommand::Kind::Exit, 0, "brimvale 0.", ""},
        {{"run", "--help"}, app::ParsedCommand::Kind::Exit, 0, "--seconds", ""},
        {{"run", "--seconds", "5", "--data-dir", "/tmp/x"}, app::ParsedCommand::Kind::Run, 0, "", ""},
        {{"run", "--fast", "--seconds", "1"}, app::ParsedCommand::Kind::Run, 0, "", ""},
        {{"play", "--fast"}, app::ParsedCommand::Kind::Exit, 2, "", "--fast"},
        {{}, app::ParsedCommand::Kind::Exit, 2, "", "brimvale: "},
        {{"run", "--seconds", "abc"}, app::ParsedCommand::Kind::Exit, 2, "", "--seconds"},
        {{"run", "--seconds", "-1"}, app::ParsedCommand::Kind::Exit, 2, "", "brimvale: "},
        {{"fly"}, app::ParsedCommand::Kind::Exit, 2, "", "brimvale: "},
        // Values that once ran nothing and exited 0, or used the player's own folders.
        {{"run", "--seconds", "nan"}, app::ParsedCommand::Kind::Exit, 2, "", "from 0 to 31536000"},
        {{"run", "--seconds", "1e308"}, app::ParsedCommand::Kind::Exit, 2, "", "from 0 to 31536000"},
        {{"run", "--seconds", "-1e308"}, app::ParsedCommand::Kind::Exit, 2, "", "from 0 to 31536000"},
        {{"run", "--data-dir", ""}, app::ParsedCommand::Kind::Exit, 2, "", "must not be empty"},
        {{"play", "--data-dir", ""}, app::ParsedCommand::Kind::Exit, 2, "", "must not be empty"},
        {{"run", "--script", "/dev/zero"}, app::ParsedCommand::Kind::Exit, 2, "", "not a regular file"},
        {{"run", "--script", "/"}, app::ParsedCommand::Kind::Exit, 2, "", "not a regular file"},
        {{"run", "--start-time", "yesterday"}, app::ParsedCommand::Kind::Exit, 2, "", "2025-01-01T08:00:00Z"},
        {{"run", "--start-time", "2026-03-01T10:00:00"}, app::ParsedCommand::Kind::Exit, 2, "", "UTC"},
    };
    for (const Case& c : cases) {
        // Each row gets its own streams, so a message from an earlier row cannot satisfy a later
        // one.
        std::ostringstream out, err;
        app::ParsedCommand cmd = app::ParseCommandLine(c.args, out, err);
        // The row without arguments has no first element to name, hence the substitute.
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_EQ(cmd.exitCode, c.exitCode);
        EXPECT_NE(out.str().find(c.outContains), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.errContains), std::string::npos) << err.str();
        // Written out in full, 1e308 alone takes 309 digits, so a message echoing the parsed
        // number would run long.
        EXPECT_LT(err.str().size(), 400u) << "a short message, not the number in full";
    }
    std::ostringstream out, err;
    auto cmd = app::ParseCommandLine({"run", "--seconds", "5", "--data-dir", "/tmp/x"}, out, err);
    EXPECT_DOUBLE_EQ(cmd.run.seconds, 5.0);
    EXPECT_EQ(cmd.run.dataDir, "/tmp/x");

    // The device clock starts at the device's now, or where --start-time pins it.
    const int64_t before = engine::WallClock().UtcTicks();
    cmd = app::ParseCommandLine({"play"}, out, err);
    EXPECT_GE(cmd.run.startUtcTicks, before);
    EXPECT_LE(cmd.run.startUtcTicks, engine::WallClock().UtcTicks());
    // The trailing Z is required: a time without it is among the usage errors in the table.
    cmd = app::ParseCommandLine({"run", "--start-time", "2026-03-01T10:00:00Z"}, out, err);
    EXPECT_EQ(cmd.run.startUtcTicks, engine::UtcTicksFromCivil(2026, 3, 1, 10));
}

TEST(HeadlessRunTest, PrintsAStatusLineEachGameSecondAndASummary) {
    // The process id keeps test processes running side by side out of each other's folder. The
    // removal below clears what an earlier process with the same id may have left.
    auto dir = std::filesystem::temp_directory_path() / ("brimvale-run-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RunOptions opts;
    opts.seconds = 3;
    opts.dataDir = dir.string();
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(opts, out), 0);
    std::string text = out.str();
    // At 60 frames a second, 3 seconds end at frame 180. The space after the number keeps "frame
    // 60" from matching a longer number such as 600.
    EXPECT_NE(text.find("frame 60 "), std::string::npos) << text;
    EXPECT_NE(text.find("frame 180 "), std::string::npos) << text;
    EXPECT_NE(text.find("ran 3.0 s of game time in 180 frames"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(dir / "state" / "brimvale.log"));

    // The run's device clock begins where it is told; a second run of the same folder later on.
    app::FrameHooks hooks;
    // Zero means no reading yet. The hook runs before each frame, and only the first reading is
    // kept, taken before the clock has moved on from its start.
    int64_t first = 0;
    hooks.beforeFrame = [&first](engine::World&) {
        if (first == 0) first = engine::DateTime::UtcNow().Ticks();
        return true;
    };
    opts.seconds = 0.5;
    opts.startUtcTicks = engine::UtcTicksFromCivil(2026, 12, 1, 9);
    EXPECT_EQ(app::RunHeadless(opts, out, &hooks), 0);
    EXPECT_EQ(first, opts.startUtcTicks);

    // A data folder that exists but refuses writes stops the run at once, saying so (root may
    // write anywhere, so this holds for other users only).
    if (::geteuid() != 0) {
        // Read and execute still let the folder be entered and listed, so only writing fails. The
        // folder has to exist by now, as this call throws on a missing path.
        std::filesystem::permissions(dir / "data", std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        std::ostringstream refused;
        // A plain expectation lets the test go on after a failure, so the permissions are still
        // restored below.
        EXPECT_EQ(app::RunHeadless(opts, refused), 1);
        EXPECT_NE(refused.str().find("cannot write the data folder"), std::string::npos) << refused.str();
        // Without write permission the files inside could not be deleted, and the cleanup at the
        // end would throw.
        std::filesystem::permissions(dir / "data", std::filesystem::perms::owner_all);
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
