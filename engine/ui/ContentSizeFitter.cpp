/*
 * Asks the layout group for its preferred size and writes it to the rectangle on each axis set to
 * fit.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout() {
    auto* rt = GetComponent<RectTransform>();
    auto* group = GetComponent<LayoutGroup>();
    if (!rt || !group) {
        Debug::LogWarningf("ContentSizeFitter: {} needs a RectTransform and a layout group",
                           gameObject().name);
        return;
    }
    // Both lengths are read before either is written, so setting the width cannot change the
    // height used below.
    Vector2 s = group->preferredSize();
    if (horizontalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(0, s.x);
    if (verticalFit == FitMode::PreferredSize) rt->SetSizeWithCurrentAnchors(1, s.y);
}

}  // namespace engine
