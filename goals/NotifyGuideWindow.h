#pragma once
// A plain closable window for hints; its close button goes back to the HUD.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class NotifyGuideWindow : public Window {
  public:
    void CloseNotifyGuideWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
