#pragma once
// A scrolling decoration: moves right by speed pixels a second and jumps back to the origin once
// past x 2000.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class RectTransform;
}

class moveLines : public engine::Component {
  public:
    static constexpr float kWrapX = 2000;

    engine::Ref<engine::RectTransform> rectTransform;
    int speed = 0;  // pixels per second

    void Update() override;
};
