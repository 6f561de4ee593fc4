#include "backend/LeaderboardWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void LeaderboardWindow::Show() {
    NotBuiltYet("LeaderboardWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
