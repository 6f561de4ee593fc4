#pragma once
// Offers the milk, wool or ostrich-egg booster away from its pad: the opener sets boosterIndex
// (0 milk, 1 wool, 2 ostrich eggs) and opens the window. Its buttons pay at that pad, which charges
// its own price and then goes back to the HUD, or opens the gem-shortage window.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class AdjustLocalizedText;

namespace Assets::Brimvale::Scripts::UI {

class BoosterWindow : public Window {
public:
    int boosterIndex = 0;
    std::vector<std::string> boosterTypeSprite;  // by boosterIndex
    std::vector<std::string> boosterTypeString;  // by boosterIndex
    engine::Ref<engine::Image> boosterTypeImage;
    engine::Ref<AdjustLocalizedText> boosterTypeText;
    std::vector<int> gemAmount;  // the shown price, by boosterIndex; authored equal to each pad's
    engine::Ref<engine::Text> gemText;

    void Init(UIManager* ui) override;
    void OnEnable() override;

    // Fills the panel for boosterIndex.
    void SetDataOnPanel();
    void WithGems();
    void WithAD();
    void CloseWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
