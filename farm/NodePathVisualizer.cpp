/*
 * Works out the points of the guide line and passes them to the line renderer. DrawPath tries a
 * straight line first; failing that, it picks an entry and an exit waypoint, lets NodePathFinder
 * join them, trims the near end and smooths the rest. Start must have run, or SetLine has no
 * renderer to fill. Each call draws a single snapshot, and when no route is found the previous
 * line stays.
 */
#include "farm/NodePathVisualizer.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "farm/NodePathFinder.h"
#include "farm/NodeT.h"

namespace {

const engine::Vector3 kLineUp{0, NodePathVisualizer::kLineHeight, 0};

float Distance(engine::Vector3 a, engine::Vector3 b) {
    return (a - b).magnitude();
}

}  // namespace

void NodePathVisualizer::Start() {
    lineRenderer = GetComponent<engine::LineRenderer>();
}

void NodePathVisualizer::SetLine(const std::vector<engine::Vector3>& points) {
    engine::LineRenderer* line = lineRenderer.get();
    if (!line) return;
    line->set_positionCount(static_cast<int>(points.size()));
    line->SetPositions(points);
}

bool NodePathVisualizer::CanGoDirect(engine::Vector3 from, engine::Vector3 to) const {
    const engine::Vector3 up{0, kSightHeight, 0};
    // Turns a layer number into a bit mask: layer 3 would give 8.
    const int mask = 1 << engine::LayerMask::NameToLayer("Default");
    return !gameObject().world().System<engine::Physics>().Linecast(from + up, to + up, mask);
}

NodeT* NodePathVisualizer::StartNode(engine::Vector3 from) const {
    NodeT* best = nullptr;
    float bestCost = 0;
    for (const auto& ref : allNodes) {
        NodeT* n = ref.get();
        if (!n) continue;
        const engine::Vector3 at = n->transform().position();
        // A waypoint 3 units away is accepted even behind a wall; one 8 units away needs a clear
        // line.
        if (Distance(from, at) > kNearStart && !CanGoDirect(from, at)) continue;
        // Adding the remaining distance favours waypoints on the way. With the player at 0 and the
        // destination at 20 on one axis, a waypoint at 4 costs 4 + 16 = 20, while a nearer one at
        // -2 costs 2 + 22 = 24.
        const float cost = Distance(from, at) + Distance(at, targetDestination);
        if (!best || cost < bestCost) {
            best = n;
            bestCost = cost;
        }
    }
    return best;
}

NodeT* NodePathVisualizer::EndNode() const {
    NodeT* best = nullptr;
    float bestDistance = 0;
    for (const auto& ref : allNodes) {
        NodeT* n = ref.get();
        if (!n) continue;
        const engine::Vector3 at = n->transform().position();
        // Unlike StartNode, closeness does not excuse a blocked view here. If no waypoint sees the
        // destination the result is null and DrawPath gives up.
        if (!CanGoDirect(at, targetDestination)) continue;
        const float d = Distance(at, targetDestination);
        if (!best || d < bestDistance) {
            best = n;
            bestDistance = d;
        }
    }
    return best;
}

void NodePathVisualizer::DrawPath() {
    const engine::Transform* p = player.get();
    if (!p) return;
    const engine::Vector3 from = p->position();
    if (CanGoDirect(from, targetDestination)) {
        SetLine({from + kLineUp, targetDestination + kLineUp});
        return;
    }
    NodeT* start = StartNode(from);
    NodeT* end = EndNode();
    if (!start || !end) return;
    std::vector<NodeT*> path = NodePathFinder::FindPath(start, end);
    if (path.empty()) return;
    size_t first = 0;
    // Drops leading waypoints the player has practically reached, but keeps at least the last one.
    // Distances 1, 3 and 6 leave only the third; distances 1 and 2 leave the second.
    while (path.size() - first >= 2 && Distance(path[first]->transform().position(), from) < kTrimDistance)
        ++first;

    std::vector<engine::Vector3> points{from + kLineUp};
    for (size_t i = first; i < path.size(); ++i) points.push_back(path[i]->transform().position());
    if (CanGoDirect(points.back(), targetDestination)) points.push_back(targetDestination + kLineUp);
    SetLine(GetSmoothPath(points, smoothness));
}

std::vector<engine::Vector3> NodePathVisualizer::GetSmoothPath(const std::vector<engine::Vector3>& points,
                                                               int subdivisions) {
    std::vector<engine::Vector3> out;
    const int count = static_cast<int>(points.size());
    for (int i = 0; i + 1 < count; ++i) {
        // The curve needs a point on either side of the segment, so at the ends the outermost
        // point is used twice. For three points, the first segment uses 0, 0, 1, 2 and the second
        // 0, 1, 2, 2.
        const engine::Vector3 p0 = points[static_cast<size_t>(std::max(i - 1, 0))];
        const engine::Vector3 p1 = points[static_cast<size_t>(i)];
        const engine::Vector3 p2 = points[static_cast<size_t>(i + 1)];
        const engine::Vector3 p3 = points[static_cast<size_t>(std::min(i + 2, count - 1))];
        // Both ends are included: 10 subdivisions give t = 0, 0.1 ... 1, which is 11 points per
        // segment, or 22 for three points. A value of 0 would divide by zero.
        for (int s = 0; s <= subdivisions; ++s)
            out.push_back(
                CatmullRom(p0, p1, p2, p3, static_cast<float>(s) / static_cast<float>(subdivisions)));
    }
    return out;
}

// Gives p1 at t = 0 and p2 at t = 1, so neighbouring segments meet exactly at the shared point; p0
// and p3 only bend the curve in between.
engine::Vector3 NodePathVisualizer::CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                               engine::Vector3 p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 +
            (p0 * -1 + p1 * 3 - p2 * 3 + p3) * t3) *
           0.5f;
}
