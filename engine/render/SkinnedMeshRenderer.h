#pragma once
// A mesh renderer whose mesh can be deformed by blend shapes: each shape has a weight from 0
// (no effect) to 100 (fully applied). Headless, the weights are state the game sets and reads.
#include <vector>

#include "engine/render/MeshRenderer.h"

namespace engine {

class SkinnedMeshRenderer : public MeshRenderer {
  public:
    // A shape not set yet reads 0; a negative index reads 0 and sets nothing.
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

  private:
    std::vector<float> weights_;
};

}  // namespace engine
