#pragma once
// The coin-shortage popup, opened wherever a coin price cannot be paid. Its coin offer (coins for
// a rewarded advertisement) is not built yet.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughCoinWindow : public Window {
public:
    void Show() override {
        NotBuiltYet("NotEnoughCoinWindow: coin offer");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
