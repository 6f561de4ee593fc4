#pragma once
// Scales a canvas with the screen against a reference resolution (pixels). The match weight
// follows the screen by default: 1 (match height) when height / width < 1.5, else 0 (match
// width), read from the screen on every use, so it holds in the frame of a change.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class CanvasScaler : public Component {
  public:
    Vector2 referenceResolution{1080, 1920};
    // Follows the screen until set explicitly.
    float matchWidthOrHeight() const;
    void set_matchWidthOrHeight(float v);
    void FollowScreen() { fixed_ = false; }
    // Canvas units to pixels.
    float scaleFactor() const;

  private:
    float match_ = 0;
    bool fixed_ = false;
};

}  // namespace engine
