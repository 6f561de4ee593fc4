#pragma once
// Binds one texture of the downloaded content to materials as their main texture.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Material.h"

class AssetDataTexture {
  public:
    std::string assetRef;  // the texture's name in the content pack
    // Shared with the renderers that draw them.
    std::vector<std::shared_ptr<engine::Material>> MatsForAsset;

    // Starts loading assetRef without waiting; the load that finishes last sets a material.
    void setAsset();
};
