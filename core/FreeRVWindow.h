#pragma once
// The free-gift journey: four rewarded-advertisement gifts in a row. The game manager pays the
// gifts and keeps the saved index; the window draws the steps from it.
#include <vector>

#include "core/Window.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"

namespace Assets::Brimvale::Scripts::UI {

class FreeRVWindow : public Window {
  public:
    static constexpr int kSteps = 4;
    static constexpr float kBarPerStep = 0.24f;

    // The four gift amounts (scene setting): above 50 paid in coins, else in gems.
    std::vector<int> freeRvRewards = {100, 5, 200, 10};
    // Per step: its dot, claimed tick, claim button, arrow and two lock overlays.
    std::vector<engine::Ref<engine::GameObject>> freeRVdots, claimedTickfreeRv, claimBtnFreeRV, Arrow, locked,
        locks;
    // Per step: the dot image and the gift picture.
    std::vector<engine::Ref<engine::Image>> dotImages, rvImage;
    std::string filledDotSpr = "free_rv_dot_filled", camelDotSpr = "free_rv_dot_camel";  // sprite ids
    engine::Ref<engine::Image> camelRvJourneyFiller;
    engine::Ref<engine::GameObject> freeRvTickObject;  // the whole journey is done

    // Redraws the steps, the bar and the done mark from the saved gift index.
    void SetupRVWindow();
    // The close button: back to the HUD.
    void CloseRVWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
