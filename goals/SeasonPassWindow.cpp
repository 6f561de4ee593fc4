#include "goals/SeasonPassWindow.h"

#include "core/NotBuiltYet.h"

namespace Assets::Brimvale::Scripts::UI {

bool SeasonPassWindow::IsClaimable() {
    NotBuiltYet("SeasonPassWindow.IsClaimable");
    return false;
}

void SeasonPassWindow::Show() {
    NotBuiltYet("SeasonPassWindow content");
    Window::Show();
}

}  // namespace Assets::Brimvale::Scripts::UI
