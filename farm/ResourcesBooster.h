#pragma once
// An item offer pad tied to a table stack: while the stack runs low the pad shows, and gems or a
// rewarded advertisement add a fixed number of items to the stack at once (counted placeholders on
// a placeholder table, pooled items of the table's kind on one that holds real items).
#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class StackHandler;

class ResourcesBooster : public engine::Component {
  public:
    int amountTotriggerPopup = 0;  // items: the pad is offered while the stack holds at most this
    int amount = 0;                // items granted
    engine::Ref<StackHandler> stackToPush;
    engine::Ref<engine::GameObject> popUp;
    int GemCost = 0;
    engine::Ref<engine::Text> GemCostText, amountText, amountTextOnPopUp;
    mapArea CheckAreaUnlock = mapArea::milkinArea;

    void Start() override;
    void OnEnable() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The pad is eligible once its area is unlocked.
    bool AreaToTrigger() const;
    void WithGems();
    void WithAds();

  private:
    void Grant();
    std::string KindName() const;
};
