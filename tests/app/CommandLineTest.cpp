#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

namespace {

struct Case {
    std::vector<std::string> args;
    app::ParsedCommand::Kind kind;
    int exitCode;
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
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        app::ParsedCommand cmd = app::ParseCommandLine(c.args, out, err);
        SCOPED_TRACE(c.args.empty() ? "(none)" : c.args[0]);
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_EQ(cmd.exitCode, c.exitCode);
        EXPECT_NE(out.str().find(c.outContains), std::string::npos) << out.str();
        EXPECT_NE(err.str().find(c.errContains), std::string::npos) << err.str();
    }
    std::ostringstream out, err;
    auto cmd = app::ParseCommandLine({"run", "--seconds", "5", "--data-dir", "/tmp/x"}, out, err);
    EXPECT_DOUBLE_EQ(cmd.run.seconds, 5.0);
    EXPECT_EQ(cmd.run.dataDir, "/tmp/x");
}

TEST(HeadlessRunTest, PrintsAStatusLineEachGameSecondAndASummary) {
    auto dir = std::filesystem::temp_directory_path() / ("brimvale-run-test-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    app::RunOptions opts;
    opts.seconds = 3;
    opts.dataDir = dir.string();
    std::ostringstream out;
    EXPECT_EQ(app::RunHeadless(opts, out), 0);
    std::string text = out.str();
    EXPECT_NE(text.find("frame 60 "), std::string::npos) << text;
    EXPECT_NE(text.find("frame 180 "), std::string::npos) << text;
    EXPECT_NE(text.find("ran 3.0 s of game time in 180 frames"), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(dir / "state" / "brimvale.log"));
    std::filesystem::remove_all(dir);
}

}  // namespace
