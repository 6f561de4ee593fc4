/*
 * Keeps a polyline's points in one vector whose size is the position count, so the count must be
 * set before single points are written.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Debug.h"

namespace engine {

void LineRenderer::set_positionCount(int n) {
    // Without the clamp, a negative count cast to size_t would ask for an enormous vector.
    points_.resize(n < 0 ? 0 : static_cast<size_t>(n));
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorf("LineRenderer: position {} out of range (count {})", index, positionCount());
        return;
    }
    points_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogErrorf("LineRenderer: position {} out of range (count {})", index, positionCount());
        return {};
    }
    return points_[static_cast<size_t>(index)];
}

}  // namespace engine
