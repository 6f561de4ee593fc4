#pragma once
// The dark screen overlay with a soft-edged hole over one interface rectangle. The overlay's
// shader reads "_HoleRect" (hole centre and size as fractions of the screen) and "_EdgeFade".
// Header-only: the HUD in the core reaches it.
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

class UIHoleController : public engine::Component {
  public:
    engine::Ref<engine::RectTransform> targetRect;  // left uncovered
    engine::Ref<engine::Image> holeMaterial;        // the overlay image; its material draws the hole
    engine::Ref<engine::GameObject> canvas;
    float edgeFade = 0.03f;  // fraction of the screen

    // Cuts the hole over targetRect.
    void ShowArea() {
        if (!targetRect || !holeMaterial) {
            engine::Debug::LogError("UIHoleController.ShowArea: no target rectangle or material");
            return;
        }
        // Bottom-left, top-left, top-right, bottom-right.
        const auto corners = targetRect->GetScreenCorners();
        const engine::Screen& screen = engine::Screen::Get();
        holeMaterial->material.SetVector("_HoleRect",
                                         HoleRect(corners[0], corners[2], static_cast<float>(screen.width()),
                                                  static_cast<float>(screen.height())));
        holeMaterial->material.SetFloat("_EdgeFade", edgeFade);
    }

    // (centre x / W, centre y / H, width / W, height / H) of the screen rectangle from the
    // lower-left corner (x0, y0) to the upper-right (x2, y2), in pixels of a W x H screen.
    static engine::Vector4 HoleRect(engine::Vector2 lowerLeft, engine::Vector2 upperRight, float W, float H) {
        return {(lowerLeft.x + upperRight.x) / 2 / W, (lowerLeft.y + upperRight.y) / 2 / H,
                (upperRight.x - lowerLeft.x) / W, (upperRight.y - lowerLeft.y) / H};
    }
};
