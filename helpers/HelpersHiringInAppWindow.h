#pragma once
// The sales helpers' hiring window (a permanent or a time-limited hire), opened by their hire
// tab's ring. The time-limited hire of each sales helper ends at a stored time; the helper's
// delivery job asks here whether it still runs. Its offers are not built yet.
#include <string>

#include "core/NotBuiltYet.h"
#include "core/Window.h"
#include "engine/DateTime.h"
#include "engine/Object.h"

class UpgradeTab;

namespace Assets::Brimvale::Scripts::UI {

class HelpersHiringInAppWindow : public Window {
  public:
    // Preference keys of the hire ends (date-time text of the shared timed-end form).
    static constexpr const char* kEndTimeKey1 = "SaleHelper1LimitedTime";
    static constexpr const char* kEndTimeKey2 = "SaleHelper2LimitedTime";
    static constexpr const char* kEndTimeKey3 = "SaleHelper3LimitedTime";

    engine::Ref<::UpgradeTab> upgrade;  // the tab that opened it
    int index = 0;                      // helper index
    // Each sales helper's hire end, as last read.
    engine::DateTime endTimeHelper1, endTimeHelper2, endTimeHelper3;

    void Show() override {
        NotBuiltYet("HelpersHiringInAppWindow: sales hiring offers");
        Window::Show();
    }

    // Whether that sales helper's time-limited hire still runs: its stored end lies after the
    // game clock's now. No end, or an end that cannot be read, means it has ended.
    bool IsSaleHelper1Hired();
    bool IsSaleHelper2Hired();
    bool IsSaleHelper3Hired();

  private:
    static bool StillRuns(const std::string& key, engine::DateTime& end);
};

}  // namespace Assets::Brimvale::Scripts::UI
