/*
 * Finds the main camera by searching the current world afresh on each call; no result is cached
 * here.
 */
#include "engine/render/Camera.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Camera* Camera::main() {
    World* w = World::current();
    if (!w) return nullptr;
    for (Camera* c : w->FindObjectsOfType<Camera>()) {
        if (c->enabled() && c->gameObject().CompareTag("MainCamera")) return c;
    }
    return nullptr;
}

}  // namespace engine
