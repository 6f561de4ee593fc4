/*
 * Takes a canvas's scale from the CanvasScaler beside it, and lays out on demand the root canvases
 * found in the current world.
 */
#include "engine/ui/Canvas.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (auto* s = GetComponent<CanvasScaler>()) return s->scaleFactor();
    return 1.0f;
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : World::current()->FindObjectsOfType<Canvas>()) {
        // Only root canvases: a nested one is rebuilt with its root.
        Transform* p = c->transform().parent();
        // The search starts at the parent, because one from the canvas's own object could find
        // that canvas itself.
        if (p && p->gameObject().GetComponentInParent<Canvas>()) continue;
        if (auto* rt = c->GetComponent<RectTransform>()) LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
    }
}

}  // namespace engine
