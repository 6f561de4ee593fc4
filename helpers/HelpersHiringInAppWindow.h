#pragma once
// The sales helpers' hiring window, opened by their hire tab's ring: its hire button hires the
// tab's sales helper for good, its advertisement hires it for 300 s. The time-limited hire keeps
// a flag and an end time on the device, so it survives a restart; the helper's delivery job asks
// here whether it still runs.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/DateTime.h"
#include "engine/Object.h"

class AdjustLocalizedText;
class UpgradeTab;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class HelpersHiringInAppWindow : public Window {
  public:
    // Preference keys of the hire ends (date-time text of the shared timed-end form).
    static constexpr const char* kEndTimeKey1 = "SaleHelper1LimitedTime";
    static constexpr const char* kEndTimeKey2 = "SaleHelper2LimitedTime";
    static constexpr const char* kEndTimeKey3 = "SaleHelper3LimitedTime";
    static constexpr int kLimitedHireSeconds = 300;

    engine::Ref<::UpgradeTab> upgrade;  // the tab that opened it
    int index = 0;                      // the ring's helper index into the two lists below
    engine::Ref<engine::Image> iconImage;
    engine::Ref<AdjustLocalizedText> titletext;
    std::vector<std::string> helperSprites;  // sprite ids by index
    std::vector<std::string> titleTexts;     // localization keys by index
    // The buttons of each sales helper; only the tab's helper's group is shown.
    engine::Ref<engine::GameObject> sellingHelper1Buttons, sellingHelper2Buttons, sellingHelper3Buttons;
    // Each sales helper's hire end, as last written or read.
    engine::DateTime endTimeHelper1, endTimeHelper2, endTimeHelper3;

    // Shown (also while a close is still shrinking it): the panel of the tab that opened it.
    void Show() override;
    void UpdatePanel(int index);
    // The tab's sales helper for good, without charge.
    void BuyButtonClick();
    void AdBuyButtonClick();
    // The advertisement's reward: the tab's sales helper for 300 s.
    void AfterAd();
    void CloseWindow();

    // The end of that sales helper's hire: the game clock's now plus durationInSeconds, stored.
    void AddBoosterHelper1(int durationInSeconds);
    void AddBoosterHelper2(int durationInSeconds);
    void AddBoosterHelper3(int durationInSeconds);

    // Whether that sales helper's time-limited hire still runs: its stored end lies after the
    // game clock's now. No end, or an end that cannot be read, means it has ended.
    bool IsSaleHelper1Hired();
    bool IsSaleHelper2Hired();
    bool IsSaleHelper3Hired();

  private:
    static void StoreEnd(const std::string& key, engine::DateTime& end, int durationInSeconds);
    static bool StillRuns(const std::string& key, engine::DateTime& end);
};

}  // namespace Assets::Brimvale::Scripts::UI
