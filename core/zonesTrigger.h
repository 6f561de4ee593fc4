#pragma once
// Lights a zone's floor while the player stands on it: the floor shows colorMaterial while the
// player is inside and simpleMaterial otherwise, and again when the component is switched off.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
}

class zonesTrigger : public engine::Component {
  public:
    std::shared_ptr<engine::Material> simpleMaterial, colorMaterial;  // shared with the scene
    engine::Ref<engine::MeshRenderer> ZoneMesh;
    bool inZone = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Update() override;
    void OnDisable() override;

  private:
    void Show(const std::shared_ptr<engine::Material>& m);
};
