#pragma once
// One hunted animal. Only what the hunting sword uses is in place: the in-process flag, leaving
// its current behaviour, and the steak throw, which comes with the hunting ground's own work
// and says so in the log.
#include "engine/Component.h"

class HuntBehaviour : public engine::Component {
  public:
    bool inProcess = false;  // set while it is being killed

    // Exits and clears the running behaviour (none runs yet).
    void ExitCurrentBehavior() {}
    void TakeDamageAndGiveSteak();
};
