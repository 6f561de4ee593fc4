#pragma once
// The guide arrow: faces its target every frame and is invisible within 1 unit of it. Tutorial
// steps give it its target.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class SpriteRenderer;
}

class PlayerGuider : public engine::Component {
  public:
    static constexpr float kHideWithin = 1;  // world units

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    void Update() override;
};
