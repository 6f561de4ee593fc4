#pragma once
// A sprite on a canvas. fillAmount (0..1) is the visible part of a filled image; material holds
// shader values such as "_HoleRect" (a 4-vector) and "_EdgeFade" (a float).
#include <string>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };

class Image : public Graphic {
  public:
    std::string spriteId;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    Material material;

    float fillAmount() const { return fill_; }
    void set_fillAmount(float v) { fill_ = Mathf::Clamp01(v); }
    // Sizes the rectangle to the sprite's registered pixel size; logs when none is known.
    void SetNativeSize();

    // Pixel sizes of sprites, registered by content loading.
    static void RegisterSpriteSize(const std::string& spriteId, Vector2 pixels);
    static bool SpriteSize(const std::string& spriteId, Vector2& out);

  private:
    float fill_ = 1;
};

}  // namespace engine
