// Content bindings: pack sprites and textures reach their images and materials; a missing entry
// leaves them as they were and says so; for one material the load that finishes last wins.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

#include "tests/support/SourceDir.h"
#include "core/AssetAddressableManager.h"
#include "engine/GameObject.h"
#include "platform/content/ContentPacks.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;

// Runs the asset manager against real content packs and checks which images and materials change.
// Each test builds its scene through BuildScene, filling the manager's lists before the scene's
// objects wake, then advances time so that the loads can answer. Everything starts out as
// "builtin", so a changed value proves a binding and an unchanged one proves that a failed load
// left things alone. The pack and cache folders are set in SetUp, before a manager exists to ask
// for anything.
class AssetAddressableManagerTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        auto& packs = w().System<platform::ContentPacks>();
        packs.settings().packFolder =
            testsupport::SourceDir() / "data" / "content";
        // One cache per process: CTest runs this file's tests side by side.
        cache = fs::temp_directory_path() / ("brimvale-assets-test-cache-" + std::to_string(::getpid()));
        packs.settings().cacheFolder = cache;
    }
    void TearDown() override {
        // The world goes first, so the cache folder is removed only after the world's own teardown
        // has run.
        TestWorld::TearDown();
        fs::remove_all(cache);
    }
    fs::path cache;
    engine::Image* NamedImage(const std::string& name, const std::string& sprite) {
        auto* image = w().CreateGameObject(name)->AddComponent<engine::Image>();
        image->spriteId = sprite;
        return image;
    }
    // Scene objects wake after their builder has set them up, as a scene's own do.
    void BuildScene(std::function<void()> build) {
        // The builder is copied into the scene callback, but what it captured by reference is not.
        // Loading at once runs it while the test's locals are still alive.
        w().RegisterScene(0, "Splash", [build](engine::World&) { build(); });
        w().LoadSceneImmediate(0);
    }
    // Sets only "_MainTex", so "_BumpMap" is absent until a normal map is bound.
    static std::shared_ptr<engine::Material> Mat(const std::string& name) {
        auto m = std::make_shared<engine::Material>(name);
        m->SetTexture("_MainTex", "builtin");
        return m;
    }
};

TEST_F(AssetAddressableManagerTest, BindsPackAssetsAndKeepsBuiltInLooksForMissingOnes) {
    engine::Image *logo = nullptr, *logo2 = nullptr, *badge = nullptr;
    auto ground = Mat("GroundMat");
    auto missingMat = Mat("RockMat");
    auto normals = Mat("NormalsMat");
    AssetAddressableManager* manager = nullptr;
    BuildScene([&] {
        logo = NamedImage("Logo", "builtin");
        logo2 = NamedImage("Logo2", "builtin");
        badge = NamedImage("BadgeImage", "builtin");
        manager = w().CreateGameObject("AssetAddressableManager")->AddComponent<AssetAddressableManager>();
        // The logo is listed under a present and a missing sprite, so the failed entry must not
        // undo the good one.
        manager->uiAssetList = {{"SplashLogo", {logo, logo2}}, {"NoSuchSprite", {badge, logo}}};
        manager->textureAssetList = {{"GroundSand", {ground}}, {"NoSuchTexture", {missingMat}}};
        manager->textureAssetListNormals = {{"GroundSandNormal", {normals}}};
    });
    Frames(1);
    EXPECT_EQ(logo->spriteId, "builtin") << "loads answer later, never inside the call";
    Seconds(0.2);

    EXPECT_EQ(logo->spriteId, "content:SplashLogo");
    EXPECT_EQ(logo2->spriteId, "content:SplashLogo");
    EXPECT_EQ(badge->spriteId, "builtin");
    EXPECT_EQ(ground->GetTexture("_MainTex"), "content:GroundSand");
    EXPECT_EQ(missingMat->GetTexture("_MainTex"), "builtin");
    // The log names the image or material that went without, not the missing key "NoSuchSprite".
    EXPECT_TRUE(Logged("Asset loading failed for asset BadgeImage"));
    EXPECT_TRUE(Logged("Asset Loading failed for asset RockMat"));
    EXPECT_FALSE(normals->HasProperty("_BumpMap")) << "the creation step binds only the first two lists";

    // The third list is bound only on request, and its entries write "_BumpMap" instead of
    // "_MainTex".
    manager->textureAssetListNormals[0].setAsset();
    Seconds(0.2);
    EXPECT_EQ(normals->GetTexture("_BumpMap"), "content:GroundSandNormal");
}

TEST_F(AssetAddressableManagerTest, TheLoadThatFinishesLastWinsAndADestroyedImageIsSkipped) {
    auto& packs = w().System<platform::ContentPacks>();
    packs.SetLoadSeconds("GroundSand", 0.5);  // first in the list, finishes last
    packs.SetLoadSeconds("FenceWood", 0.1);
    // Makes this sprite's load fail, which gives the list a failure after the entry whose image is
    // destroyed.
    packs.InjectMissing("CoinBadge");
    auto shared = Mat("SharedMat");
    engine::Image* gone = nullptr;
    BuildScene([&] {
        gone = NamedImage("Gone", "builtin");
        auto* manager =
            w().CreateGameObject("AssetAddressableManager")->AddComponent<AssetAddressableManager>();
        // Both entries write "_MainTex" of the same material, so the order of finishing, not of
        // listing, decides the final texture.
        manager->textureAssetList = {{"GroundSand", {shared}}, {"FenceWood", {shared}}};
        manager->uiAssetList = {{"SplashLogo", {gone}}, {"CoinBadge", {NamedImage("Badge", "builtin")}}};
    });
    Frames(1);
    // The image goes after the scene has woken but before its sprite is applied, so the answer
    // finds its target gone.
    engine::Destroy(&gone->gameObject());
    // At 0.2 s the 0.1 s load has answered and the 0.5 s one has not.
    Seconds(0.2);
    EXPECT_EQ(shared->GetTexture("_MainTex"), "content:FenceWood");
    // About 0.7 s in all, past the slower load, which now overwrites the earlier result.
    Seconds(0.5);
    EXPECT_EQ(shared->GetTexture("_MainTex"), "content:GroundSand");
    // The entry after the destroyed image is still handled, so skipping one target does not end
    // the work.
    EXPECT_TRUE(Logged("Asset loading failed for asset Badge"));
}

}  // namespace
