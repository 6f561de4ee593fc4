#pragma once
// The dark screen overlay with a soft-edged hole over one interface rectangle. The overlay's
// shader reads "_HoleRect" (hole centre and size as fractions of the screen) and "_EdgeFade".
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

class UIHoleController : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> targetRect;  // left uncovered
    engine::Ref<engine::Image> holeMaterial;        // the overlay image; its material draws the hole
    engine::Ref<engine::GameObject> canvas;
    float edgeFade = 0.03f;  // fraction of the screen

    // Cuts the hole over targetRect.
    void ShowArea();

    // (centre x / W, centre y / H, width / W, height / H) of the screen rectangle from the
    // lower-left corner (x0, y0) to the upper-right (x2, y2), in pixels of a W x H screen.
    static engine::Vector4 HoleRect(engine::Vector2 lowerLeft, engine::Vector2 upperRight, float W, float H);
};
