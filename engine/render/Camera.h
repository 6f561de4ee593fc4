#pragma once
// A camera as data: field of view (degrees, vertical), the render layers it draws (a bit mask,
// bit n = render layer n), depth order. The main camera is the first enabled one tagged
// "MainCamera" on an active object.
#include "engine/Component.h"
#include "engine/render/Color.h"

namespace engine {

class Camera : public Component {
  public:
    float fieldOfView = 60.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;
    float depth = 0.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = ~0;
    Color backgroundColor = Color::black();

    bool DrawsLayer(int renderLayer) const {
        return renderLayer >= 0 && renderLayer < 32 && (cullingMask & (1 << renderLayer)) != 0;
    }
    // nullptr when there is none.
    static Camera* main();
};

}  // namespace engine
