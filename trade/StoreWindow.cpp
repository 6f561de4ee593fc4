#include "trade/StoreWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void StoreWindow::Show() {
    NotBuiltYet("StoreWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
