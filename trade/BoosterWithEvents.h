#pragma once
// A timed pad whose key, length and price are scene data and whose start and end raise
// scene-wired events (the chicken and ostrich golden-egg boosters). Its countdown, offer and
// events are not built yet: it never runs, so IsBoosterActive answers false.
#include <string>

#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "trade/BaseBooster.h"

class BoosterWithEvents : public BaseBooster {
  public:
    engine::Ref<engine::Text> boosterTimerText;
    engine::Ref<engine::Text> gemTxt;  // optional
    engine::Ref<engine::GameObject> boosterIcon;
    std::string boosterName;  // preference key of its end time
    engine::Event<> OnActivate, OnComplete;
    int Duration = 300;  // seconds
    int gemCost = 20;    // gems

    bool IsBoosterActive() override;
};
