#pragma once
// The string-localization event of one text: a table and key; each time the localized string
// is delivered (on enable, once localization is ready, and after every locale change) it raises
// OnUpdateString with the text ("" for a missing key). The scene binds the text setter and,
// for layout-switching texts, CustomLocalize::Set to it.
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"

class LocalizeStringEvent : public engine::Component {
public:
    std::string tableName = "EnglishArabTable";
    std::string entryKey;
    engine::Event<const std::string&> OnUpdateString;

    // Looks the key up in the selected locale's table and raises OnUpdateString; does nothing
    // while localization is not ready.
    void RefreshString();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
