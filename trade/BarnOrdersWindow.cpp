#include "trade/BarnOrdersWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void BarnOrdersWindow::Show() {
    NotBuiltYet("BarnOrdersWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
