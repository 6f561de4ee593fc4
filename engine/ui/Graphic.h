#pragma once
// Something drawn on a canvas: a colour (with alpha) and whether it catches pointer presses.
#include "engine/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color = Color::white();
    bool raycastTarget = true;
};

}  // namespace engine
