/*
 * Turns linear progress into eased progress by handing it to the matching tweeny curve, and gives
 * each curve a printable name. Neither function keeps state of its own, so a tween may ask for any
 * moment in any order, as the way back of a yoyo does.
 */
#include "engine/tween/Ease.h"

#include <tweeny/tweeny.h>

#include <algorithm>
#include <iterator>

namespace engine {

// Tweener's Mix returns the end value untouched only when e equals 1.0f, so the end must come out
// exact. Progress outside the range is clamped first: 1.2 gives 1, and -0.5 is eased as 0.
float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t >= 1.0f) return 1.0f;  // some curves land a hair off 1 in float
    // Always from 0 to 1: some of the library's curves mis-handle a non-zero start.
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return E::linear.run(t, 0.0f, 1.0f);
        case Ease::InQuad:
            return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad:
            return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad:
            return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic:
            return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic:
            return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic:
            return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart:
            return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart:
            return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart:
            return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine:
            return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine:
            return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine:
            return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack:
            return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack:
            return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack:
            return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic:
            return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic:
            return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic:
            return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce:
            return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce:
            return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce:
            return E::bounceInOut.run(t, 0.0f, 1.0f);
    }
    // Reached only for a value outside the enum, which then plays as a straight line.
    return t;
}

// The table is indexed by the enum's number, so a curve added to Ease needs its name at the same
// place here: InQuad is 1 and reads names[1]. A negative number becomes a huge size_t and fails
// the range check too.
std::string_view EaseName(Ease ease) {
    static constexpr std::string_view names[] = {
        "Linear",       "InQuad",   "OutQuad",   "InOutQuad",  "InCubic",   "OutCubic",
        "InOutCubic",   "InQuart",  "OutQuart",  "InOutQuart", "InSine",    "OutSine",
        "InOutSine",    "InBack",   "OutBack",   "InOutBack",  "InElastic", "OutElastic",
        "InOutElastic", "InBounce", "OutBounce", "InOutBounce"};
    auto i = static_cast<size_t>(ease);
    return i < std::size(names) ? names[i] : "?";
}

}  // namespace engine
