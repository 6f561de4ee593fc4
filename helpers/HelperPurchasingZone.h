#pragma once
// The coin-by-coin zone of a hire tab: standing still on it pays the price a few coins every
// pickRate seconds and grants the tab's upgrade once the price is paid in full. The part already
// paid is kept in the device preference paidPriceKey, across visits and restarts. Only the player
// (tag "Player") counts.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class SpriteRenderer;
class Text;
class Transform;
}  // namespace engine

class HelperPurchasingZone : public engine::Component {
public:
    static constexpr float kBarHeight = 4.88f;  // world units, the bar of a fully paid price
    static constexpr float kGrantDelaySeconds = 0.3f;

    std::string paidPriceKey;  // preference key of the amount already paid (coins)
    int buyPrice = 0;          // coins still to pay
    int pricePaid = 0;         // coins paid
    float pickRate = 0.5f;     // seconds between payments
    float crate = 0;           // scene time of the next payment, seconds
    int MaxCoinToMove = 50;
    std::vector<int> CoinCheck;  // price thresholds; payment = first threshold >= price / MaxCoinToMove
    float divisor = 0;
    int currentValue = 0;  // coins per payment
    int coinCounter = 0;   // minus the coins paid during this visit
    bool showedPanel = false;
    engine::Ref<engine::Text> buyText;
    engine::Ref<engine::SpriteRenderer> filler;
    engine::Ref<engine::Transform> targetpoint;

    // Called by the tab with the full price: the stored paid part is subtracted.
    void Setup(int buyprice);
    // The bar's height for amountPaid of the whole price (width kept).
    void UpdateHeightBasedOnAmount(float amountPaid);
    static std::string ConvertCurencyFormat(int price);
    // Completes the purchase: the grant follows kGrantDelaySeconds later.
    void BuyItem();
    engine::Routine wait();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void StorePaidPart();
    void ShowPrice();
};
