#pragma once
// The experience burst: stars fly to the HUD level bar; no sound.
#include "core/InGameAnimationEffects.h"
#include "core/UIParticle.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"

class XPAnimation : public InGameAnimationEffects {
public:
    engine::SequencePtr sequence;                                          // not started by the game
    engine::Ref<engine::Transform> startPoint, EndPoint, objectToAnimate;  // scene settings; not read
    int XpAmount = 0;
    engine::Ref<UIParticle> vfx;

    // Keeps the amount and starts the particles.
    void SetXp(int Xp);

    void OnDisable() override;
};
