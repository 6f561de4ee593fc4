#pragma once
// A text the scene localizes by itself: each time its localized string is delivered (Set is
// bound to its LocalizeStringEvent) it switches alignment and layout to the current language.
#include <string>

#include "core/CurrentSelectLanguage.h"
#include "core/TextSettings.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

class LocalizeStringEvent;

class CustomLocalize : public engine::Component {
public:
    engine::Ref<LocalizeStringEvent> localizetionStringEvent;
    CurrentSelectLanguage currentSelectLanguage = CurrentSelectLanguage::English;
    bool typeWritting = false;  // alignment follows the language
    TextSettings englishTextSettings;
    TextSettings arabicTextSettings;
    // Joinable and leavable; nothing raises it.
    static inline engine::Event<> SetLanguageEvent;

    CurrentSelectLanguage selectedLanguage() const { return currentSelectLanguage; }
    void set_selectedLanguage(CurrentSelectLanguage lang) {
        currentSelectLanguage = lang;
        OnStateChange(lang);
    }

    // Applies the layout of currentSelectLanguage; the argument is not consulted.
    void OnStateChange(CurrentSelectLanguage lang);
    // The delivered string itself is ignored: only the selected locale matters.
    void Set(const std::string& hello);
    // Authoring helper: copies the text's current look into the current language's settings.
    void CacheValues();
    void OnSetLanguage() {}
};
