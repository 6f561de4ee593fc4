#pragma once
// An interface particle image: a burst of icons emitted at a bound transform. State only (a
// front end draws it): whether it plays, where it emits from, how many particles a second.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class UIParticle : public engine::Component {
public:
    engine::Ref<engine::Transform> emitter;  // where the icons start; none: the object itself
    float rateOverTime = 10;                 // particles per second
    int playCount = 0;                       // Play calls so far (a front end starts a burst on each)

    void Play() {
        playing_ = true;
        ++playCount;
    }
    void Stop() { playing_ = false; }
    bool isPlaying() const { return playing_; }

private:
    bool playing_ = false;
};
