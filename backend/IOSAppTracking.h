#pragma once
// The tracking-permission prompt's placeholder. Our device presents itself as Android, where no
// tracking permission exists, so it asks nothing and stops waiting at once.
#include <string>

#include "engine/Component.h"
#include "engine/Routine.h"

class IOSAppTracking : public engine::Component {
  public:
    std::string contextScreenTemplate;  // scene setting, not used
    bool waitingForPermission = true;

    void Start() override;

  private:
    engine::Routine AskPermission();
};
