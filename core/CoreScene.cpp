/*
 * Creates the ground and the hub object at their layout points, then hands the hub to two further
 * builders.
 */
#include "core/CoreScene.h"

#include "core/CoreXpScene.h"
#include "core/CoreZonesScene.h"
#include "core/GameManager.h"
#include "engine/GameObject.h"

GameManager* BuildCoreScene(engine::World& world, const FarmLayout& layout) {
    engine::GameObject* ground = world.CreateGameObject("Ground");
    layout.Place(*ground, "ground");

    engine::GameObject* hubObject = world.CreateGameObject("GameManager");
    layout.Place(*hubObject, "hub");
    GameManager* hub = hubObject->AddComponent<GameManager>();
    // Both builders take the hub by reference, so it must exist before they run.
    BuildCoreXpScene(world, *hub);
    BuildCoreZonesScene(world, layout, *hub);
    return hub;
}
