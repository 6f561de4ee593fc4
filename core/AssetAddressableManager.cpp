/*
 * Starts loads from the content packs and writes the resulting ids into images and materials when
 * they finish. Awake walks two lists once; each binding makes its own request and its callback
 * does the assigning, so list order does not settle which of two bindings wins a shared target.
 */
#include "core/AssetAddressableManager.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/content/ContentPacks.h"

namespace {

using platform::ContentPacks;

// Loaded assets stay loaded: nothing is released here.
void LoadTexture(const std::string& ref, std::vector<std::shared_ptr<engine::Material>> mats,
                 const char* prop) {
    // prop is kept as a bare pointer until the callback runs, so it must outlive the load; the
    // string literals passed below do.
    ContentPacks::Get().LoadAssetAsync(
        ContentPacks::AssetKind::Texture, ref,
        [mats = std::move(mats), prop](const ContentPacks::LoadResult& r) {
            if (!r.ok) {
                engine::Debug::LogError("Asset Loading failed for asset " +
                                        (mats.empty() || !mats[0] ? std::string() : mats[0]->name));
                return;
            }
            for (const auto& m : mats)
                if (m) m->SetTexture(prop, r.id);
        });
}

}  // namespace

void AssetDataUI::setAsset() {
    std::string first;
    // Read now, because the image may be gone by the time a failure is logged.
    if (!imagesForAsset.empty() && imagesForAsset[0]) first = imagesForAsset[0]->gameObject().name;
    ContentPacks::Get().LoadAssetAsync(
        ContentPacks::AssetKind::Sprite, assetRef,
        [images = imagesForAsset, first](const ContentPacks::LoadResult& r) {
            if (!r.ok) {
                engine::Debug::LogError("Asset loading failed for asset " + first);
                return;
            }
            for (const auto& image : images)
                if (image) image->spriteId = r.id;
        });
}

void AssetDataTexture::setAsset() {
    LoadTexture(assetRef, MatsForAsset, "_MainTex");
}

void AssetDataTextureNormals::setAsset() {
    LoadTexture(assetRef, MatsForAsset, "_BumpMap");
}

void AssetAddressableManager::Awake() {
    for (AssetDataUI& a : uiAssetList) a.setAsset();
    for (AssetDataTexture& a : textureAssetList) a.setAsset();
}
