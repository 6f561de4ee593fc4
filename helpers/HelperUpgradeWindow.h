#pragma once
// The window of a hired helper's upgrade panel, opened by its hire tab's ring. The panel's rows
// and purchases are not built yet.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class HelperUpgradeWindow : public Window {
public:
    void Show() override {
        NotBuiltYet("HelperUpgradeWindow: upgrade panel");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
