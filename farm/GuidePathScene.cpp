/*
 * Creates the guide line object and the waypoint nodes, and gives the visualizer the player, the
 * nodes and its smoothness. The hub must already know the player when this runs. Otherwise an
 * error is logged, the visualizer keeps an empty player reference, and its DrawPath returns
 * without drawing.
 */
#include "farm/GuidePathScene.h"

#include <cstdio>
#include <string>

#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "farm/NodePathVisualizer.h"
#include "farm/NodeT.h"
#include "farm/PathNodeAutoConnector.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

namespace {

std::string WaypointName(int i) {
    char name[24];  // room for any int
    // Pads to two digits: 7 gives "Waypoint07", 12 gives "Waypoint12" and 100 gives "Waypoint100".
    std::snprintf(name, sizeof name, "Waypoint%02d", i);
    return name;
}

}  // namespace

void BuildGuidePath(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::GameObject* guide = world.CreateGameObject("GuidePath");
    auto* line = guide->AddComponent<engine::LineRenderer>();
    line->startWidth = line->endWidth = 0.3f;
    line->materialId = "guideLine";
    auto* visualizer = guide->AddComponent<NodePathVisualizer>();
    visualizer->smoothness = 10;
    if (PlayerController* player = hub.playerController.get())
        visualizer->player = &player->transform();
    else
        engine::Debug::LogError("Guide path: no player to draw the line from");

    engine::GameObject* root = world.CreateGameObject("Waypoints");
    // The first missing number ends the loop, so a layout with 00, 01 and 03 yields two waypoints.
    // Numbers must run on without gaps.
    for (int i = 0; layout.Has(WaypointName(i)); ++i) {
        engine::GameObject* node = world.CreateGameObject(WaypointName(i), &root->transform());
        layout.Place(*node, WaypointName(i));
        visualizer->allNodes.emplace_back(node->AddComponent<NodeT>());
    }
    auto* connector = root->AddComponent<PathNodeAutoConnector>();
    connector->connectionRadius = 10;
    connector->nodePathVisualizer = visualizer;
}
