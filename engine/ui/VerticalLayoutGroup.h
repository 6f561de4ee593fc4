#pragma once
// Stacks children top to bottom, spacing apart (canvas units).
#include "engine/ui/LayoutGroup.h"

namespace engine {

class VerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    void SetLayout() override;
    Vector2 preferredSize() const override;
};

}  // namespace engine
