#include "helpers/HelpersHiringInAppWindow.h"

#include "core/TimeDifferenceManager.h"
#include "engine/store/PlayerPrefs.h"

namespace Assets::Brimvale::Scripts::UI {

bool HelpersHiringInAppWindow::IsSaleHelper1Hired() {
    return StillRuns(kEndTimeKey1, endTimeHelper1);
}
bool HelpersHiringInAppWindow::IsSaleHelper2Hired() {
    return StillRuns(kEndTimeKey2, endTimeHelper2);
}
bool HelpersHiringInAppWindow::IsSaleHelper3Hired() {
    return StillRuns(kEndTimeKey3, endTimeHelper3);
}

bool HelpersHiringInAppWindow::StillRuns(const std::string& key, engine::DateTime& end) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return false;
    // An unreadable end (warned by the reader) counts as ended, so the helper's job goes on.
    const std::optional<engine::DateTime> parsed = engine::DateTime::FromCultureText(text);
    if (!parsed) return false;
    end = *parsed;
    return (end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0;
}

}  // namespace Assets::Brimvale::Scripts::UI
