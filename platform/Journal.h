#pragma once
// A JSON-lines journal of what the game asked of a simulated service and what it answered.
// Lines pass through the log sink's redaction, so a secret that slipped in shows as a fingerprint;
// callers still never put secrets or request bodies in an entry.
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

class Journal {
  public:
    // path: the journal file (created owner-only on first write); empty: journalling off.
    explicit Journal(std::filesystem::path path = {}) : path_(std::move(path)) {}
    void SetPath(std::filesystem::path path);
    const std::filesystem::path& path() const { return path_; }
    // Appends one line; "t" (UTC ticks of the given clock value) is added by the caller.
    void Append(const nlohmann::ordered_json& entry);

  private:
    std::filesystem::path path_;
    std::mutex mutex_;
};

}  // namespace platform
