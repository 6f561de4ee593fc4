#pragma once
// A tap-to-close screen: while the primary pointer is held it opens the main menu, hides
// objsToClose, tells the tutorial a reward was claimed (while the tutorial runs) and raises
// onTapCall. Our scenes list the screen's own object in objsToClose, so it acts once per press.
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class OnTapClose : public engine::Component {
  public:
    std::vector<engine::Ref<engine::GameObject>> objsToClose;
    engine::Event<> onTapCall;

    void Update() override;
};
