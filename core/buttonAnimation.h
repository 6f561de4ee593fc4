#pragma once
// A new-item badge on a button: it animates and shows its red dot until the button is first
// pressed, which it remembers in the preference prefName (1 = seen) for good.
#include <string>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

class buttonAnimation : public engine::Component {
  public:
    engine::Ref<engine::Animator> animator;
    std::string prefName;  // chosen per button in the scene
    engine::Ref<engine::GameObject> redBtn;

    void OnEnable() override;
    // Bound to the button.
    void BtnCick();

  private:
    void Badge(bool on);
};
