#pragma once
// What the date palm and the olive tree share: where a thrown fruit lands, the velocity that
// carries it there, and the regrow countdown's text. World units, seconds, radians.
#include <string>

#include "engine/DateTime.h"
#include "engine/Math.h"

struct TreeFruit {
    // A point of the flat ring [innerRadius, outerRadius] around center, uniform over its area,
    // 0.2 above center.
    static engine::Vector3 GetRandomPointInRing(engine::Vector3 center, float innerRadius, float outerRadius);
    // The launch velocity that brings a body from start to target in time seconds under gravity.
    static engine::Vector3 LaunchVelocity(engine::Vector3 start, engine::Vector3 target, float time,
                                          engine::Vector3 gravity);
    // "mm:ss" of the remaining time's minutes and seconds components; hours are not shown.
    static std::string CountdownText(engine::TimeSpan remaining);
};
