#pragma once
// The storage barn's orders window, opened by the window manager's storage popup. Its rows come
// with the barn orders work.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class BarnOrdersWindow : public Window {
  public:
    void Show() override;
};

}  // namespace Assets::Brimvale::Scripts::UI
