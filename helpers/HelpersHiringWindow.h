#pragma once
// The hiring window of a helper kind other than the sales helpers, opened by its hire tab's
// ring: the kind's icon, title and price, a button that buys the hire for coins and one that
// grants it after a rewarded advertisement.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"

class AdjustLocalizedText;
class UpgradeTab;
namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class HelpersHiringWindow : public Window {
  public:
    int buyPrice = 0;                   // coins; set by the ring
    engine::Ref<::UpgradeTab> upgrade;  // the tab that opened it
    int index = 0;                      // the ring's helper index into the two lists below

    engine::Ref<engine::Text> priceText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<AdjustLocalizedText> titletext;
    std::vector<std::string> helperSprites;  // sprite ids by index
    std::vector<std::string> titleTexts;     // localization keys by index

    // Shown (also while a close is still shrinking it): the panel of the tab that opened it.
    void Show() override;
    // Price as a plain integer (not the ring's compact form), the kind's icon and title.
    void UpdatePanel(int index);
    void BuyButtonClick();
    void AdBuyButtonClick();
    // The advertisement's reward: the hire without charge.
    void AfterAd();
    void CloseWindow();
};

}  // namespace Assets::Brimvale::Scripts::UI
