/*
 * Turns the screen size into one scale factor by blending its width and height ratios to the
 * reference resolution.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/ui/Screen.h"

namespace engine {

float CanvasScaler::matchWidthOrHeight() const {
    if (fixed_) return match_;
    const Screen& s = Screen::Get();
    return static_cast<float>(s.height()) / static_cast<float>(s.width()) < 1.5f ? 1.0f : 0.0f;
}

void CanvasScaler::set_matchWidthOrHeight(float v) {
    match_ = Mathf::Clamp01(v);
    fixed_ = true;
}

float CanvasScaler::scaleFactor() const {
    const Screen& s = Screen::Get();
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    // Blend in log space, so that halving and doubling weigh the same.
    float logW = std::log2(static_cast<float>(s.width()) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(s.height()) / referenceResolution.y);
    float m = matchWidthOrHeight();
    // With a width ratio of 2, a height ratio of 0.5 and m at 0.5, the logs 1 and -1 blend to 0,
    // giving 1; a plain average would give 1.25.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine
