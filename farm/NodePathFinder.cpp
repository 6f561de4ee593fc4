/*
 * Searches the waypoint graph with A*. Here g is the best known cost from the start, f adds the
 * straight-line estimate to the goal, and cameFrom records the step before each waypoint. All of
 * it is local to the call, so searches do not affect each other.
 */
#include "farm/NodePathFinder.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/NodePriorityQueue.h"
#include "farm/NodeT.h"

namespace {

constexpr float kUnvisited = std::numeric_limits<float>::max();

float Distance(const NodeT& a, const NodeT& b) {
    return (a.transform().position() - b.transform().position()).magnitude();
}

float Score(const std::unordered_map<const NodeT*, float>& scores, const NodeT* n) {
    // Looks up with find because operator[] would insert a 0, making an unlisted waypoint seem
    // already reached at no cost.
    auto it = scores.find(n);
    return it == scores.end() ? kUnvisited : it->second;
}

}  // namespace

std::vector<NodeT*> NodePathFinder::FindPath(NodeT* start, NodeT* goal) {
    if (!start || !goal) return {};
    std::unordered_map<const NodeT*, float> g, f;
    for (NodeT* n : start->gameObject().world().FindObjectsOfType<NodeT>()) {
        g[n] = kUnvisited;
        f[n] = kUnvisited;
    }
    g[start] = 0;
    f[start] = Distance(*start, *goal);
    std::unordered_map<const NodeT*, NodeT*> cameFrom;

    NodePriorityQueue<NodeT*> open;
    open.Enqueue(start, f[start]);
    while (open.Count() > 0) {
        NodeT* current = open.Dequeue();
        if (current == goal) {
            std::vector<NodeT*> path{goal};
            // Walks back from the goal. The start has no entry, as nothing can undercut its cost
            // of 0, so the walk ends there; when start is the goal the path is that one waypoint.
            for (auto it = cameFrom.find(goal); it != cameFrom.end(); it = cameFrom.find(it->second))
                path.push_back(it->second);
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (const auto& ref : current->neighbors) {
            NodeT* n = ref.get();
            if (!n) continue;
            const float tentative = g[current] + Distance(*current, *n);
            // Equal costs are refused too, which keeps loops out. With A as start and B 5 away,
            // going back to A would cost 10, which is not below 0.
            if (tentative >= Score(g, n)) continue;
            cameFrom[n] = current;
            g[n] = tentative;
            f[n] = tentative + Distance(*n, *goal);
            if (!open.Contains(n)) open.Enqueue(n, f[n]);
        }
    }
    return {};
}
