#pragma once
// Warns that the progress is not secured yet and leads to the settings window.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class NotSavingYourProgressWindow : public Window {
public:
    void CloseButton();
    void SettingsButton();
};

}  // namespace Assets::Brimvale::Scripts::UI
