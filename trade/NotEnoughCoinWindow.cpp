/*
 * Each time the popup is enabled it refills two amounts from separate sources: the booster's
 * reward list, indexed by the unlock status, and the hub's free-coins point. It also has the store
 * turn its buttons on. Closing it opens the game window.
 */
#include "trade/NotEnoughCoinWindow.h"

#include <string>

#include "core/FreeCoinsBooster.h"
#include "core/GameManager.h"
#include "core/GameValues.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Debug.h"
#include "trade/StoreWindow.h"

namespace Assets::Brimvale::Scripts::UI {

void NotEnoughCoinWindow::OnEnable() {
    GameManager* hub = GameManager::instance.get();
    // The window's own values take precedence over the hub's; with neither, the index falls back
    // to 0.
    const std::shared_ptr<GameValues> values = gameValues ? gameValues : (hub ? hub->gameValues : nullptr);
    rewardIndex = values ? values->GetAreaTypeUnlockStatus() : 0;
    if (FreeCoinsBooster* booster = coinBooster.get()) {
        // The negative test must precede the cast, which would turn -1 into a huge index. With
        // three rewards, 0 to 2 are shown, while 3 is logged and the text stays as it was.
        if (rewardIndex >= 0 && rewardIndex < static_cast<int>(booster->reward.size())) {
            if (engine::Text* t = coinTxt.get()) t->text = std::to_string(booster->reward[static_cast<size_t>(rewardIndex)]);
        } else {
            engine::Debug::LogError("NotEnoughCoinWindow: the free coins have no reward for level " +
                                    std::to_string(rewardIndex));
        }
    } else {
        MissingReference("NotEnoughCoinWindow.coinBooster");
    }
    FreeCoinsBooster* point = hub ? hub->freeCoinsBooster.get() : nullptr;
    if (engine::Text* t = coinText.get())
        if (point) t->text = std::to_string(point->GetRewardAmount());
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (StoreWindow* store = ui ? ui->GetWindow<StoreWindow>() : nullptr) store->TurnButtonInteractableOn();
}

void NotEnoughCoinWindow::CloseNotEnoughCoinsWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
