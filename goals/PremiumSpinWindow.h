#pragma once
// The premium wheel's window, opened from the spin pad while the free spin cools down and the
// advertisement spin is used, or from the lucky wheel's window. Each opening grows the window in
// from half size, refills the slice texts and shows the spins left.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class PremiumSpinWindow : public Window {
  public:
    void Show() override;
    // The close button: back to the HUD, which closes this window.
    void CloseSpinWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
