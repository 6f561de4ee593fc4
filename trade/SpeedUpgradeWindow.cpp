#include "trade/SpeedUpgradeWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void SpeedUpgradeWindow::Show() {
    NotBuiltYet("SpeedUpgradeWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
