/*
 * Measures the target rectangle on screen and passes it to the overlay's material as screen
 * fractions. This happens once per ShowArea call, so call it again after the target moves or the
 * screen size changes.
 */
#include "goals/UIHoleController.h"

#include "engine/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

void UIHoleController::ShowArea() {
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

// W and H must not be zero. For corners (100, 200) and (300, 800) on a 1000 x 2000 screen the
// result is (0.2, 0.25, 0.2, 0.3).
engine::Vector4 UIHoleController::HoleRect(engine::Vector2 lowerLeft, engine::Vector2 upperRight, float W,
                                           float H) {
    return {(lowerLeft.x + upperRight.x) / 2 / W, (lowerLeft.y + upperRight.y) / 2 / H,
            (upperRight.x - lowerLeft.x) / W, (upperRight.y - lowerLeft.y) / H};
}
