#include "trade/InventoryWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void InventoryWindow::Show() {
    NotBuiltYet("InventoryWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
