#pragma once
// What the fuzz targets share: an in-memory device store, and the input's first byte choosing
// which of a list of keys (or kinds of answer) the rest of the input is given as.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <unistd.h>

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"

namespace fuzz {

// A fresh memory store installed as the device's preferences; no log reaches the console, and
// whatever the game would write to its folders goes under a folder of this process's own
// (scripts/fuzz gives each run one in TMPDIR).
inline void FreshPrefs() {
    static const bool configured = [] {
        engine::AppPaths::Configure((std::filesystem::temp_directory_path() /
                                     ("brimvale-fuzz-" + std::to_string(::getpid())))
                                        .string());
        engine::AppPaths::EnsureExist();
        return true;
    }();
    (void)configured;
    engine::Debug::SetConsole(false);
    engine::PlayerPrefs::Use(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
}

struct Choice {
    size_t index = 0;
    std::string text;
};

// The first byte picks one of `count` (modulo), the rest is the text. Empty input: index 0, "".
inline Choice Choose(const uint8_t* data, size_t size, size_t count) {
    Choice c;
    if (size == 0 || count == 0) return c;
    c.index = data[0] % count;
    c.text.assign(reinterpret_cast<const char*>(data) + 1, size - 1);
    return c;
}

}  // namespace fuzz
