#pragma once
// The lucky wheel's window. Its buttons belong to the wheel (SpinController); each opening grows
// the whole window in from half size and refills the slice texts.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class SpinWindow : public Window {
  public:
    void Show() override;
    // The close button: back to the HUD, which closes this window.
    void CloseSpinWindow();
    void OpenPremiumWheel();
    // Shrinks the window to nothing while the wheel resets after a payout.
    void CloseAnimation();

    // How both wheel windows open: the whole window grows in from half size (in-quad). The base
    // window's popup animation is not used, and a close still shrinking the popup is stopped so
    // it cannot hide the window again.
    static void GrowIn(Window& window);
};

}  // namespace Assets::Brimvale::Scripts::UI
