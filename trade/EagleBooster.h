#pragma once
// The eagle booster pad: while it runs, the player walks, carries and herds at the top row of the
// player upgrade table. Only the answer the hub polls is in place; the advertisement offer, the
// countdown and the pet eagle come with the eagle booster, so until then no run ever starts.
#include "engine/Component.h"

class EagleBooster : public engine::Component {
public:
    // True while a booster runs; unlike the timed pads, the pad's own active flag is not tested.
    bool IsBoosterActive() const { return !iscompleted; }

private:
    bool iscompleted = true;  // true while no booster runs
};
