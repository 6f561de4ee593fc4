#pragma once
// The two wheels of fortune, held by the hub as spinWheelManager. The wheels, their slices and
// payouts are not built yet: SetSpinPanel, which shows the lucky wheel, only says so.
#include "core/NotBuiltYet.h"
#include "engine/Component.h"

class SpinController : public engine::Component {
  public:
    void SetSpinPanel() { NotBuiltYet("SpinController.SetSpinPanel"); }
};
