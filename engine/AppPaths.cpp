/*
 * Resolves the player's three folders into one process-wide Paths object and finds the game's own
 * data separately. The folder getters configure from the environment on first use, so a custom
 * root has to be passed to Configure before anything relies on a path. Calling Configure again
 * replaces all three paths, and references handed out earlier then show the new values.
 */
#include "engine/AppPaths.h"

#include <cstdlib>
#include <system_error>

#include "engine/Debug.h"

namespace engine {
namespace {

struct Paths {
    std::filesystem::path data, state, cache;
    bool configured = false;
};

// A function-local static is built on first call, so it is ready even for code that runs during
// static initialisation.
Paths& paths() {
    static Paths p;
    return p;
}

std::filesystem::path FromXdg(const char* var, const char* fallbackBelowHome) {
    const char* v = std::getenv(var);
    // An empty or relative value is ignored, as the XDG rules ask. XDG_CACHE_HOME=/fast gives
    // /fast/brimvale; when it is unset, HOME=/home/p gives /home/p/.cache/brimvale.
    if (v && *v && std::filesystem::path(v).is_absolute()) return std::filesystem::path(v) / "brimvale";
    const char* home = std::getenv("HOME");
    std::filesystem::path base = home && *home ? std::filesystem::path(home) : std::filesystem::temp_directory_path();
    return base / fallbackBelowHome / "brimvale";
}

void EnsureConfigured() {
    if (!paths().configured) AppPaths::Configure();
}

// One folder is the other or lies inside it (compared once both are made absolute and clean).
bool Nested(const std::filesystem::path& a, const std::filesystem::path& b) {
    // With an error code these calls do not throw; a failure yields an empty path, which the loop
    // below counts as nested.
    std::error_code ec;
    const std::filesystem::path x = std::filesystem::weakly_canonical(a, ec);
    const std::filesystem::path y = std::filesystem::weakly_canonical(b, ec);
    auto i = x.begin(), j = y.begin();
    // Compares whole path components, not characters: /a/data and /a/data2 differ, while /a/data
    // and /a/data/state match until the shorter one ends.
    for (; i != x.end() && j != y.end(); ++i, ++j)
        if (*i != *j) return false;
    return true;
}

// The player's own folders live in (or are) dir: a run whose --data-dir is ./data.
bool HoldsPlayerFolders(const std::filesystem::path& dir) {
    EnsureConfigured();
    const Paths& p = paths();
    return Nested(dir, p.data) || Nested(dir, p.state) || Nested(dir, p.cache);
}

}  // namespace

void AppPaths::Configure(const std::string& root) {
    Paths& p = paths();
    if (!root.empty()) {
        // Made absolute now, so a later change of working directory does not move the folders.
        std::filesystem::path r = std::filesystem::absolute(root);
        p.data = r / "data";
        p.state = r / "state";
        p.cache = r / "cache";
    } else {
        p.data = FromXdg("XDG_DATA_HOME", ".local/share");
        p.state = FromXdg("XDG_STATE_HOME", ".local/state");
        p.cache = FromXdg("XDG_CACHE_HOME", ".cache");
    }
    p.configured = true;
}

bool AppPaths::EnsureExist() {
    EnsureConfigured();
    bool ok = true;
    for (const auto* dir : {&paths().data, &paths().state, &paths().cache}) {
        std::error_code ec;
        std::filesystem::create_directories(*dir, ec);
        // Carries on after a failure, so each folder that cannot be made gets its own log line.
        if (ec) {
            Debug::LogError("Could not create the folder " + dir->string() + ": " + ec.message());
            ok = false;
        }
    }
    return ok;
}

std::filesystem::path AppPaths::gameDataDir() {
    // An explicit setting wins and is not checked for existence.
    if (const char* src = std::getenv("BRIMVALE_SOURCE_DIR"); src && *src) return std::filesystem::path(src) / "data";
    std::error_code ec;
    // Not the player's folders: those hold saves, not the game's tables and layout.
    if (std::filesystem::is_directory("data", ec) && !HoldsPlayerFolders("data")) return "data";
#ifdef BRIMVALE_DEFAULT_DATA_DIR
    if (std::filesystem::is_directory(BRIMVALE_DEFAULT_DATA_DIR, ec)) return BRIMVALE_DEFAULT_DATA_DIR;
#endif
    return "data";
}

const std::filesystem::path& AppPaths::dataDir() { EnsureConfigured(); return paths().data; }
const std::filesystem::path& AppPaths::stateDir() { EnsureConfigured(); return paths().state; }
const std::filesystem::path& AppPaths::cacheDir() { EnsureConfigured(); return paths().cache; }

}  // namespace engine
