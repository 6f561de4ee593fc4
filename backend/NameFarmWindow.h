#pragma once
// The window for the character choice and the farm's name. Only the window is in place; its
// choice and confirmation come with the profile windows. Its object goes inactive on confirm.
#include "core/NotBuiltYet.h"
#include "core/Window.h"

class NameFarmWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    void Show() override {
        NotBuiltYet("NameFarmWindow: character choice and farm name");
        Window::Show();
    }
};
