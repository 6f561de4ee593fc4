#pragma once
// Places the children of its object. Headless this is a simple stacking from the upper-left
// corner: children are measured by their own size (or a LayoutElement), inactive children and
// ignored ones are skipped, and each placed child gets top-left anchors. Sizes in canvas units.
// Layouts are computed in LateUpdate, after the frame's changes, by the outermost group of each
// nested set (inner ones first), or at once by LayoutRebuilder / Canvas::ForceUpdateCanvases.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
};

class LayoutGroup : public Component {
  public:
    RectOffset padding;
    // Places the children now.
    virtual void SetLayout() = 0;
    // The size the children need, padding included.
    virtual Vector2 preferredSize() const = 0;
    void LateUpdate() override;

  protected:
    // Children that take part, in sibling order.
    std::vector<RectTransform*> LayoutChildren() const;
    static Vector2 Measure(const RectTransform& child);
    static void PlaceTopLeft(RectTransform& child, Vector2 topLeft, Vector2 size);
};

}  // namespace engine
