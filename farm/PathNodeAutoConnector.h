#pragma once
// Links every pair of the visualizer's waypoints that lie within connectionRadius of each other
// (by distance alone: the scene puts its waypoints where any two that close see each other).
#include "engine/Component.h"
#include "engine/Object.h"

class NodePathVisualizer;

class PathNodeAutoConnector : public engine::Component {
  public:
    float connectionRadius = 10;  // world units
    bool connectOnStart = true;
    bool bidirectional = true;
    engine::Ref<NodePathVisualizer> nodePathVisualizer;

    void Start() override;
    // Rebuilds the neighbour lists of the visualizer's waypoints.
    void ConnectAllNodes();
};
