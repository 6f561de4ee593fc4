/*
 * Stores blend shape weights by index in a vector that grows on demand.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <cstddef>

namespace engine {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= weights_.size()) return 0;
    return weights_[static_cast<size_t>(index)];
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0) return;
    // Setting index 3 on an empty list makes four entries, with 0 to 2 at weight 0.
    if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(static_cast<size_t>(index) + 1, 0);
    weights_[static_cast<size_t>(index)] = weight;
}

}  // namespace engine
