#pragma once
// The sales helpers' hiring window (a permanent or a time-limited hire), opened by their hire
// tab's ring. Its offers are not built yet.
#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/Object.h"

class UpgradeTab;

namespace Assets::Brimvale::Scripts::UI {

class HelpersHiringInAppWindow : public Window {
public:
    engine::Ref<::UpgradeTab> upgrade;  // the tab that opened it
    int index = 0;                      // helper index

    void Show() override {
        NotBuiltYet("HelpersHiringInAppWindow: sales hiring offers");
        Window::Show();
    }
};

}  // namespace Assets::Brimvale::Scripts::UI
