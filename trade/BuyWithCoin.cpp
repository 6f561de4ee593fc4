/*
 * Turns standing in a zone into a series of timed payment steps and ends in a purchase once the
 * remaining price reaches 0. Each step moves coins from the balance to the area in memory, and a
 * negative coinCounter marks them as not yet written. Leaving the zone or running out of coins
 * writes them; the final step leaves that to BuyManager::Buy, which stores the balance itself.
 * Whatever changes buyPrice must change pricePaid by the same amount, as the fill bar takes their
 * sum for the full price.
 */
#include "trade/BuyWithCoin.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/Carrier.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/BuyManager.h"
#include "trade/NotEnoughCoinWindow.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}
void ShowText(const engine::Ref<engine::Text>& t, bool on) {
    if (engine::Text* text = t.get()) text->gameObject().SetActive(on);
}
void StopSound() {
    if (SoundManager* s = SoundManager::SM.get()) s->StopAreaBuySound();
}

// Whole tenths of value / unit (value positive), half away from zero, as "12.5" or "10".
std::string OneDecimal(long long value, long long unit) {
    // Adding half a unit before the division does the rounding: 12,560 with unit 1,000 gives 126
    // tenths, so "12.6". The multiplication by 10 needs long long for large prices.
    const long long tenths = (value * 10 + unit / 2) / unit;
    std::string s = std::to_string(tenths / 10);
    if (tenths % 10 != 0) s += "." + std::to_string(tenths % 10);
    return s;
}

}  // namespace

void BuyWithCoin::OnTriggerEnter(engine::Collider& other) {
    if (!Carrier::IsPlayer(other)) return;
    showedPanel = false;
    coinCounter = 0;
}

void BuyWithCoin::OnTriggerStay(engine::Collider& other) {
    PaymentCheck(other);
}

void BuyWithCoin::OnTriggerExit(engine::Collider& other) {
    if (!Carrier::IsPlayer(other)) return;
    StopSound();
    // Nothing is pending if the coins ran out or the area was bought, since both paths reset the
    // counter. Zeroing currentValue makes the next visit choose a new step size.
    if (coinCounter < 0) {
        engine::PlayerPrefs::Batch batch;
        WritePayments();
        if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->saveBuyPrice();
        currentValue = 0;
        coinCounter = 0;
    }
}

void BuyWithCoin::WritePayments() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    // Balance and price paid together: a kill between them would lose the coins paid.
    engine::PlayerPrefs::Batch batch;
    save->set_coin(0);  // writes the balance the visit reduced in memory
    save->setAreaPricePaidStatus(areaId, pricePaid);
}

void BuyWithCoin::PaymentCheck(engine::Collider& other) {
    // A touched joystick blocks payment even before the player moves; the speed test further down
    // catches movement without a touch.
    if (!canBuy || !Carrier::IsPlayer(other) || Carrier::JoystickTouched()) return;
    engine::World& world = gameObject().world();
    if (!(crate < world.timeSinceLevelLoad())) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    GameManager* hub = GameManager::instance.get();
    const int coins = save->coin();
    if (coins > 0 && buyPrice > 0) {
        PlayerController* player = hub ? hub->playerController.get() : nullptr;
        if (player && player->move.magnitude() != 0) return;
        if (SoundManager* s = SoundManager::SM.get()) s->PlayAreaBuySound();
        // Chosen once and then kept, so steps do not shrink as the price falls. With a threshold
        // of 1000 and 50 flights, a price of 900 goes in 45 steps of 20. If no threshold reaches
        // the price, the result is 0.
        if (currentValue == 0) {
            int threshold = 0;
            for (int t : CoinCheck) {
                if (t >= buyPrice) {
                    threshold = t;
                    break;
                }
            }
            // Whole coins: the threshold spread over the flights a price aims at.
            currentValue = MaxCoinToMove > 0 ? threshold / MaxCoinToMove : 0;
        }
        // Neither price nor balance can go below 0: with 7 due, a step of 20 and 5 coins, 5 are
        // paid and 2 remain. The minimum of 1 fits too, as both are above 0 here.
        if (currentValue > buyPrice) currentValue = buyPrice;
        if (coins < currentValue) currentValue = coins;
        if (currentValue == 0) currentValue = 1;
        crate = static_cast<float>(world.timeSinceLevelLoad()) + pickRate;

        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        // The flying coin is only for show; payment goes on when the pool has none to give.
        if (gameItem* coin = pool ? pool->getItem(ItemType::coin) : nullptr) {
            const engine::Vector3 from =
                (player ? player->transform().position() : transform().position()) + engine::Vector3(0, 1, 0);
            coin->moveItem(from, targetpoint.get(), {}, false, true, false, false, nullptr);
        }
        save->set_Coin_NoSave(-currentValue);
        coinCounter -= currentValue;
        if (hub) hub->updateTexts();

        buyPrice -= currentValue;
        pricePaid += currentValue;
        if (engine::Text* t = buyText.get()) t->text = ConvertCurencyFormat(buyPrice);
        UpdateHeightBasedOnAmount(pricePaid);
        if (buyPrice == 0) {
            StopSound();
            BuyItem();
        }
    } else if (coins <= 0) {
        // This runs repeatedly while the player stays, so the flag limits the popup to one per
        // visit.
        if (!showedPanel) {
            showedPanel = true;
            if (auto* ui = hub ? hub->uiManager.get() : nullptr)
                ui->OpenWindow<Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow>();
        }
        if (coinCounter < 0) {
            StopSound();
            WritePayments();
            coinCounter = 0;
        }
    }
}

void BuyWithCoin::UnlockState() {
    Show(lockImage, false);
    ShowText(levelRequiredText, false);
    ShowText(buyText, true);
    Show(coinIcon, true);
    Show(levelText, false);
    canBuy = true;
}

void BuyWithCoin::LockState(int level) {
    Show(lockImage, true);
    ShowText(buyText, false);
    ShowText(levelRequiredText, true);
    if (engine::Text* t = levelRequiredText.get()) t->text = std::to_string(level);
    Show(coinIcon, false);
    Show(levelText, true);
    canBuy = false;
}

void BuyWithCoin::UpdateHeightBasedOnAmount(int amountPaid) {
    engine::SpriteRenderer* bar = filler.get();
    if (!bar) return;
    // With 300 due and 100 paid the bar stands at a quarter, 1.22 units. The sum is widened first
    // so it cannot overflow int.
    const long long whole = static_cast<long long>(buyPrice) + amountPaid;
    bar->size.y =
        whole > 0 ? static_cast<float>(amountPaid) / static_cast<float>(whole) * kFullFillHeight : 0.0f;
}

std::string BuyWithCoin::ConvertCurencyFormat(int price) {
    const long long p = price;
    if (p >= 1000000) return OneDecimal(p, 1000000) + "M";
    if (p >= 10000) return OneDecimal(p, 1000) + "k";
    return std::to_string(price);
}

void BuyWithCoin::BuyItem() {
    GameManager* hub = GameManager::instance.get();
    if (BuyManager* manager = hub ? hub->buyManager.get() : nullptr)
        manager->Buy(id);
    else
        engine::Debug::LogError("BuyWithCoin: no area manager to buy area " + std::to_string(id));
    // Cleared after Buy so that leaving the zone does not write these payments again.
    if (coinCounter < 0) coinCounter = 0;
    buyPrice = 0;
    currentValue = 0;
}
