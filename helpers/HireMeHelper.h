#pragma once
// The waiting dummy at a hire tab: waves and pops its "hire" bubble every idleTime seconds while
// it is shown, the first time on its first frame.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

class HireMeHelper : public engine::Component {
public:
    float idleTime = 8;     // seconds between cues
    float currentTime = 0;  // game time of the next cue
    engine::Ref<engine::Animator> popUpAnimator;

    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Animator> animator_;
};
