#pragma once
// Lines children up left to right, spacing apart (canvas units).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    void SetLayout() override;
    Vector2 preferredSize() const override;
};

}  // namespace engine
