#pragma once
// Binds one sprite of the downloaded content to interface images.
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/ui/Image.h"

class AssetDataUI {
  public:
    std::string assetRef;  // the sprite's name in the content pack
    std::vector<engine::Ref<engine::Image>> imagesForAsset;

    // Starts loading assetRef without waiting; on success every image still alive shows the
    // sprite, on failure they keep what they showed and the error is logged.
    void setAsset();
};
