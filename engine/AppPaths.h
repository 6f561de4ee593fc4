#pragma once
// Where the game keeps its files.
//  data:  $XDG_DATA_HOME/brimvale  (the device store, the embedded backend's database)
//  state: $XDG_STATE_HOME/brimvale (logs, service journals)
//  cache: $XDG_CACHE_HOME/brimvale (content-pack copy, temporary files)
// With a root (--data-dir DIR) all three live under DIR: DIR/data, DIR/state, DIR/cache.
#include <filesystem>
#include <string>

namespace engine {

class AppPaths {
public:
    // Resolves the three folders from the environment, or under root when it is not empty.
    static void Configure(const std::string& root = {});
    // Creates the folders; false (with a log line) when one cannot be made.
    static bool EnsureExist();
    static const std::filesystem::path& dataDir();
    static const std::filesystem::path& stateDir();
    static const std::filesystem::path& cacheDir();
    // The game's own read-only data (balance tables, strings, scene layout, content pack):
    // $BRIMVALE_SOURCE_DIR/data when set, else ./data when present and not where the player's
    // own folders are (a --data-dir of ./data), else the checkout it was built from.
    static std::filesystem::path gameDataDir();
};

}  // namespace engine
