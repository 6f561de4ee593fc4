#pragma once
// The popup shown when a coin price cannot be paid. Its offer (buttons to the store) comes with
// the shortage windows' own work.
#include "core/Window.h"
#include "engine/Debug.h"

namespace Assets::Brimvale::Scripts::UI {

class NotEnoughCoinWindow : public Window {
  public:
    void Show() override {
        engine::Debug::Log("NotEnoughCoinWindow: offer content not built yet");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
