#pragma once
// The popup that offers the milk, wool or ostrich-egg booster away from its pad; the opener sets
// boosterIndex (0 milk, 1 wool, 2 ostrich eggs) first. Its panel and buttons are not built yet.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class BoosterWindow : public Window {
  public:
    int boosterIndex = 0;

    void Show() override {
        NotBuiltYet("BoosterWindow.SetDataOnPanel");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
