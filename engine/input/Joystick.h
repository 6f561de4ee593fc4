#pragma once
// The on-screen joystick. Its axes (-1..1) are the fed stick while its object is shown and 0
// while it is hidden. The background object, when set, is shown while a finger is down.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Joystick : public Component {
  public:
    Ref<GameObject> background;

    float Horizontal() const { return Direction().x; }
    float Vertical() const { return Direction().y; }
    Vector2 Direction() const;

    void Awake() override;
    void Update() override;
};

}  // namespace engine
