/*
 * Takes the price of a helper from the player's balance in small payments while the player stands
 * still in a trigger. Setup sets the remaining price, OnTriggerStay pays, and BuyItem with wait
 * hands over the upgrade once nothing remains. During a visit the payments lower the balance in
 * memory only, and a negative coinCounter marks them as unsaved. SaveVisit and the empty-balance
 * branch store the balance and the paid part together.
 */
#include "helpers/HelperPurchasingZone.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/UpgradeTab.h"
#include "trade/NotEnoughCoinWindow.h"

using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

bool IsPlayer(engine::Collider& other) {
    return other.gameObject().CompareTag("Player");
}

// Writes the balance lowered in memory by the payments.
void WriteBalance() {
    // set_coin adds its argument to the balance, so 0 changes nothing and only has the current
    // amount stored.
    if (auto* save = GameSavedDataManager::Get()) save->set_coin(0);
}

}  // namespace

std::string HelperPurchasingZone::ConvertCurencyFormat(int price) {
    return UpgradeTab::ConvertCurencyFormat(price);
}

void HelperPurchasingZone::ShowPrice() {
    if (auto* t = buyText.get()) t->text = ConvertCurencyFormat(buyPrice);
    UpdateHeightBasedOnAmount(static_cast<float>(pricePaid));
}

void HelperPurchasingZone::Setup(int buyprice) {
    // Re-armed while the player is still paying (the tab's own exit can come first): what this
    // visit paid is stored before it is read back, or it would be lost.
    SaveVisit();
    const int paid = paidPriceKey.empty() ? 0 : engine::PlayerPrefs::GetInt(paidPriceKey, 0);
    // With a full price of 100 and 30 stored as paid, 70 remain to pay and the bar starts at 30 of
    // 100.
    buyPrice = buyprice - paid;
    pricePaid = paid;
    ShowPrice();
}

void HelperPurchasingZone::UpdateHeightBasedOnAmount(float amountPaid) {
    auto* bar = filler.get();
    if (!bar) return;
    // The whole price is rebuilt from what remains and what is paid: 70 left and 30 paid give 0.3
    // * 4.88 = 1.464. A zero total gives an empty bar instead of a division by zero.
    const float whole = static_cast<float>(buyPrice) + amountPaid;
    bar->size.y = whole > 0 ? amountPaid / whole * kBarHeight : 0.f;
}

void HelperPurchasingZone::StorePaidPart() {
    if (paidPriceKey.empty()) {
        engine::Debug::LogWarning("HelperPurchasingZone: no paidPriceKey, the paid part is not kept");
        return;
    }
    engine::PlayerPrefs::SetInt(paidPriceKey, pricePaid);
}

// What this visit paid, stored with the lowered balance.
void HelperPurchasingZone::SaveVisit() {
    // coinCounter falls below 0 with a payment and returns to 0 once stored, so the calls from
    // Setup, exit and OnDisable can follow one another without a second write.
    if (coinCounter >= 0) return;
    engine::PlayerPrefs::Batch batch;  // both or neither: a kill between them would lose the coins
    StorePaidPart();
    WriteBalance();
    currentValue = 0;
    coinCounter = 0;
}

void HelperPurchasingZone::OnDisable() {
    SaveVisit();
}

void HelperPurchasingZone::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    showedPanel = false;
    coinCounter = 0;
}

void HelperPurchasingZone::OnTriggerStay(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    const float now = engine::Time::timeSinceLevelLoad();
    if (now <= crate) return;
    auto* save = GameSavedDataManager::Get();
    if (!save) return;
    auto* gm = GameManager::instance.get();
    const int balance = save->coin();
    // With coins in hand but nothing left to pay, the zone does nothing more; only an empty
    // balance opens the window, once per visit.
    if (balance <= 0 || buyPrice <= 0) {
        if (balance > 0) return;
        if (!showedPanel) {
            showedPanel = true;
            if (auto* ui = UIManager::UI.get()) ui->OpenWindow<NotEnoughCoinWindow>();
        }
        if (coinCounter < 0) {
            engine::PlayerPrefs::Batch batch;
            StorePaidPart();
            WriteBalance();
            coinCounter = 0;
        }
        return;
    }
    PlayerController* player = gm ? gm->playerController.get() : nullptr;
    // A moving player pays nothing, and crate is not advanced, so the first payment comes as soon
    // as the player stops.
    if (player && player->move.magnitude() != 0) return;
    if (auto* sound = SoundManager::SM.get()) sound->PlayAreaBuySound();

    // The payment size is chosen once and then kept while the price falls, apart from the caps
    // below. A threshold of 500 with MaxCoinToMove 50 gives 10 coins at a time. CoinCheck has to
    // be ascending for the first match to be the nearest.
    if (buyPrice == 0 || currentValue == 0) {
        divisor = 0;
        for (int threshold : CoinCheck) {
            if (threshold >= buyPrice) {
                divisor = static_cast<float>(threshold);
                break;
            }
        }
        currentValue = divisor > 0 && MaxCoinToMove > 0 ? static_cast<int>(divisor) / MaxCoinToMove : 0;
    }
    // Capping at the remaining price lets buyPrice land exactly on 0, which the purchase test at
    // the end relies on.
    if (currentValue > buyPrice) currentValue = buyPrice;
    if (balance < currentValue) currentValue = balance;
    if (currentValue == 0 && balance >= 2) currentValue = 1;
    crate = now + pickRate;
    if (currentValue <= 0) return;  // a balance of 1 with no fitting threshold pays nothing

    PoolManager* pool = gm ? gm->poolManager.get() : nullptr;
    if (gameItem* coin = pool ? pool->getItem(ItemType::coin) : nullptr) {
        const engine::Vector3 start =
            (player ? player->transform().position() : transform().position()) + engine::Vector3{0, 1, 0};
        coin->transform().set_position(start);
        coin->moveItem(start, targetpoint.get(), engine::Vector3{}, false, true, false, false, nullptr);
    }
    save->set_Coin_NoSave(-currentValue);
    coinCounter -= currentValue;
    if (gm) gm->updateTexts();

    buyPrice -= currentValue;
    pricePaid += currentValue;
    ShowPrice();
    if (buyPrice == 0) {
        if (auto* sound = SoundManager::SM.get()) sound->StopAreaBuySound();
        BuyItem();
    }
}

void HelperPurchasingZone::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    if (auto* sound = SoundManager::SM.get()) sound->StopAreaBuySound();
    // Tested before SaveVisit, which resets coinCounter to 0.
    if (coinCounter < 0)
        if (auto* save = GameSavedDataManager::Get()) save->saveBuyPrice();
    SaveVisit();
}

void HelperPurchasingZone::BuyItem() {
    StartRoutine(wait());
    buyPrice = 0;
    currentValue = 0;
    // Cleared so that a later exit or OnDisable does not store the full paid part again; wait
    // writes the balance and sets the stored part to 0.
    if (coinCounter < 0) coinCounter = 0;
}

engine::Routine HelperPurchasingZone::wait() {
    co_await engine::WaitSeconds(kGrantDelaySeconds);
    // Balance and paid part are written before the grant, so a restart can neither pay twice
    // nor keep a stale part; hiding the zone ends this routine, so it comes last.
    WriteBalance();
    if (!paidPriceKey.empty()) engine::PlayerPrefs::SetInt(paidPriceKey, 0);
    if (UpgradeTab* tab = gameObject().GetComponentInParent<UpgradeTab>())
        tab->buyUpgradeWithAd();
    else
        engine::Debug::LogWarning("HelperPurchasingZone: no hire tab above the zone");
    gameObject().SetActive(false);
}
