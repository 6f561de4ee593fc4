#pragma once
// Draws a sprite (a content id) in the world. size is in world units and used for sliced and
// tiled drawing.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/render/Color.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public Component {
  public:
    std::string spriteId;
    Color color = Color::white();
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size = Vector2::one();
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
};

}  // namespace engine
