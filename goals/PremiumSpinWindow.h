#pragma once
// The premium wheel's window, opened from the spin pad while the free spin cools down and the
// advertisement spin is used. The wheel and its buttons are not built yet.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class PremiumSpinWindow : public Window {
  public:
    void Show() override {
        NotBuiltYet("PremiumSpinWindow: premium wheel");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
