#pragma once
// The coin burst: icons fly from a start point to the HUD counter, with the collection sound.
#include "core/InGameAnimationEffects.h"
#include "core/UIParticle.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/tween/Sequence.h"

class CoinAnimation : public InGameAnimationEffects {
public:
    engine::SequencePtr sequence;                                          // not started by the game
    engine::Ref<engine::Transform> startPoint, EndPoint, objectToAnimate;  // scene settings; not read
    int coinAmount = 0;                                                    // scene setting; not read
    engine::Ref<UIParticle> vfx;

    // Binds the emitter to startPoint, shows the particle object, starts it and plays the
    // coin-and-gem collection sound.
    void SetCoins(engine::Transform* startPoint);

    void OnDisable() override;
};
