#include "backend/SettingWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void SettingWindow::Show() {
    NotBuiltYet("SettingWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
