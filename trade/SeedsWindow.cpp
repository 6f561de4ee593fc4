/*
 * Sells seed packs by row number and leads back to the game window. The index picks a pack from
 * seedDetails, whose price and quantity go to the store found through GameManager; a bad index or
 * a missing store is reported and buys nothing.
 */
#include "trade/SeedsWindow.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "trade/StoreManager.h"

namespace Assets::Brimvale::Scripts::UI {

void SeedsWindow::Init(UIManager* ui) {
    Window::Init(ui);
}

void SeedsWindow::BuySeeds(int index) {
    if (index < 0 || index >= static_cast<int>(seedDetails.size())) {
        engine::Debug::LogErrorf("SeedsWindow: no seed pack {}; nothing bought", index);
        return;
    }
    GameManager* hub = GameManager::instance.get();
    StoreManager* store = hub ? hub->storeManager.get() : nullptr;
    if (!store) {
        MissingReference("GameManager.storeManager");
        return;
    }
    const SeedDetails& pack = seedDetails[static_cast<size_t>(index)];
    store->BuyUnversalSeeds(pack.price, pack.quantity);
}

void SeedsWindow::CloseSeedSellerWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    // Prefers the window's own manager, then the global one; without either, nothing opens.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
