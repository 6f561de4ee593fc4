#pragma once
// The downloadable content of the game: a pack folder (a manifest of named sprites and textures
// and their files) that is copied into the cache folder before use, at a throughput measured in
// game time, so a first download takes a few game seconds and a cached pack needs nothing.
//
//   manifest.json: {"key": "FarmContent", "sprites": {name: file}, "textures": {name: file}}
//
// A world facility (World::System<ContentPacks>()). Every answer arrives at the start of a later
// frame, never inside the call that asked. A load answers the id of the asset ("content:<name>"),
// which images take as their sprite and materials as a texture.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "platform/Journal.h"

namespace engine {
class World;
}

namespace platform {

struct ContentSettings {
    // Empty: $BRIMVALE_SOURCE_DIR/data/content, else ./data/content.
    std::filesystem::path packFolder;
    // Empty: AppPaths::cacheDir()/"content".
    std::filesystem::path cacheFolder;
    // Bytes copied per second of game time (scaled: a stopped game copies nothing).
    double bytesPerGameSecond = 8192;
    // Real-time seconds between a load request and its answer (at least one frame).
    double loadSeconds = 0.05;
};

enum class AsyncOperationStatus { None, Succeeded, Failed };

// A running download of a pack's files. Kept alive by whoever holds it; Release() ends the
// service's interest (a released handle stops moving and never completes).
class DownloadHandle {
  public:
    // 0..1 of the bytes to copy.
    float PercentComplete() const { return percent_; }
    bool IsDone() const { return done_; }
    AsyncOperationStatus Status() const { return status_; }
    // Why it failed; empty otherwise.
    const std::string& error() const { return error_; }
    bool released() const { return released_; }
    // Runs once, when the copy has finished or failed.
    std::function<void(DownloadHandle&)> Completed;
    void Release() { released_ = true; }

  private:
    friend class ContentPacks;
    std::string key_;
    std::vector<std::pair<std::string, int64_t>> files_;  // relative path, bytes
    size_t next_ = 0;
    int64_t total_ = 0;
    int64_t copied_ = 0;
    double credit_ = 0;
    float percent_ = 0;
    bool done_ = false;
    bool released_ = false;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    std::string error_;
};

class ContentPacks final : public engine::EngineSystem {
  public:
    enum class AssetKind { Sprite, Texture };
    struct LoadResult {
        bool ok = false;
        std::string id;     // "content:<name>" on success
        std::string error;  // why it failed
    };

    explicit ContentPacks(engine::World& world);
    // The current world's instance.
    static ContentPacks& Get();

    // Settings take effect for the next request.
    ContentSettings& settings() { return settings_; }
    std::filesystem::path packFolder() const;
    std::filesystem::path cacheFolder() const;

    // Reads the pack's manifest; done(true) once it is readable.
    void InitializeAsync(std::function<void(bool)> done);
    // Bytes still to copy for key: 0 when the cache is current (or key is unknown, logged).
    void GetDownloadSizeAsync(const std::string& key, std::function<void(int64_t)> done);
    // Starts copying key's files into the cache; the handle's progress follows the copy.
    std::shared_ptr<DownloadHandle> DownloadDependenciesAsync(const std::string& key);
    // Loads a named asset of the cached pack (the pack folder when not cached yet).
    void LoadAssetAsync(AssetKind kind, const std::string& name, std::function<void(const LoadResult&)> done);

    // Tests: the named asset fails to load as if its entry were missing.
    void InjectMissing(const std::string& name) { missing_.insert(name); }
    // Tests: this asset's load answers after seconds of real time instead of loadSeconds.
    void SetLoadSeconds(const std::string& name, double seconds) { load_seconds_[name] = seconds; }

    void FrameStart() override;  // moves the downloads on

  private:
    struct Manifest {
        bool ok = false;
        std::string key;
        std::map<std::string, std::string> sprites, textures;
        std::string text;  // the manifest's bytes
    };
    Manifest ReadManifest() const;
    // Pack files of the manifest that the cache lacks or holds with another size, and then the
    // manifest itself (0 bytes) when any is.
    std::vector<std::pair<std::string, int64_t>> MissingFiles(const Manifest& m) const;
    void Finish(DownloadHandle& h, bool ok, const std::string& error);

    engine::World& world_;
    ContentSettings settings_;
    std::vector<std::shared_ptr<DownloadHandle>> downloads_;
    std::set<std::string> missing_;
    std::map<std::string, double> load_seconds_;
    Journal journal_;
};

}  // namespace platform
