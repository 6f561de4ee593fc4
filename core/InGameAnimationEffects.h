#pragma once
// Base of the overlay fly effects. Play shows the effect and hides it 2 s later (a replay
// schedules a second hide; the first still ends it 2 s after the first play).
#include "engine/Component.h"

class InGameAnimationEffects : public engine::Component {
public:
    float duration = 2;  // seconds; not read, the hide delay is a fixed 2 s

    InGameAnimationEffects();
    virtual void Play();
    void Hide();
};
