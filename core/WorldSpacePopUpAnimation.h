#pragma once
// A popup standing in the farm (a pad's offer): its panel pops in whenever the popup object is
// shown (0 -> 1.2 -> 1, out-quad, m_AnimateDuration a step), and Close shrinks it away (in-quad)
// before hiding the object. An optional second panel moves the opposite way.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class WorldSpacePopUpAnimation : public engine::Component {
  public:
    float m_AnimateDuration = 0.3f;          // seconds, each step
    engine::Ref<engine::Transform> m_Popup;  // the first child, taken when the component is created
    engine::Ref<engine::Transform> m_Popup2; // optional

    void Awake() override;
    void OnEnable() override;
    // Without a panel it does nothing. Only tweens aimed at this component are stopped first: the
    // panels' own scale tweens run on.
    void Close();
};
