#pragma once
// A date palm or olive tree that regrows its fruit after a harvest. Only the date booster's call is
// in place; the regrowing comes with the trees.
#include "core/NotBuiltYet.h"
#include "engine/Component.h"

class TreeController : public engine::Component {
  public:
    // A date booster started: the running regrow is shortened.
    void ActiveBoosterDuringTime() { NotBuiltYet("TreeController.ActiveBoosterDuringTime"); }
};
