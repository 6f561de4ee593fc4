#pragma once
// Binds one texture of the downloaded content to materials as their normal map ("_BumpMap").
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

class AssetDataTextureNormals {
  public:
    std::string assetRef;
    std::vector<std::shared_ptr<engine::Material>> MatsForAsset;

    void setAsset();
};
