#pragma once
// The checkout the tests read shipped data from: ctest sets BRIMVALE_SOURCE_DIR; a direct run of
// a test binary falls back to the checkout it was configured from.
#include <cstdlib>
#include <filesystem>

namespace testsupport {

inline std::filesystem::path SourceDir() {
    if (const char* env = std::getenv("BRIMVALE_SOURCE_DIR"); env && *env) return env;
    return BRIMVALE_TEST_SOURCE_DIR;
}

}  // namespace testsupport
