#pragma once
// A* over the waypoints. Costs and the estimate are straight-line distances (world units). There
// is no closed set and no decrease-key: a queued waypoint keeps the priority it was queued with,
// and one already taken is queued again when a cheaper route to it turns up.
#include <vector>

#include "engine/Component.h"

class NodeT;

class NodePathFinder : public engine::Component {
  public:
    // The waypoints from start to goal (both included); empty when goal cannot be reached or a
    // node is missing. A neighbour that is no active waypoint of the scene counts as unvisited.
    static std::vector<NodeT*> FindPath(NodeT* start, NodeT* goal);
};
