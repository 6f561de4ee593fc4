#pragma once
// The advertisement-unavailable popup: every advertisement kind shows it over the open window
// (which stays open) when nothing is loaded.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class LoadAdWindow : public Window {
  public:
    float hideDelay = 3;  // seconds; not used

    void Init(UIManager* ui) override;
    // The close control: close-popup sound, then Close.
    void CloseAdNotAvailableWindow();

    // Fetches the registered window and shows it with its own Show (not recorded as opened);
    // logs when there is no window manager (the launch scene).
    static void ShowOverOpenWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
