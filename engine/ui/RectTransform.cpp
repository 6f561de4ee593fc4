/*
 * Turns anchors, pivot and offsets into sizes and screen positions. Nothing is cached: size() and
 * LocalToScreen climb the parents on each call, so a change to a parent shows in the next call on
 * a child. A root with a Canvas measures the Screen divided by the canvas scale, and LocalToScreen
 * multiplies that scale back in at the root.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

bool IsRoot(const RectTransform& r) {
    return r.parentRect() == nullptr;
}

float RootScale(const RectTransform& r) {
    // The lower limit keeps size() from dividing by zero when the scale factor is 0.
    if (auto* c = r.GetComponent<Canvas>()) return std::max(1e-6f, c->scaleFactor());
    return 1.0f;
}

}  // namespace

Vector2 RectTransform::offsetMin() const {
    return anchoredPosition - Mul(sizeDelta, pivot);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition + Mul(sizeDelta, Vector2::one() - pivot);
}

void RectTransform::set_offsetMin(Vector2 v) {
    Vector2 d = v - offsetMin();
    sizeDelta -= d;
    // Moves the pivot by just enough to leave offsetMax where it was. With pivot 0.5 and d = 10,
    // the size shrinks by 10 and the pivot moves by 5.
    anchoredPosition += Mul(d, Vector2::one() - pivot);
}

void RectTransform::set_offsetMax(Vector2 v) {
    Vector2 d = v - offsetMax();
    sizeDelta += d;
    anchoredPosition += Mul(d, pivot);
}

RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::size() const {
    if (IsRoot(*this) && GetComponent<Canvas>()) {
        const Screen& s = Screen::Get();
        float k = RootScale(*this);
        return {static_cast<float>(s.width()) / k, static_cast<float>(s.height()) / k};
    }
    Vector2 parent = parentRect() ? parentRect()->size() : Vector2{};
    // A parent 400 wide, anchors from 0 to 1 and a sizeDelta.x of -20 give a width of 380.
    return Mul(parent, anchorMax - anchorMin) + sizeDelta;
}

Rect RectTransform::rect() const {
    Vector2 s = size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float value) {
    Vector2 parent = parentRect() ? parentRect()->size() : Vector2{};
    // Solves size() for sizeDelta: a value of 300 under a parent 400 wide, with anchors from 0 to
    // 1, stores -100.
    if (axis == 0)
        sizeDelta.x = value - parent.x * (anchorMax.x - anchorMin.x);
    else
        sizeDelta.y = value - parent.y * (anchorMax.y - anchorMin.y);
}

void RectTransform::SetAnchorsToPoint(Vector2 anchor) {
    // Size and pivot position are read before the anchors change, as both depend on them. In a
    // parent 200 wide, a stretched child with sizeDelta.x -20 and a centred pivot, moved to anchor
    // 0, ends with width 180 and anchoredPosition.x 100.
    Vector2 s = size();
    RectTransform* parent = parentRect();
    Vector2 ps = parent ? parent->size() : Vector2{};
    // Pivot position in the parent's lower-left frame stays where it is.
    Vector2 pivotAnchor = anchorMin + Mul(anchorMax - anchorMin, pivot);
    Vector2 pivotPos = Mul(ps, pivotAnchor) + anchoredPosition;
    anchorMin = anchorMax = anchor;
    anchoredPosition = pivotPos - Mul(ps, anchor);
    sizeDelta = s;
}

Vector2 RectTransform::LocalToScreen(Vector2 local) const {
    Vector3 ls = transform().localScale();
    // The scale works about the pivot; rotation is not taken into account.
    Vector2 scaled{local.x * ls.x, local.y * ls.y};
    RectTransform* parent = parentRect();
    if (!parent) {
        // The root covers the screen: its lower-left corner is the screen's.
        float k = RootScale(*this);
        return (Mul(size(), pivot) + scaled) * k;
    }
    Rect pr = parent->rect();
    Vector2 pivotAnchor = anchorMin + Mul(anchorMax - anchorMin, pivot);
    Vector2 inParent{pr.x + pr.width * pivotAnchor.x + anchoredPosition.x,
                     pr.y + pr.height * pivotAnchor.y + anchoredPosition.y};
    return parent->LocalToScreen(inParent + scaled);
}

std::array<Vector2, 4> RectTransform::GetScreenCorners() const {
    Rect r = rect();
    return {LocalToScreen({r.xMin(), r.yMin()}), LocalToScreen({r.xMin(), r.yMax()}),
            LocalToScreen({r.xMax(), r.yMax()}), LocalToScreen({r.xMax(), r.yMin()})};
}

Rect RectTransform::screenRect() const {
    auto c = GetScreenCorners();
    // A negative scale swaps corners, so the extremes are sought among all four.
    float x0 = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), x1 = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float y0 = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), y1 = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
