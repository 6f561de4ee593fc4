#pragma once
// Holds the mesh that the object's mesh renderer draws, when the mesh is made in code.
#include <memory>

#include "engine/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
  public:
    std::shared_ptr<Mesh> sharedMesh;
};

}  // namespace engine
