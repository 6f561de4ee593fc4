#pragma once
// Which window shows first once play has begun: the HUD. Stands in for the front-end windows,
// which lead from the title screen to the HUD themselves; it opens the HUD once, in the first
// frame in which the hub reports play started.
#include "engine/Component.h"

class FirstWindowAtPlay : public engine::Component {
  public:
    void Update() override;

  private:
    bool opened_ = false;
};
