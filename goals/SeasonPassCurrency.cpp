/*
 * Claiming pays coins or gems into the save, refreshes the hub's texts and plays the matching fly
 * effect before marking the reward claimed. The payment comes first and does not depend on the hub
 * or the overlay, so a missing one costs only the display.
 */
#include "goals/SeasonPassCurrency.h"

#include "core/CoinAnimation.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GemAnimation.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"

using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

UIAnimationWindow* Overlay() {
    UIManager* ui = UIManager::UI.get();
    UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr;
    if (!overlay) engine::Debug::LogWarningOnce("season.overlay", "Season pass reward: no UIAnimationWindow for the fly effect");
    return overlay;
}

}  // namespace

void SeasonPassCurrency::ClaimReward() {
    GameSavedDataManager* save = GameSavedDataManager::Get("SeasonPassCurrency.ClaimReward");
    if (save && currencyType != CurrencyType::SkipIts) {
        // The setters take the amount to add, not the new balance.
        if (currencyType == CurrencyType::Coins)
            save->set_coin(amount_);
        else
            save->set_gem(amount_);
        if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
        if (UIAnimationWindow* overlay = Overlay()) {
            overlay->Show();
            if (currencyType == CurrencyType::Coins) {
                // The amount is set before the effect starts, so the effect can read it from the
                // overlay.
                overlay->Coins = amount_;
                overlay->PlayAnimationEffects<CoinAnimation>();
            } else {
                overlay->Gems = amount_;
                overlay->PlayAnimationEffects<GemAnimation>();
            }
        }
    }
    SeasonPassItem::ClaimReward();
}
