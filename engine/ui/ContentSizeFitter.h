#pragma once
// Sizes its rectangle to the preferred size of the layout group on the same object.
#include "engine/Component.h"

namespace engine {

class ContentSizeFitter : public Component {
  public:
    enum class FitMode { Unconstrained, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    // Applies the fit now.
    void SetLayout();
};

}  // namespace engine
