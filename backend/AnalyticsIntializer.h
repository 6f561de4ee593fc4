#pragma once
// Initialises the analytics service when it is created, so the design events sent through
// Logger from then on are kept. Our device presents itself as Android: no tracking authorisation
// is asked first. Placed in the launch scene; a second one (a reloaded launch) changes nothing.
#include "engine/Component.h"

class AnalyticsIntializer : public engine::Component {
  public:
    void Awake() override;
    // Sends the design event "test" with the value 4.
    void Test();
};
