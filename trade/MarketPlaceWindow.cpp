/*
 * Every action here switches the market's own object off; closing also runs the base Close first,
 * and the buy action first opens the seed window through the manager.
 */
#include "trade/MarketPlaceWindow.h"

#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "trade/SeedsWindow.h"

namespace Assets::Brimvale::Scripts::UI {

void MarketPlaceWindow::CloseMarketPlaceWindow() {
    Close();
    gameObject().SetActive(false);
}

void MarketPlaceWindow::SellShop() {
    gameObject().SetActive(false);
}

void MarketPlaceWindow::OpenBuyShop() {
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<SeedsWindow>();
    gameObject().SetActive(false);
}

}  // namespace Assets::Brimvale::Scripts::UI
