#include "goals/AchievementWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

void AchievementWindow::Show() {
    NotBuiltYet("AchievementWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
