#pragma once
// A pad that feeds the animals at once, for gems or a rewarded advertisement; what feeding means
// is wired in the scene (OnActivate).
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class AnimalFedBooster : public engine::Component {
  public:
    engine::Ref<engine::GameObject> boosterPopup;
    engine::Ref<engine::Text> gemTxt;  // optional
    engine::Event<> OnActivate;        // raised at the grant
    int gemCost = 20;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void RewardedAd();
    void WithGems();

  private:
    void Grant();
};
