#pragma once
// Puts the downloaded content on the scene when it is created: sprites on interface images,
// textures on materials. The bindings are scene settings.
#include <vector>

#include "core/AssetDataTexture.h"
#include "core/AssetDataTextureNormals.h"
#include "core/AssetDataUI.h"
#include "engine/Component.h"

class AssetAddressableManager : public engine::Component {
  public:
    std::vector<AssetDataUI> uiAssetList;
    std::vector<AssetDataTexture> textureAssetList;
    // Held for the scene; the creation step binds only the two lists above.
    std::vector<AssetDataTextureNormals> textureAssetListNormals;

    void Awake() override;
};
