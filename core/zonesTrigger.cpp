/*
 * The trigger callbacks only set a flag; Update turns it into a material each frame through Show.
 */
#include "core/zonesTrigger.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"

void zonesTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) inZone = true;
}

void zonesTrigger::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player")) inZone = false;
}

void zonesTrigger::Update() {
    Show(inZone ? colorMaterial : simpleMaterial);
}

void zonesTrigger::OnDisable() {
    // Update does not run while the component is off, so the floor is reset here.
    Show(simpleMaterial);
}

void zonesTrigger::Show(const std::shared_ptr<engine::Material>& m) {
    engine::MeshRenderer* mesh = ZoneMesh.get();
    // An unset material leaves the floor unchanged, and one already shown is not assigned again.
    if (!mesh || !m || mesh->sharedMaterial() == m) return;
    mesh->set_sharedMaterial(m);
}
