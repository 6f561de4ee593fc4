/*
 * Turns the player's stay on a trigger ring into a purchase or an open window. The trigger
 * callbacks and the filling routine talk through two flags: purchasing allows one start per entry,
 * and isExited tells a running fill to give up. A fill that reaches its end calls Filled, which
 * either starts the coin flight and a delayed purchase or hands the tab's data to one of the UI
 * windows. The tab is looked up among the ring's parents, so the ring has to sit below an
 * UpgradeTab in the hierarchy.
 */
#include "helpers/HiringWithZones.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/HelperUpgradeManager.h"
#include "helpers/HelperUpgradeWindow.h"
#include "helpers/HelpersHiringInAppWindow.h"
#include "helpers/HelpersHiringWindow.h"
#include "helpers/UpgradeTab.h"
#include "trade/NotEnoughCoinWindow.h"

using Assets::Brimvale::Scripts::UI::HelperUpgradeWindow;
using Assets::Brimvale::Scripts::UI::HelpersHiringInAppWindow;
using Assets::Brimvale::Scripts::UI::HelpersHiringWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

bool IsPlayer(engine::Collider& other) { return other.gameObject().CompareTag("Player"); }

void ShowJoystick() {
    if (auto* gm = GameManager::instance.get())
        if (auto* stick = gm->joyStick.get()) stick->SetActive(true);
}

}  // namespace

// Reads the value back from the material, so the shader property is the only store of the fill
// level. Without a renderer it reports 0. The cast is there because material() is called on a
// non-const renderer.
float HiringWithZones::FillAmount() const {
    auto* r = fillersShader.get();
    return r ? const_cast<engine::MeshRenderer*>(r)->material().GetFloat("_FillAmount") : 0.f;
}

void HiringWithZones::SetFill(float amount) {
    if (auto* r = fillersShader.get()) r->material().SetFloat("_FillAmount", amount);
}

void HiringWithZones::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    SetFill(0);
    purchasing = true;
    isExited = false;
}

// Waits for the player to stop: while the move vector is non-zero, nothing starts and purchasing
// stays set, so a later call tries again. A missing hub or player counts as standing still.
void HiringWithZones::OnTriggerStay(engine::Collider& other) {
    if (!IsPlayer(other) || !purchasing) return;
    auto* gm = GameManager::instance.get();
    PlayerController* player = gm ? gm->playerController.get() : nullptr;
    if (player && player->move.magnitude() != 0) return;
    SetFill(0);
    StartRoutine(MoveFiller());
    // Cleared once the routine has been started, so further stay callbacks of the same visit can't
    // start a second fill. Only a new entry sets it again.
    purchasing = false;
}

void HiringWithZones::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    SetFill(0);
    isExited = true;
}

// Advances the fill by frame time. With frames of 0.125 s the ring shows 0, 0.25, 0.5 and 0.75,
// and the full 1 is set after the loop, followed by the purchase step.
engine::Routine HiringWithZones::MoveFiller() {
    float elapsed = 0;
    while (elapsed < kFillSeconds) {
        SetFill(std::clamp(elapsed / kFillSeconds, 0.f, 1.f));
        elapsed += engine::Time::deltaTime();
        // Leaving pushes the time to its end, so the loop stops after one more frame instead of
        // running out the half second.
        if (isExited) elapsed = kFillSeconds;
        co_await engine::NextFrame();
    }
    if (isExited) {
        // Cleared again because the loop may have drawn a partial fill after OnTriggerExit had
        // already emptied the ring.
        SetFill(0);
        co_return;
    }
    SetFill(1);
    Filled();
}

void HiringWithZones::Filled() {
    auto* gm = GameManager::instance.get();
    auto* ui = UIManager::UI.get();
    if (hireDirectly) {
        auto* save = GameSavedDataManager::Get();
        // A missing save is treated like too few coins. A balance equal to the price is enough:
        // 500 coins pass for a price of 500.
        if (!save || save->coin() < buyPrice) {
            if (ui) ui->OpenWindow<NotEnoughCoinWindow>();
            ShowJoystick();
            return;
        }
        PoolManager* pool = gm ? gm->poolManager.get() : nullptr;
        PlayerController* player = gm ? gm->playerController.get() : nullptr;
        if (pool && player) {
            const engine::Vector3 above = player->transform().position() + engine::Vector3{0, 1, 0};
            for (int i = 0; i < kDirectHireCoins; ++i) {
                gameItem* coin = pool->getItem(ItemType::coin);
                // An empty pool only shortens the coin flight; the purchase below still goes
                // ahead.
                if (!coin) break;
                coin->transform().set_position(above);
                coin->gameObject().SetActive(true);
                // Coin i leaves i milliseconds after the start, so the last of the 1000 sets off
                // at 0.999 s, before the purchase at 1.5 s.
                StartRoutine(AnimateCoinWithDelay(coin, static_cast<float>(i) * kCoinSpacingSeconds));
            }
        }
        StartRoutine(FinishUpgradeAfterDelay(kDirectHireDelaySeconds));
        return;
    }
    UpgradeTab* tab = gameObject().GetComponentInParent<UpgradeTab>();
    if (!tab || !ui) {
        engine::Debug::LogWarning("HiringWithZones: no hire tab above the ring");
        return;
    }
    if (tab->currentState == UpgradeTab::states::hire) {
        const UpgradeID id = tab->itemID;
        // These three kinds go to the in-app window, which gets the tab and index but no coin
        // price. Other kinds use the coin window and get buyPrice as well.
        if (id == UpgradeID::saleHelper || id == UpgradeID::saleHelper2 || id == UpgradeID::seller3) {
            if (auto* w = ui->GetWindow<HelpersHiringInAppWindow>()) {
                w->upgrade = tab;
                w->index = index;
            }
            ui->OpenWindow<HelpersHiringInAppWindow>();
        } else {
            if (auto* w = ui->GetWindow<HelpersHiringWindow>()) {
                w->buyPrice = buyPrice;
                w->upgrade = tab;
                w->index = index;
            }
            ui->OpenWindow<HelpersHiringWindow>();
        }
        return;
    }
    // Any state other than hire leads here. The panel is set up for this helper index before its
    // window opens.
    if (auto* upgrades = gm ? gm->helperUpgradeManager.get() : nullptr) upgrades->MainUpgradeSetup(index);
    ui->OpenWindow<HelperUpgradeWindow>();
}

engine::Routine HiringWithZones::AnimateCoinWithDelay(gameItem* coin, float delay) {
    // Held as a reference across the wait and resolved again afterwards, so a coin that no longer
    // exists then ends the routine quietly.
    engine::Ref<gameItem> item(coin);
    co_await engine::WaitSeconds(delay);
    gameItem* c = item.get();
    if (!c) co_return;
    c->moveItem(c->transform().position(), endPoint.get(), engine::Vector3{}, false, true, false, false, nullptr);
}

// The tab is looked up after the delay, not before it. If there is none, a warning is logged, but
// the bar is still reset and the ring still hidden.
engine::Routine HiringWithZones::FinishUpgradeAfterDelay(float delay) {
    co_await engine::WaitSeconds(delay);
    ShowJoystick();
    if (UpgradeTab* tab = gameObject().GetComponentInParent<UpgradeTab>())
        tab->buyUpgrade();
    else
        engine::Debug::LogWarning("HiringWithZones: no hire tab above the ring");
    // The bar first: hiding the ring ends this routine.
    if (auto* bar = filler.get()) bar->anchoredPosition.y = startingY;
    gameObject().SetActive(false);
}
