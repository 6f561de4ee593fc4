#pragma once
// The hiring window of a helper kind, opened by its hire tab's ring. Its offer (hire for coins or
// after a rewarded advertisement) is not built yet.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/Object.h"

class UpgradeTab;

namespace Assets::Brimvale::Scripts::UI {

class HelpersHiringWindow : public Window {
public:
    int buyPrice = 0;                // coins
    engine::Ref<::UpgradeTab> upgrade;  // the tab that opened it
    int index = 0;                   // helper index

    void Show() override {
        NotBuiltYet("HelpersHiringWindow: hiring offer");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
