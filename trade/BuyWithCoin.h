#pragma once
// The buy zone of one area: a trigger on the ground with the remaining price written on it. A
// player standing still inside pays one step every pickRate seconds (one coin flies to the zone);
// steps are sized so that any price takes about MaxCoinToMove flights. Coins taken during a visit
// are deducted in memory only; the balance and the area's paid amount are written when the visit
// ends or the coins run out. The last step hands the purchase to the area manager.
#include <string>
#include <vector>

#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class BuyWithCoin : public engine::Component {
  public:
    // The fill bar's height when the whole price is paid (world units).
    static constexpr float kFullFillHeight = 4.88f;

    float pickRate = 0.5f;  // seconds between two payment steps
    float crate = 0;        // time since the scene loaded before which no step is taken (seconds)
    engine::Ref<engine::Transform> targetpoint;  // where the coins fly to
    engine::Ref<engine::Text> buyText;           // the remaining price, compact
    int MaxCoinToMove = 50;                      // flights a price aims at
    std::vector<int> CoinCheck;                  // price thresholds of the step rule, in order
    int buyPrice = 0;                            // remaining price, coins
    int pricePaid = 0;                           // paid so far, coins
    int currentValue = 0;                        // step size in coins; 0 = not chosen yet
    int coinCounter = 0;                         // coins taken this visit, negative; 0 = none pending
    bool showedPanel = false;                    // the not-enough-coins popup opened this visit
    mapArea areaId = mapArea::milkinArea;
    int id = 0;  // the area's position in BuyManager.buyHandlers
    engine::Ref<engine::SpriteRenderer> filler;
    engine::Ref<engine::GameObject> lockImage, coinIcon, levelText;
    engine::Ref<engine::Text> levelRequiredText;
    bool canBuy = false;  // payable look; accepts payments

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The payable look.
    void UnlockState();
    // The locked look, showing level.
    void LockState(int level);
    // Fill height = amountPaid / (buyPrice + amountPaid) of the full bar; 0 when nothing is due.
    void UpdateHeightBasedOnAmount(int amountPaid);
    // 9999, 10k, 12.5k, 1M: one optional decimal from 10,000 up.
    static std::string ConvertCurencyFormat(int price);
    // Hands the purchase to the area manager and clears the zone.
    void BuyItem();

  private:
    void PaymentCheck(engine::Collider& other);
    // Writes the balance and the area's paid amount (the end of a batch of in-memory payments).
    void WritePayments();
};
