#include "engine/ui/LayoutRebuilder.h"

#include "engine/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

void Rebuild(GameObject& go) {
    if (go.destroyed() || !go.activeSelf()) return;
    for (Transform* ch : go.transform().children()) Rebuild(ch->gameObject());
    // Fit to the children first, then place them inside the fitted size.
    auto* fitter = go.GetComponent<ContentSizeFitter>();
    if (fitter && fitter->enabled()) fitter->SetLayout();
    auto* group = go.GetComponent<LayoutGroup>();
    if (group && group->enabled()) group->SetLayout();
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    Rebuild(root.gameObject());
}

}  // namespace engine
