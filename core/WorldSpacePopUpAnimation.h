#pragma once
// A popup standing in the farm (a pad's offer): its panel pops in whenever the popup object is
// shown, and Close shrinks it away before hiding the object.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class WorldSpacePopUpAnimation : public engine::Component {
  public:
    static constexpr float kStepSeconds = 0.3f;

    engine::Ref<engine::Transform> popUp;        // the panel child that scales
    engine::Ref<engine::Transform> secondPopUp;  // optional: grows while the panel shrinks

    void OnEnable() override;
    // Shrinks the panel from 1 to 0 in 0.3 s, then hides the popup object. Without a panel it does
    // nothing.
    void Close();
};
