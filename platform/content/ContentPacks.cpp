/*
 * Serves sprites and textures from a local pack folder and plays out their download by copying
 * files into a cache folder at a set rate. Each request rereads the manifest, writes a journal
 * entry and answers through the world, not inside the call. A download is a shared handle that
 * waits in downloads_; FrameStart must run every frame to move it on, and Finish closes it.
 * Loading looks in the cache first and then in the pack, so it does not depend on an earlier
 * download.
 */
#include "platform/content/ContentPacks.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/json/JsonShape.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

constexpr const char* kManifest = "manifest.json";

// False means the file could not be opened, and out is then left as it was. An empty file gives
// true with empty text.
bool ReadText(const fs::path& file, std::string& out) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

// A manifest entry must stay inside its pack: no absolute paths, no "..".
bool SafeRelative(const std::string& file) {
    fs::path p(file);
    if (file.empty() || p.is_absolute() || p.has_root_name()) return false;
    // Compares whole path components, so "a..b.png" passes while "x/../y.png" is refused, even
    // though it would end up inside the pack.
    for (const fs::path& part : p)
        if (part == "..") return false;
    return true;
}

}  // namespace

ContentPacks::ContentPacks(engine::World& world)
    : world_(world), journal_(engine::AppPaths::stateDir() / "content-journal.jsonl") {}

// Needs a current world; the pointer is used without a check.
ContentPacks& ContentPacks::Get() {
    return engine::World::current()->System<ContentPacks>();
}

fs::path ContentPacks::packFolder() const {
    if (!settings_.packFolder.empty()) return settings_.packFolder;
    return engine::AppPaths::gameDataDir() / "content";
}

fs::path ContentPacks::cacheFolder() const {
    return settings_.cacheFolder.empty() ? engine::AppPaths::cacheDir() / "content" : settings_.cacheFolder;
}

// Callers must test ok before they trust the rest: it is set last, and a manifest that fails to
// parse still comes back with its text filled in.
ContentPacks::Manifest ContentPacks::ReadManifest() const {
    Manifest m;
    const fs::path file = packFolder() / kManifest;
    if (!ReadText(file, m.text)) {
        engine::Debug::LogError("Content pack manifest not found: " + file.string());
        return m;
    }
    nlohmann::json doc = engine::json_shape::ParseOutside(m.text, "content pack manifest");
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("key") || !doc["key"].is_string()) {
        engine::Debug::LogError("Content pack manifest is not valid: " + file.string());
        return m;
    }
    m.key = doc["key"].get<std::string>();
    // A missing list counts as empty and a bad entry is dropped with a warning, so one bad line
    // does not make the whole pack unusable.
    auto readList = [&](const char* member, std::map<std::string, std::string>& into) {
        auto it = doc.find(member);
        if (it == doc.end() || !it->is_object()) return;
        for (auto& [name, value] : it->items()) {
            if (!value.is_string() || !SafeRelative(value.get<std::string>())) {
                engine::Debug::LogWarning("Content pack entry " + name + " has no usable file; skipped");
                continue;
            }
            into[name] = value.get<std::string>();
        }
    };
    readList("sprites", m.sprites);
    readList("textures", m.textures);
    m.ok = true;
    return m;
}

std::vector<std::pair<std::string, int64_t>> ContentPacks::MissingFiles(const Manifest& m) const {
    std::vector<std::pair<std::string, int64_t>> out;
    // A set, so a file named by several entries is copied and counted once.
    std::set<std::string> files;
    for (const auto& [_, f] : m.sprites) files.insert(f);
    for (const auto& [_, f] : m.textures) files.insert(f);
    std::error_code ec;
    for (const std::string& f : files) {
        const auto packSize = fs::file_size(packFolder() / f, ec);
        if (ec) continue;  // reported when loaded
        const auto cached = fs::file_size(cacheFolder() / f, ec);
        // A file counts as present when its cached size equals its pack size; contents are not
        // compared. A 500-byte file with a 200-byte cached copy is listed with its full 500 bytes.
        if (ec || cached != packSize) out.emplace_back(f, static_cast<int64_t>(packSize));
    }
    // The manifest goes last, so a cache cut off mid-copy never reads as current; like a catalogue,
    // it is not counted in the bytes to download.
    if (!out.empty()) out.emplace_back(kManifest, 0);
    return out;
}

void ContentPacks::InitializeAsync(std::function<void(bool)> done) {
    const bool ok = ReadManifest().ok;
    journal_.Append({{"op", "Initialize"}, {"ok", ok}});
    world_.Post([done = std::move(done), ok] {
        if (done) done(ok);
    });
}

// Answers 0 when nothing is missing, but also for an unreadable manifest or an unknown key, so 0
// alone does not mean that the content is there.
void ContentPacks::GetDownloadSizeAsync(const std::string& key, std::function<void(int64_t)> done) {
    const Manifest m = ReadManifest();
    int64_t size = 0;
    if (!m.ok || m.key != key) {
        if (m.ok) engine::Debug::LogError("Content pack has no key " + key);
    } else {
        for (const auto& [_, bytes] : MissingFiles(m)) size += bytes;
    }
    journal_.Append({{"op", "GetDownloadSize"}, {"key", key}, {"size", size}});
    world_.Post([done = std::move(done), size] {
        if (done) done(size);
    });
}

// The caller can still set Completed on the returned handle, because Finish does not run before
// this returns. A handle refused for its key is not put in downloads_, so the posted Finish is the
// one thing that ends it.
std::shared_ptr<DownloadHandle> ContentPacks::DownloadDependenciesAsync(const std::string& key) {
    auto h = std::make_shared<DownloadHandle>();
    h->key_ = key;
    const Manifest m = ReadManifest();
    journal_.Append({{"op", "DownloadDependencies"}, {"key", key}});
    if (!m.ok || m.key != key) {
        // Failed before it began; still answered in a later frame.
        world_.Post([this, h] { Finish(*h, false, "no such content key"); });
        return h;
    }
    h->files_ = MissingFiles(m);
    for (const auto& [_, bytes] : h->files_) h->total_ += bytes;
    downloads_.push_back(h);
    return h;
}

void ContentPacks::FrameStart() {
    const double dt = world_.deltaTime();
    // Goes by index and holds its own shared pointer, because a Completed callback may start
    // another download and make the vector reallocate.
    for (size_t i = 0; i < downloads_.size(); ++i) {
        std::shared_ptr<DownloadHandle> h = downloads_[i];
        if (h->done_ || h->released_) continue;
        // Credit is the number of bytes the elapsed time has paid for. At 1000 bytes a second and
        // a 0.5 second frame, files of 300 and 400 bytes go like this: credit 500 copies the first
        // and leaves 200, and progress is (300 + 200) / 700, about 0.71. The next frame brings
        // credit to 700, which pays for the second file and the zero-byte manifest after it.
        h->credit_ += dt * settings_.bytesPerGameSecond;
        // Copy whole files once the throughput has paid for them.
        while (h->next_ < h->files_.size() && h->credit_ >= static_cast<double>(h->files_[h->next_].second)) {
            const auto& [file, bytes] = h->files_[h->next_];
            std::error_code ec;
            fs::create_directories((cacheFolder() / file).parent_path(), ec);
            fs::copy_file(packFolder() / file, cacheFolder() / file, fs::copy_options::overwrite_existing,
                          ec);
            if (ec) {
                Finish(*h, false, "copy of " + file + " failed: " + ec.message());
                break;
            }
            h->credit_ -= static_cast<double>(bytes);
            h->copied_ += bytes;
            ++h->next_;
        }
        if (h->done_) continue;
        // Capped at the size of the next file, so progress cannot run ahead of the file being
        // waited for.
        const double partial =
            h->next_ < h->files_.size() ? std::min(h->credit_, double(h->files_[h->next_].second)) : 0;
        // With nothing to copy the total is 0; this avoids the division and reports completion.
        h->percent_ = h->total_ > 0
                          ? static_cast<float>((static_cast<double>(h->copied_) + partial) / h->total_)
                          : 1.0f;
        if (h->next_ >= h->files_.size()) Finish(*h, true, {});
    }
    // Removal waits until the loop is over so that the indices stay valid. A released handle is
    // dropped here without Finish, so it gets no callback and no closing journal entry.
    std::erase_if(downloads_, [](const auto& h) { return h->done_ || h->released_; });
}

void ContentPacks::Finish(DownloadHandle& h, bool ok, const std::string& error) {
    // Makes a second call harmless, so Completed fires at most once. The state is set before the
    // callback runs, which therefore sees the final status and error.
    if (h.done_) return;
    h.done_ = true;
    h.status_ = ok ? AsyncOperationStatus::Succeeded : AsyncOperationStatus::Failed;
    h.error_ = error;
    if (ok) h.percent_ = 1.0f;
    journal_.Append({{"op", "DownloadDone"}, {"key", h.key_}, {"ok", ok}, {"error", error}});
    if (!ok) engine::Debug::LogError("Content download of " + h.key_ + " failed: " + error);
    if (h.Completed && !h.released_) h.Completed(h);
}

void ContentPacks::LoadAssetAsync(AssetKind kind, const std::string& name,
                                  std::function<void(const LoadResult&)> done) {
    LoadResult r;
    const Manifest m = ReadManifest();
    const auto& list = kind == AssetKind::Sprite ? m.sprites : m.textures;
    auto it = list.find(name);
    std::error_code ec;
    // The order matters: it is used in the later branches, which are reached only when the name
    // was found. Names in missing_ are refused even if the manifest lists them.
    if (!m.ok || it == list.end() || missing_.count(name)) {
        r.error = "no " + std::string(kind == AssetKind::Sprite ? "sprite" : "texture") + " named " + name;
    } else if (fs::exists(cacheFolder() / it->second, ec) || fs::exists(packFolder() / it->second, ec)) {
        r.ok = true;
        // The id is built from the asset's name and not its file, e.g. "content:coin" for coin,
        // wherever the file was found.
        r.id = "content:" + name;
    } else {
        r.error = "file " + it->second + " of " + name + " is missing";
    }
    journal_.Append({{"op", "LoadAsset"}, {"name", name}, {"ok", r.ok}});
    // A delay set for this one name takes precedence over the general one. Failures wait just as
    // long as successes.
    auto delay = load_seconds_.find(name);
    world_.PostAfterRealtime(delay != load_seconds_.end() ? delay->second : settings_.loadSeconds,
                             [done = std::move(done), r] {
                                 if (done) done(r);
                             });
}

}  // namespace platform
