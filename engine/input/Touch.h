#pragma once
// One finger on the screen as seen in a frame. Positions and deltas in screen pixels, time in
// seconds of real time.
#include "engine/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    float deltaTime = 0;
    TouchPhase phase = TouchPhase::Began;
};

// A finger as fed by a front end, script or test: which one and where.
struct FingerInput {
    int fingerId = 0;
    Vector2 position;
};

}  // namespace engine
