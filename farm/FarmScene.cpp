#include "farm/FarmScene.h"

#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"
#include "farm/CropSaver.h"

void BuildFarmScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    HubLinks::cropSaverManualStart = [](GameManager& h) {
        if (auto* c = h.cropSaver.get()) c->manualStart();
    };
    // Where the player character stands when the farm begins.
    engine::GameObject* start = world.CreateGameObject("PlayerStartPoint");
    layout.Place(*start, "playerStart");
    hub.cropSaver = world.CreateGameObject("CropSaver")->AddComponent<CropSaver>();
}
