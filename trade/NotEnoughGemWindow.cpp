#include "trade/NotEnoughGemWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void NotEnoughGemWindow::Show() {
    NotBuiltYet("NotEnoughGemWindow: gem offer");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
