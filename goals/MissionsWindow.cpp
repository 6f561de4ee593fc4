#include "goals/MissionsWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void MissionsWindow::Show() {
    NotBuiltYet("MissionsWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
