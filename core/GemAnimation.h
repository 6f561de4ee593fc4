#pragma once
// The gem burst: icons fly from a start point to the HUD counter, with the collection sound.
#include "core/InGameAnimationEffects.h"
#include "core/UIParticle.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"

class GemAnimation : public InGameAnimationEffects {
public:
    engine::SequencePtr sequence;                                          // not started by the game
    engine::Ref<engine::Transform> startPoint, EndPoint, objectToAnimate;  // scene settings; not read
    int gemAmount = 0;                                                     // scene setting; not read
    engine::Ref<UIParticle> vfx;

    // Binds the emitter to gemAnimStartPoint, shows the particle object, starts it and plays the
    // coin-and-gem collection sound.
    void SetGems(engine::Transform* gemAnimStartPoint);

    void OnDisable() override;
};
