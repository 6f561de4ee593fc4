#pragma once
// The level-up reward window. Only the window itself is in place (the commercial break waits
// while it is open); its content comes with its own work.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class LevelUpWindow : public Window {
  public:
    void Show() override {
        NotBuiltYet("LevelUpWindow content");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
