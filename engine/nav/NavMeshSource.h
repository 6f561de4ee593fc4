#pragma once
// Base of the components the navigation mesh is built from (surfaces, obstacle boxes, area
// boxes). Turning one on or off, or destroying it, after a build makes the mesh rebuild before
// its next use; scene loads build once.
#include "engine/Component.h"

namespace engine {

class NavMeshSource : public Component {
  public:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
