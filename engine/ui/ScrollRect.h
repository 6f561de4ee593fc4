#pragma once
// A scroll view. Normalised positions are 0..1 (vertical: 0 bottom, 1 top). Disabling the
// component stops the player scrolling it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class ScrollRect : public Component {
  public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    UiEvent<Vector2> onValueChanged;

    float verticalNormalizedPosition() const { return pos_.y; }
    void set_verticalNormalizedPosition(float v) { Set({pos_.x, Mathf::Clamp01(v)}); }
    float horizontalNormalizedPosition() const { return pos_.x; }
    void set_horizontalNormalizedPosition(float v) { Set({Mathf::Clamp01(v), pos_.y}); }
    Vector2 normalizedPosition() const { return pos_; }

  private:
    void Set(Vector2 p) {
        if (p == pos_) return;
        pos_ = p;
        onValueChanged.Invoke(pos_);
    }
    Vector2 pos_{0, 1};
};

}  // namespace engine
