#pragma once
// The base of the newer helpers (product delivery, field, date, olive and tomato helpers). They
// decide by themselves, at most once per interval of level time: between two decisions a helper
// only keeps its animator's "speed" in step with its agent and compares one time stamp.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

class HelperBase : public engine::Component {
  public:
    // Level time (seconds since the farm scene loaded) from which the next decision may run.
    float PerformanceOptimizer = 0;
    engine::Ref<engine::NavMeshAgent> NvAgent;  // taken from the helper's object at start
    engine::Ref<engine::Animator> Anim;         // taken from the helper's object at start
    engine::Ref<engine::Transform> restPoint;

    // Takes the agent and the animator. Subclasses call it first, then set up their own part.
    void Start() override;
    // Keeps "speed" at 1 while the agent has a path, else 0. Subclasses call it first, then
    // decide through Throttle.
    void Update() override;

  protected:
    // True at most once per interval: then the next decision is put off by interval seconds.
    bool Throttle(float interval);
    float LevelTime() const;
    // Sends the agent towards a point; a missing agent or point changes nothing.
    void GoTo(const engine::Transform* point);
    void GoTo(engine::Vector3 point);
    bool HasPath() const;
    void SetActionIndex(float value);
};
