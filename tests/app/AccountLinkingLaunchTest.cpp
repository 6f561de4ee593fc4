// A new player, from an empty data folder, links the farm to a social identity by pressing
// through the settings and account windows; the next launch signs in with that identity.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"

namespace {

namespace fs = std::filesystem;

// Each Run writes a script into a temporary farm folder, plays it headless and captures what is
// printed, so one test can launch the game twice over the same saved state. The first launch has
// to finish before the second, which can know of the link only from what the first left in that
// folder. Gem totals are read from the printed snapshots, backend calls by counting lines of text
// in the journal file.
class AccountLinkingLaunchTest : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("brimvale-account-launch-" + std::to_string(::getpid()));
    void SetUp() override {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        std::ofstream(dir / "data" / "platform-settings.json")
            << R"({"social": {"latencySeconds": 0.1, "answers": [{"answer": "user", "user": "fb-fresh"}]}})";
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(const std::string& script, std::string& out) {
        // The unnamed stream closes at the end of this statement, so the whole script is on disk
        // before RunHeadless opens it.
        std::ofstream(dir / "play.txt") << script;
        app::RunOptions opts;
        opts.dataDir = dir.string();
        opts.script = (dir / "play.txt").string();
        std::ostringstream o;
        const int rc = app::RunHeadless(opts, o);
        out = o.str();
        return rc;
    }
    std::string Read(const fs::path& p) const {
        std::ifstream in(p);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static int Count(const std::string& text, const std::string& needle) {
        int n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
};

TEST_F(AccountLinkingLaunchTest, TheSocialButtonLinksTheNewFarmAndTheNextLaunchSignsInWithIt) {
    std::string out;
    ASSERT_EQ(Run("wait 20\n"
                  "snapshot\n"
                  "press GameWindow/Popup/SettingBtn\n"
                  "wait 1\n"
                  "press SettingWindow/Popup/SaveProgressBtn\n"
                  "wait 1\n"
                  "press AccountWindow/Popup/FacebookBtn\n"
                  "wait 3\n"
                  "snapshot\n",
                  out),
              0)
        << out;
    // The comma after the number keeps 5 from also matching 50 or 55.
    EXPECT_NE(out.find(R"("gems":5,)"), std::string::npos) << out;
    EXPECT_NE(out.find(R"("gems":25,)"), std::string::npos) << "twenty gems for the link\n" << out;
    EXPECT_NE(out.find(R"("window":"SettingWindow")"), std::string::npos) << out;
    const std::string journal = Read(dir / "state" / "backend-journal.jsonl");
    EXPECT_EQ(Count(journal, R"("op":"LinkSocialAccount","player")"), 1) << journal;
    // Read gives an empty string for a file it cannot open, which would count as zero too; the
    // single link found just above shows the journal was there.
    EXPECT_EQ(Count(journal, R"("op":"LoginWithSocialToken")"), 0);

    ASSERT_EQ(Run("wait 20\nsnapshot\n", out), 0) << out;
    const std::string again = Read(dir / "state" / "backend-journal.jsonl");
    // The first launch left none, so this sign-in comes from the second.
    EXPECT_EQ(Count(again, R"("op":"LoginWithSocialToken")"), 1) << again;
    EXPECT_NE(out.find(R"("gems":25,)"), std::string::npos) << "the linked farm comes back\n" << out;
}

}  // namespace
