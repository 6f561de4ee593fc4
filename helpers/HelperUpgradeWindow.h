#pragma once
// The frame around a hired helper's upgrade panel, opened by its hire tab's ring once the helper
// upgrade manager has filled the panel for the kind.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class HelperUpgradeWindow : public Window {
  public:
    void CloseHelperUpgradeWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
