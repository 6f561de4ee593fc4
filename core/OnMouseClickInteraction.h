#pragma once
// A tappable world object: a tap on its collider raises its events, at most once a second. With
// CheckCondition set it answers only while the HUD is the one window open (unless
// missGameScreenCheck).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Routine.h"

class OnMouseClickInteraction : public engine::Component {
  public:
    bool missGameScreenCheck = false;
    engine::Event<> onTapCall;
    int eventParameter = 0;
    engine::Event<int> onTapCallV;
    bool CheckCondition = false;
    bool onlyOnce = false;  // a tap was taken within the last second

    void OnEnable() override;
    void OnWorldTap() override;
    void ResetButton();

  private:
    engine::Routine ResetLater();
    void Fire();
};
