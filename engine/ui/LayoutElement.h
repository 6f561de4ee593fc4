#pragma once
// Overrides how a child is measured by its layout group (canvas units; < 0 means "use the
// rectangle's own size"), or takes it out of the layout.
#include "engine/Component.h"

namespace engine {

class LayoutElement : public Component {
  public:
    bool ignoreLayout = false;
    float preferredWidth = -1;
    float preferredHeight = -1;
};

}  // namespace engine
