#pragma once
// The free-gift window: four rewarded-advertisement gifts per cycle. Only the gift amounts and
// the redraw hook are in place; the window's steps and bar come with its own work.
#include <vector>

#include "core/NotBuiltYet.h"
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class FreeRVWindow : public Window {
  public:
    // The four gift amounts (scene setting): above 50 paid in coins, else in gems.
    std::vector<int> freeRvRewards = {100, 5, 200, 10};

    // Redraws the steps from the saved gift index.
    void SetupRVWindow() { NotBuiltYet("FreeRVWindow.SetupRVWindow"); }
};

}  // namespace Assets::Brimvale::Scripts::UI
