#pragma once
// The seven-day login reward window. Only the window is in place; its day cells and claim come
// with the login rewards.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

class DailyRewardWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    void Show() override {
        NotBuiltYet("DailyRewardWindow: day cells and claim");
        Window::Show();
    }
};
