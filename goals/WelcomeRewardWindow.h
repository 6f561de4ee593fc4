#pragma once
// The welcome gift window. Only the window is in place; its gift and claim come with the welcome
// step.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

class WelcomeRewardWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    void Show() override {
        NotBuiltYet("WelcomeRewardWindow: gift and claim");
        Window::Show();
    }
};
