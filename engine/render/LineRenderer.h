#pragma once
// A polyline through points (world units, or local to the object when useWorldSpace is false).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Color.h"

namespace engine {

class LineRenderer : public Component {
  public:
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Grows with points at the origin or drops the last ones.
    void set_positionCount(int n);
    // An index outside [0, positionCount) is logged and ignored (reads the origin).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { points_ = points; }
    const std::vector<Vector3>& positions() const { return points_; }

    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::white();
    Color endColor = Color::white();
    std::string materialId;

  private:
    std::vector<Vector3> points_;
};

}  // namespace engine
