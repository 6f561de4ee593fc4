#pragma once
// Advances every active, enabled Animator in the frame's animator phase, in the order they woke.
#include <vector>

#include "engine/EngineSystem.h"

namespace engine {

class World;
class Animator;

class AnimatorSystem final : public EngineSystem {
  public:
    explicit AnimatorSystem(World&) {}
    void Animators(float dt) override;
    void Add(Animator* animator);
    void Remove(Animator* animator);

  private:
    std::vector<Animator*> animators_;  // nullptr once removed during a step
    bool stepping_ = false;
};

}  // namespace engine
