#pragma once
// Easing curves for tweens. The curves themselves come from tweeny; this maps our names onto them.
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// Eased progress for linear progress t in [0, 1]; 0 at t = 0 and 1 at t = 1. Back and elastic
// curves leave [0, 1] in between.
float EaseValue(Ease ease, float t);
std::string_view EaseName(Ease ease);

}  // namespace engine
