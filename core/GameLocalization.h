#pragma once
// The localization single instance: selects the locale and owns the loaded "EnglishArabTable".
// Lives from the launch scene for the whole run (kept across loads); a later copy, such as the
// farm scene's for a direct farm start, destroys its own object when one already exists.
#include <memory>
#include <string>

#include "core/StringTable.h"
#include "engine/Component.h"
#include "engine/Object.h"

class GameLocalization : public engine::Component {
public:
    static constexpr const char* kTableName = "EnglishArabTable";

    static engine::Ref<GameLocalization> instance;
    // The loaded table of the selected locale; empty until the first switch has loaded it.
    std::shared_ptr<const StringTable> currentLocalTable;

    GameLocalization();

    // The localized text of key; "" when no table is loaded or it has no entry for key.
    std::string GetLocalizedString(const std::string& tmprev) const;
    // Switches to the available locale at index (0 English, 1 Arabic).
    void SetLanguage(int index);
    // Design event "User Language " + the device's system language name, straight to analytics.
    void LogLanguage();

    void Awake() override;

private:
    engine::Routine SwitchLocale(int index);
};
