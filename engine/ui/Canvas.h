#pragma once
// The root of a tree of interface objects. Without a CanvasScaler its scale is 1.
#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    float scaleFactor() const;
    // Computes every canvas's layouts now.
    static void ForceUpdateCanvases();
};

}  // namespace engine
