#pragma once
// The cinematic of a bought area: the camera rig flies to the area's preview point while the
// bushes and rocks that block it shrink away in smoke, then flies back while the fences
// collapse. At the end the experience is granted, the reward popup's fly effects play and the
// area's contents switch on. The player cannot move while it plays. One per area, on its first
// fence.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class UnlockFenceAnimation : public engine::Component {
  public:
    static constexpr float BUSH_ANIM_DURATION = 0.4f;          // seconds
    static constexpr float CAMERA_TRANSITION_DURATION = 1.0f;  // seconds, each way
    static constexpr float FENCE_ANIM_DURATION = 0.3f;         // seconds
    static constexpr double STOP_FENCE_PARTICLES_DELAY = 3.0;  // real seconds after the return

    engine::Ref<engine::GameObject> previewPoint;  // where the camera looks; hidden afterwards
    std::vector<engine::Ref<engine::Transform>> fences;
    std::string smokeParticleFence, smokeParticlelandItems;  // prefab names of the smoke puffs
    std::vector<engine::Ref<engine::Transform>> landItems;   // what blocks the area
    // The smoke copies of the last run.
    std::vector<engine::Ref<engine::GameObject>> fenceParticleArray, landItemsParticleArray;

    // Plays the cinematic; xp is granted when it completes.
    void UnlockArea(int xp);

  private:
    void Complete(int xp);
};
