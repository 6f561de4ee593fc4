// The layers stay layers: the engine and the platform stand-ins build without the game, so
// neither may include a header of a game folder or of the executable.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/SourceDir.h"

namespace {

TEST(LayeringTest, EngineAndPlatformIncludeNothingFromTheGame) {
    const std::regex gameInclude(R"(#\s*include\s*"(core|backend|farm|animals|trade|helpers|goals|app)/)");
    for (const char* layer : {"engine", "platform"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(testsupport::SourceDir() / layer)) {
            const auto ext = entry.path().extension();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path());
            std::string line;
            int number = 0;
            while (std::getline(in, line)) {
                ++number;
                EXPECT_FALSE(std::regex_search(line, gameInclude)) << entry.path() << ":" << number << ": " << line;
            }
        }
    }
}

}  // namespace
