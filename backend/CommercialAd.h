#pragma once
// The timed commercial break, on the hub's own object.
#include "engine/Component.h"

class CommercialAd : public engine::Component {
  public:
    bool showAd = false;  // arms the break
    void Init();
};
