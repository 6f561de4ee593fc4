#pragma once
// A waypoint of the guide line. Links are directed: neighbors are the waypoints reachable from
// this one.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class NodeT : public engine::Component {
  public:
    std::vector<engine::Ref<NodeT>> neighbors;
};
