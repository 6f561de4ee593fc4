#pragma once
// The root of a tree of interface objects. Its layouts are computed in LateUpdate (and on
// ForceUpdateCanvases), after the frame's changes. Without a CanvasScaler its scale is 1.
#include "engine/Component.h"

namespace engine {

class Canvas : public Component {
  public:
    int sortingOrder = 0;
    float scaleFactor() const;
    // Computes every canvas's layouts now.
    static void ForceUpdateCanvases();
    void LateUpdate() override;
};

}  // namespace engine
