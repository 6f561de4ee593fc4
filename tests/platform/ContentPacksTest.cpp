// The content-pack service: a first download copies the pack at the set game-time throughput
// with rising progress; a cached pack has nothing to download; bad requests fail cleanly.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/content/ContentPacks.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::ContentPacks;

// Builds a small pack on disk for each test: 600 and 400 bytes, 1000 in all, copied at 500 bytes
// per game second, so a full download takes 2 s.
class ContentPacksTest : public testing_support::TestWorld {
  protected:
    // The process id keeps test processes running at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("brimvale-packs-" + std::to_string(::getpid()));
    ContentPacks* packs = nullptr;

    void SetUp() override {
        TestWorld::SetUp();
        fs::remove_all(dir);
        fs::create_directories(dir / "pack" / "img");
        // "Escape" points outside the pack folder and must be skipped. The temporary stream closes
        // at the end of the statement, so the file is complete before the service reads it.
        std::ofstream(dir / "pack" / "manifest.json")
            << R"({"key": "Pack", "sprites": {"A": "img/a.bin", "Escape": "../outside.bin"},)"
               R"( "textures": {"B": "img/b.bin"}})";
        std::ofstream(dir / "pack" / "img" / "a.bin") << std::string(600, 'a');
        std::ofstream(dir / "pack" / "img" / "b.bin") << std::string(400, 'b');
        packs = &w().System<ContentPacks>();
        packs->settings().packFolder = dir / "pack";
        packs->settings().cacheFolder = dir / "cache";
        packs->settings().bytesPerGameSecond = 500;
    }
    void TearDown() override {
        // The world goes first, so that the service is not left working on files that are being
        // deleted.
        TestWorld::TearDown();
        fs::remove_all(dir);
    }
    // -1 stands for no answer yet. The callback writes to a local variable, so the answer has to
    // arrive within the one frame stepped here.
    int64_t Size(const std::string& key) {
        int64_t size = -1;
        packs->GetDownloadSizeAsync(key, [&size](int64_t s) { size = s; });
        EXPECT_EQ(size, -1) << "answered inside the call";
        Frames(1);
        return size;
    }
};

TEST_F(ContentPacksTest, FirstDownloadTakesGameTimeThenTheCacheIsCurrent) {
    EXPECT_EQ(Size("Pack"), 1000);
    auto h = packs->DownloadDependenciesAsync("Pack");
    int completions = 0;
    h->Completed = [&completions](platform::DownloadHandle& d) {
        ++completions;
        EXPECT_EQ(d.Status(), platform::AsyncOperationStatus::Succeeded);
    };
    float last = 0;
    Seconds(1.0);
    // 500 of 1000 bytes after 1 s; the tolerance of 0.02 is 20 bytes, or 0.04 s of copying.
    EXPECT_NEAR(h->PercentComplete(), 0.5f, 0.02f);
    EXPECT_FALSE(fs::exists(dir / "cache" / "manifest.json")) << "the manifest goes last";
    w().set_timeScale(0);
    last = h->PercentComplete();
    Seconds(1.0);
    EXPECT_FLOAT_EQ(h->PercentComplete(), last) << "a stopped game copies nothing";
    w().set_timeScale(1);
    // Adds up to 2.1 s of game time, just over the 2 s needed; the stopped second does not count.
    Seconds(1.1);
    EXPECT_TRUE(h->IsDone());
    EXPECT_EQ(completions, 1);
    EXPECT_FLOAT_EQ(h->PercentComplete(), 1.0f);
    EXPECT_TRUE(fs::exists(dir / "cache" / "img" / "b.bin"));
    // Taken from the cache folder, "../outside.bin" would land at this path.
    EXPECT_FALSE(fs::exists(dir / "outside.bin"));
    EXPECT_EQ(Size("Pack"), 0);

    // A changed file is fetched again.
    std::ofstream(dir / "pack" / "img" / "b.bin") << std::string(450, 'b');
    // Only the changed file counts: 450 bytes, without the 600 of the untouched one.
    EXPECT_EQ(Size("Pack"), 450);
}

TEST_F(ContentPacksTest, UnknownKeysAndEntriesFailWithoutCrashing) {
    EXPECT_EQ(Size("Other"), 0);
    EXPECT_TRUE(Logged("Content pack has no key Other"));
    auto h = packs->DownloadDependenciesAsync("Other");
    bool failed = false;
    // The handler is attached after the request, so even an immediate failure has to be reported
    // in a later frame.
    h->Completed = [&failed](platform::DownloadHandle& d) {
        failed = d.Status() == platform::AsyncOperationStatus::Failed;
    };
    Frames(1);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Logged("Warning") || Logged("Escape")) << "the entry leaving its pack is skipped";

    ContentPacks::LoadResult escape, texture;
    packs->LoadAssetAsync(ContentPacks::AssetKind::Sprite, "Escape", [&](const auto& r) { escape = r; });
    // "B" exists in the manifest but under textures, so asking for it as a sprite must fail.
    packs->LoadAssetAsync(ContentPacks::AssetKind::Sprite, "B", [&](const auto& r) { texture = r; });
    Seconds(0.1);
    EXPECT_FALSE(escape.ok);
    EXPECT_FALSE(texture.ok) << "a texture is not a sprite";

    // A released download stops and never completes.
    auto r = packs->DownloadDependenciesAsync("Pack");
    bool completed = false;
    r->Completed = [&completed](platform::DownloadHandle&) { completed = true; };
    // About 250 of the 1000 bytes are copied when the handle is released, and the 3 s that follow
    // would be ample for the rest.
    Seconds(0.5);
    r->Release();
    Seconds(3);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(r->IsDone());
}

}  // namespace
