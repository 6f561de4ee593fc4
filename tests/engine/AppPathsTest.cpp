// Where the game reads its own data from when started in a folder that holds a "data" folder.
#include <gtest/gtest.h>

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/AppPaths.h"

namespace {

namespace fs = std::filesystem;

class AppPathsTest : public testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/brimvale-paths-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        before = fs::current_path();
        // A source folder named in the environment is set aside, so that it has no say in the
        // result, and is put back in TearDown.
        if (const char* src = std::getenv("BRIMVALE_SOURCE_DIR")) source = src;
        unsetenv("BRIMVALE_SOURCE_DIR");
        fs::current_path(root);
        fs::create_directories(root / "data");
    }
    void TearDown() override {
        // The process has to leave the temporary folder before it is removed below.
        fs::current_path(before);
        if (source) setenv("BRIMVALE_SOURCE_DIR", source->c_str(), 1);
        // The configuration is static, so it is set again without the deleted test folder for the
        // tests that follow.
        engine::AppPaths::Configure();
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    fs::path root, before;
    std::optional<std::string> source;
};

TEST_F(AppPathsTest, AFolderNamedDataIsTheGamesUnlessThePlayersFilesLiveThere) {
    // The three refused folders are the parent of "data", "data" itself and a folder inside it;
    // only "elsewhere" is apart from it.
    const struct {
        const char* dataDir;  // --data-dir, relative to the working folder
        bool taken;
    } cases[] = {{"elsewhere", true}, {".", false}, {"data", false}, {"data/run1", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataDir);
        engine::AppPaths::Configure((root / c.dataDir).string());
        ASSERT_TRUE(engine::AppPaths::EnsureExist());
        const fs::path game = engine::AppPaths::gameDataDir();
        // The expected path is relative, which works because SetUp made root the working folder.
        EXPECT_EQ(game == fs::path("data"), c.taken) << game;
    }
}

}  // namespace
