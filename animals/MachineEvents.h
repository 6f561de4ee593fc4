#pragma once
// The animation events of a machine's cycle. On the sewing machine, the end of its sewing cycle
// finishes the cycle in the shearing area.
#include "engine/Component.h"

class MachineEvents : public engine::Component {
  public:
    static constexpr const char* kEndAnimation = "EndAnimation";

    void Awake() override;
    // The cycle's end event: the shearing area takes the sewn product.
    void EndAnimation();
};
