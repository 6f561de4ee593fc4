#include "app/MapLines.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "animals/MilkingDoors.h"
#include "animals/door.h"
#include "core/UnlockFenceAnimation.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

namespace app {
namespace {

// Thinner than this across, a block is a wall or a fence: one line.
constexpr float kThin = 1.0f;
// A fence piece of an area not bought yet, along its fence.
constexpr float kPieceLength = 3.0f;
// Each leaf of a gate, along the gate.
constexpr float kLeafLength = 1.5f;

// The ground-plane extent of a solid box, in world units.
void Footprint(const engine::BoxCollider& box, float& x0, float& z0, float& x1, float& z1) {
    const engine::Transform& t = box.transform();
    x0 = z0 = INFINITY;
    x1 = z1 = -INFINITY;
    for (float sx : {-0.5f, 0.5f})
        for (float sz : {-0.5f, 0.5f}) {
            const engine::Vector3 p =
                t.TransformPoint(box.center + engine::Vector3{box.size.x * sx, 0, box.size.z * sz});
            x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
            z0 = std::min(z0, p.z), z1 = std::max(z1, p.z);
        }
}

// A segment through a and b, grown by half a piece at each end.
MapLine Across(MapLine::Kind kind, engine::Vector3 a, engine::Vector3 b, float half) {
    engine::Vector3 d = b - a;
    const float len = std::hypot(d.x, d.z);
    d = len > 0 ? d * (half / len) : engine::Vector3{half, 0, 0};
    return {kind, a.x - d.x, a.z - d.z, b.x + d.x, b.z + d.z, false};
}

template <class Leaf>
engine::Vector3 PositionOf(const Leaf& leaf) {
    if constexpr (std::is_same_v<Leaf, engine::Ref<engine::GameObject>>)
        return leaf->transform().position();
    else
        return leaf->position();
}

// A gate spans its leaves, from the outer end of the first to the outer end of the last.
template <class Leaves>
void Gate(const engine::GameObject& go, const Leaves& left, const Leaves& right, bool open,
          std::vector<MapLine>& out) {
    std::vector<engine::Vector3> leaves;
    for (const auto* side : {&left, &right})
        for (const auto& leaf : *side)
            if (leaf) leaves.push_back(PositionOf(leaf));
    const MapLine::Kind kind = open ? MapLine::GateOpen : MapLine::GateShut;
    if (leaves.empty()) {
        const engine::Vector3 p = go.transform().position();
        out.push_back(Across(kind, p, p, kLeafLength));
        return;
    }
    out.push_back(Across(kind, leaves.front(), leaves.back(), kLeafLength / 2));
}

}  // namespace

std::vector<MapLine> LinesOf(const engine::GameObject& go) {
    std::vector<MapLine> out;
    if (const auto* gate = go.GetComponent<door>()) {
        Gate(go, gate->doorTransformsLeft, gate->doorTransformsRight, gate->isOpen(), out);
        return out;
    }
    if (const auto* gate = go.GetComponent<MilkingDoors>()) {
        Gate(go, gate->doorTransformsLeft, gate->doorTransformsRight, gate->isOpen(), out);
        return out;
    }
    if (const auto* fence = go.GetComponent<UnlockFenceAnimation>()) {
        const engine::Transform& t = fence->transform();
        for (const auto& piece : fence->fences)
            if (const engine::Transform* p = piece.get(); p && p->gameObject().activeInHierarchy()) {
                const engine::Vector3 at = p->position();
                const engine::Vector3 half = t.right() * (kPieceLength / 2);
                out.push_back({MapLine::Fence, at.x - half.x, at.z - half.z, at.x + half.x, at.z + half.z, false});
            }
        return out;
    }
    // Walls: solid boxes that stay where they are (animals and the player carry bodies).
    if (go.GetComponent<engine::Rigidbody>()) return out;
    for (const engine::BoxCollider* box : go.GetComponents<engine::BoxCollider>()) {
        if (box->isTrigger || !box->enabled()) continue;
        MapLine line;
        Footprint(*box, line.x0, line.z0, line.x1, line.z1);
        // A thin block is its middle line, ending where the middle lines of its neighbours do.
        const float w = line.x1 - line.x0, d = line.z1 - line.z0;
        if (d <= kThin && w > d) {
            line.z0 = line.z1 = (line.z0 + line.z1) / 2;
            line.x0 += d / 2, line.x1 -= d / 2;
        } else if (w <= kThin) {
            line.x0 = line.x1 = (line.x0 + line.x1) / 2;
            line.z0 += w / 2, line.z1 -= w / 2;
        } else {
            line.box = true;
        }
        out.push_back(line);
    }
    return out;
}

}  // namespace app
