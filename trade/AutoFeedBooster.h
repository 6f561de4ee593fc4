#pragma once
// The gem or advertisement offer beside a trough: it fills the trough at once while it has room.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class FeedingArea;

class AutoFeedBooster : public engine::Component {
  public:
    engine::Ref<FeedingArea> feedingArea;
    engine::Ref<engine::GameObject> BoosterPopup;  // the offer
    engine::Ref<engine::GameObject> feedingPopup;  // the trough's own popup, hidden meanwhile
    int GemCost = 0;                               // scene data
    engine::Ref<engine::Text> GemCostText;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void buyFeed();
    void BuyFeedWithAd();

  private:
    bool HasSpace() const;
    void ShowTroughPopup();
};
