#pragma once
// The rectangle of an interface object, in canvas units, relative to its parent's rectangle.
// It sits beside the object's Transform, which supplies the local scale. The object's parent
// must carry a RectTransform too (or be the canvas root).
//
// anchorMin/anchorMax: fractions of the parent rectangle; pivot: fraction of this rectangle;
// anchoredPosition: the pivot's offset from the anchor point; sizeDelta: the size beyond the
// anchors' span (the size itself when both anchors meet).
#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/Rect.h"

namespace engine {

class RectTransform : public Component {
  public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

    // Edges relative to the anchors: lower-left and upper-right.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void set_offsetMin(Vector2 v);
    void set_offsetMax(Vector2 v);

    // The rectangle in its own space: the pivot at the origin.
    Rect rect() const;
    Vector2 size() const;
    float width() const { return size().x; }
    float height() const { return size().y; }
    // Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Puts both anchors at a point and keeps the current size and on-screen place of the pivot.
    void SetAnchorsToPoint(Vector2 anchor);

    // The parent's RectTransform; nullptr at the canvas root.
    RectTransform* parentRect() const;
    // A point of this rectangle (relative to the pivot) in screen pixels, for a canvas drawn
    // straight onto the screen (no camera); y grows upwards.
    Vector2 LocalToScreen(Vector2 local) const;
    // Screen corners: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector2, 4> GetScreenCorners() const;
    Rect screenRect() const;
};

}  // namespace engine
