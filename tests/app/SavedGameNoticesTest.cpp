// `brimvale run` over saved files that are damaged or refused: the player is told on stderr of each
// file set aside and of content played without, the run goes on to the farm; a saved game that
// cannot be opened at all stops the run before play with its own exit code.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/HeadlessRun.h"
#include "app/LaunchWatch.h"
#include "engine/Debug.h"
#include "engine/Notice.h"

namespace {

namespace fs = std::filesystem;

class SavedGameNoticesTest : public ::testing::Test {
  protected:
    fs::path dir = fs::temp_directory_path() / ("brimvale-notices-" + std::to_string(::getpid()));
    void SetUp() override { fs::remove_all(dir); }
    void TearDown() override {
        fs::remove_all(dir);
        engine::Debug::SetEnabled(true);
    }
    // The run's stdout into out, its stderr into err.
    int Run(std::string& out, std::string& err) {
        app::RunOptions opts;
        opts.seconds = 30;
        opts.dataDir = dir.string();
        std::ostringstream o;
        ::testing::internal::CaptureStderr();
        const int rc = app::RunHeadless(opts, o);
        err = ::testing::internal::GetCapturedStderr();
        out = o.str();
        return rc;
    }
    static size_t Count(const std::string& text, const std::string& needle) {
        size_t n = 0;
        for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
        return n;
    }
};

TEST_F(SavedGameNoticesTest, EachFileSetAsideOrCachePlayedWithoutIsToldOnceAndPlayGoesOn) {
    struct Case {
        const char* name;
        fs::path file;         // written with garbage before the run
        std::string told;      // the line on stderr
        fs::path keptAs;       // where the damaged file is kept; empty when none is
    };
    const Case cases[] = {
        {"saved game", "data/prefs.db",
         "brimvale: the saved game " + (dir / "data" / "prefs.db").string() + " was damaged; it is kept as " +
             (dir / "data" / "prefs.db.damaged-1").string(),
         "data/prefs.db.damaged-1"},
        {"sign-in details", "data/secure.json",
         "brimvale: the sign-in details " + (dir / "data" / "secure.json").string() +
             " were unreadable; they are kept as " + (dir / "data" / "secure.json.damaged-1").string(),
         "data/secure.json.damaged-1"},
        {"game's database", "data/backend.db",
         "brimvale: the game's database " + (dir / "data" / "backend.db").string() + " was damaged; it is kept as ",
         {}},
        // A file where the content's cache folder belongs: the download cannot copy into it.
        {"content cache", "cache/content",
         "brimvale: the game's content could not be kept in " + (dir / "cache" / "content").string(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        fs::create_directories((dir / c.file).parent_path());
        std::ofstream(dir / c.file, std::ios::binary) << std::string(4096, '\x7f') << "not what was saved";
        std::string out, err;
        EXPECT_EQ(Run(out, err), 0) << out << err;
        EXPECT_NE(out.find("farm: play started"), std::string::npos) << out;
        EXPECT_EQ(Count(err, c.told), 1u) << err;
        EXPECT_EQ(Count(err, "brimvale: "), 1u) << "nothing else was wrong: " << err;
        EXPECT_EQ(engine::Notice::told().size(), 1u);
        if (!c.keptAs.empty()) {
            EXPECT_TRUE(fs::exists(dir / c.keptAs));
        }
    }
}

// A saved game that cannot be opened (a folder where the file belongs: no damage, nothing to set
// aside) once made the whole session run in memory and save nothing, silently.
TEST_F(SavedGameNoticesTest, ASavedGameThatCannotBeOpenedStopsTheRunBeforePlay) {
    fs::create_directories(dir / "data" / "prefs.db");
    std::string out, err;
    EXPECT_EQ(Run(out, err), app::kExitNoStore) << out << err;
    EXPECT_NE(out.find("brimvale: the saved game in " + (dir / "data").string() + " cannot be opened; the game stops"),
              std::string::npos)
        << out;
    EXPECT_EQ(out.find("launch:"), std::string::npos) << "stopped before the launch: " << out;
    EXPECT_NE(err.find("brimvale: the saved game " + (dir / "data" / "prefs.db").string() + " cannot be opened ("),
              std::string::npos)
        << err;
    EXPECT_TRUE(fs::is_directory(dir / "data" / "prefs.db")) << "nothing set aside";
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "data"), fs::directory_iterator()), 1)
        << "nothing else written";
}

}  // namespace
