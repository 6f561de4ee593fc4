#include "trade/UpgradeWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void UpgradeWindow::Show() {
    NotBuiltYet("UpgradeWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
