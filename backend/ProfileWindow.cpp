#include "backend/ProfileWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void ProfileWindow::Show() {
    NotBuiltYet("ProfileWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
