#pragma once
// The market screen: its content is laid out in the scene; it closes, or switches to the seed
// shop.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class MarketPlaceWindow : public Window {
  public:
    void CloseMarketPlaceWindow();
    void SellShop();
    void OpenBuyShop();
};

}  // namespace Assets::Brimvale::Scripts::UI
