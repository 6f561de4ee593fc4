#pragma once
// Draws the guide line on the ground from the player to a destination: straight when the player
// can see the destination, otherwise along the waypoint path (trimmed near the player) smoothed
// with Catmull-Rom curves. Sight is a line cast 0.3 m up against the "Default" layer; the line
// runs 0.25 m up. Nothing in the game calls DrawPath by itself.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class LineRenderer;
}
class NodeT;

class NodePathVisualizer : public engine::Component {
  public:
    static constexpr float kLineHeight = 0.25f;  // world units above the ground
    static constexpr float kSightHeight = 0.3f;  // world units above both ends of a sight test
    static constexpr float kNearStart = 5;       // a start waypoint this close needs no sight
    static constexpr float kTrimDistance = 4;    // path waypoints closer to the player are dropped

    engine::Ref<engine::Transform> player;
    engine::Vector3 targetDestination;
    int smoothness = 10;  // points per path segment, at least 1 (scene setting)
    std::vector<engine::Ref<NodeT>> allNodes;
    engine::Ref<engine::LineRenderer> lineRenderer;  // this object's, taken at start

    void Start() override;
    void DrawPath();

    // subdivisions + 1 points per segment (the joints twice); fewer than two points give none.
    static std::vector<engine::Vector3> GetSmoothPath(const std::vector<engine::Vector3>& points,
                                                      int subdivisions);
    static engine::Vector3 CatmullRom(engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 p2,
                                      engine::Vector3 p3, float t);
    bool CanGoDirect(engine::Vector3 from, engine::Vector3 to) const;
    NodeT* StartNode(engine::Vector3 from) const;
    NodeT* EndNode() const;

  private:
    void SetLine(const std::vector<engine::Vector3>& points);
};
