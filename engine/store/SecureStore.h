#pragma once
// Named credentials ("AuthTicket", "UserPassword", the sign-in custom ids) kept apart from the
// preference store.
//
// NOT ENCRYPTED AT REST on this machine (the phone build's platform store is). The protection here
// is the file's mode: one JSON file readable and writable by its owner alone (0600, fixed on open
// if it was looser), replaced atomically on every change (a temporary file in the same folder,
// written, flushed to disk, renamed over the old one), so a crash leaves the old or the new set,
// never a mix. Values are Secrets and never reach a log line; log lines name the entry only.
// Not thread-safe: use it from the main thread.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Secret.h"

namespace engine {

class PreferenceStore;

class SecureStore {
public:
    // Reads the file if there is one. An unreadable file is moved aside to "<path>.damaged-<n>"
    // (with an error log line) and the store starts empty. Never null.
    static std::unique_ptr<SecureStore> Open(const std::filesystem::path& path);
    // Values in memory only (tests).
    static std::unique_ptr<SecureStore> OpenInMemory();

    // Empty when missing.
    Secret Get(std::string_view name) const;
    bool Has(std::string_view name) const;
    // Each change is on disk before it returns; false (with an error log line, the store
    // unchanged) when the file could not be replaced.
    bool Set(std::string_view name, const Secret& value);
    bool Delete(std::string_view name);
    // Removes every value and the file.
    bool DeleteAll();

    // Get, moving an older plain copy first: when only the preference store holds text under
    // name, it is written here and then removed there. When both hold it, the plain copy is
    // removed. If the move cannot be written the plain copy stays (nothing is lost).
    Secret GetMovingFrom(PreferenceStore& plain, std::string_view name);

    // Empty for a memory store.
    const std::filesystem::path& path() const { return path_; }

private:
    SecureStore() = default;
    bool Load();
    bool Persist(const std::map<std::string, Secret, std::less<>>& values) const;

    std::filesystem::path path_;
    std::map<std::string, Secret, std::less<>> values_;
};

}  // namespace engine
