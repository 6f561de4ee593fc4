#include "farm/TreeFruit.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Random.h"

engine::Vector3 TreeFruit::GetRandomPointInRing(engine::Vector3 center, float innerRadius, float outerRadius) {
    const float angle = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
    const float s = engine::Random::Range(innerRadius * innerRadius, outerRadius * outerRadius);
    const float r = std::sqrt(s);
    return center + engine::Vector3{r * std::cos(angle), 0.2f, r * std::sin(angle)};
}

engine::Vector3 TreeFruit::LaunchVelocity(engine::Vector3 start, engine::Vector3 target, float time,
                                          engine::Vector3 gravity) {
    const float dx = target.x - start.x, dz = target.z - start.z;
    const float d = std::sqrt(dx * dx + dz * dz);
    const float hx = d > 0.00001f ? dx / d : 0, hz = d > 0.00001f ? dz / d : 0;
    return {d / time * hx, (target.y - start.y) / time + 0.5f * std::fabs(gravity.y) * time, d / time * hz};
}

std::string TreeFruit::CountdownText(engine::TimeSpan remaining) {
    return fmt::format("{:02}:{:02}", remaining.Minutes(), remaining.Seconds());
}
