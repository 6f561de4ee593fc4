/*
 * Does the work that layout groups share: it picks the children that take part, measures them and
 * pins each to the parent's upper-left corner. LateUpdate hands the tree to LayoutRebuilder, which
 * calls back into SetLayout of the enabled groups in it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void LayoutGroup::LateUpdate() {
    // Only the outermost group of a nest: it rebuilds the inner ones first.
    for (Transform* p = transform().parent(); p; p = p->parent()) {
        auto* g = p->gameObject().GetComponent<LayoutGroup>();
        // A disabled ancestor group does not count, so an enabled group below it still starts the
        // rebuild itself.
        if (g && g->enabled()) return;
    }
    if (auto* rt = GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* ch : transform().children()) {
        GameObject& go = ch->gameObject();
        if (go.destroyed() || !go.activeSelf()) continue;
        auto* rt = go.GetComponent<RectTransform>();
        if (!rt) continue;
        if (auto* le = go.GetComponent<LayoutElement>(); le && le->enabled() && le->ignoreLayout) continue;
        out.push_back(rt);
    }
    return out;
}

Vector2 LayoutGroup::Measure(const RectTransform& child) {
    Vector2 s = child.size();
    if (auto* le = child.GetComponent<LayoutElement>(); le && le->enabled()) {
        // Each axis is overridden on its own, and 0 is a real size.
        if (le->preferredWidth >= 0) s.x = le->preferredWidth;
        if (le->preferredHeight >= 0) s.y = le->preferredHeight;
    }
    return s;
}

void LayoutGroup::PlaceTopLeft(RectTransform& child, Vector2 topLeft, Vector2 size) {
    // topLeft: the child's upper-left corner, from the parent's upper-left corner (y down).
    child.anchorMin = child.anchorMax = Vector2{0, 1};
    child.sizeDelta = size;
    // A topLeft of (10, 20), a size of 100 x 40 and a centred pivot give (60, -40); the minus
    // turns y down into the y up of anchoredPosition.
    child.anchoredPosition = {topLeft.x + size.x * child.pivot.x,
                              -(topLeft.y + size.y * (1 - child.pivot.y))};
}

}  // namespace engine
