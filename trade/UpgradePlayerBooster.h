#pragma once
// The timed player booster pad: while it runs, the player's herd takes the top row of the player
// upgrade table. Only the answer the hub polls is in place; buying, the countdown and the resume
// come with the booster pads, so until then no run ever starts.
#include "engine/Component.h"

class UpgradePlayerBooster : public engine::Component {
public:
    // True while a booster runs and the pad's object is active in the scene.
    bool IsBoosterActive() const;

private:
    bool iscompleted = true;  // true while no booster runs
};
