/*
 * Handles one press in order: click sound, save lookup, price check, coin change. A missing save
 * or too few coins ends it before the change.
 */
#include "core/storeBuyBtn.h"

#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "trade/NotEnoughCoinWindow.h"

using namespace Assets::Brimvale::Scripts::UI;

void storeBuyBtn::buyItem() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        MissingReference("GameSavedDataManager.Instance (shop button)");
        return;
    }
    // A balance equal to the price passes: at a cost of 50, 49 coins open the popup.
    if (save->coin() < coinCost) {
        if (UIManager* ui = UIManager::UI.get()) ui->OpenWindow<NotEnoughCoinWindow>();
        return;
    }
    save->set_coin(-coinCost);
}
