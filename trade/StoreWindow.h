#pragma once
// The store screen. While it is open the HUD is hidden; opening it marks the store as seen
// ("Shop"), shows the daily specials and the free coin and gem amounts of the advertisement
// buttons. The shortage windows and the free-reward advertisements make its buttons usable again.
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Assets::Brimvale::Scripts::UI {

class StoreWindow : public Window {
  public:
    std::vector<engine::Ref<engine::Button>> allStoreButtons;
    engine::Ref<engine::Text> freeCoinsAmountText, freeGemsAmountText;  // on the advertisement buttons
    bool showAppOpen = false;

    void OnEnable() override;
    void OnDisable() override;
    void CloseStoreWindow();
    void TurnButtonInteractableOn();
    void TurnButtonInteractableOff();
};

}  // namespace Assets::Brimvale::Scripts::UI
