/*
 * Fills the waypoints' neighbour lists by comparing every node with every other one, at start or
 * on request.
 */
#include "farm/PathNodeAutoConnector.h"

#include <algorithm>

#include "farm/NodePathVisualizer.h"
#include "farm/NodeT.h"

void PathNodeAutoConnector::Start() {
    if (connectOnStart) ConnectAllNodes();
}

void PathNodeAutoConnector::ConnectAllNodes() {
    NodePathVisualizer* v = nodePathVisualizer.get();
    if (!v || v->allNodes.empty()) return;
    auto has = [](const NodeT& n, const NodeT* other) {
        return std::any_of(n.neighbors.begin(), n.neighbors.end(),
                           [other](const engine::Ref<NodeT>& r) { return r.get() == other; });
    };
    // Clearing is a pass of its own: the loop below also writes to b's list, so clearing node by
    // node there would wipe links already made.
    for (const auto& ref : v->allNodes)
        if (NodeT* n = ref.get()) n->neighbors.clear();
    for (const auto& ra : v->allNodes) {
        NodeT* a = ra.get();
        if (!a) continue;
        for (const auto& rb : v->allNodes) {
            NodeT* b = rb.get();
            if (!b || a == b) continue;
            if ((a->transform().position() - b->transform().position()).magnitude() > connectionRadius)
                continue;
            // Each pair comes up in both orders, so the check prevents double entries.
            if (!has(*a, b)) a->neighbors.emplace_back(b);
            if (bidirectional && !has(*b, a)) b->neighbors.emplace_back(a);
        }
    }
}
