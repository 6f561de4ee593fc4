#pragma once
// The launch screen's title-card drop: the combined title falls from 345 to -159 on the
// vertical axis (world units) in 0.5 s with an in-elastic ease. Bound in the launch scene.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"

class SplashScreenAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> TillwhistleCombinedTextImage, FarmTextImage;
    std::string henCloseEyes, henOpenEyes;              // sprite ids; not read
    engine::Ref<engine::Image> henImage;                // not read
    std::string camelHeadCloseEyes, CamelHeadOpenEyes;  // sprite ids; not read
    engine::Ref<engine::Image> CamelHeadImage;          // not read

    SplashScreenAnimation();
    void PlaySplashAnimation();
};
