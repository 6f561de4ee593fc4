#pragma once
// The skip-its shortage popup: its content is laid out in the scene; it only closes.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughSkipItsWindow : public Window {
  public:
    void CloseNotEnoughSkipItsWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
