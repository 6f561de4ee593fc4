/*
 * Keeps one localization component alive across scene loads and swaps its string table when the
 * language changes. Awake and SetLanguage both go through SwitchLocale, which waits until the
 * settings are initialised, so a lookup made before the first switch finishes gives an empty
 * string.
 */
#include "core/GameLocalization.h"

#include "core/GameAnalytics.h"
#include "core/LocalizationSettings.h"
#include "core/PrefManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

engine::Ref<GameLocalization> GameLocalization::instance;

GameLocalization::GameLocalization() {
    // Registered in the constructor, so the name is known before Awake calls Invoke with it.
    RegisterMethod("LogLanguage", [this] { LogLanguage(); });
}

void GameLocalization::Awake() {
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        // Leaving here keeps the duplicate from replacing instance, logging the language again or
        // starting another switch.
        return;
    }
    instance = this;
    engine::DontDestroyOnLoad(&gameObject());
    Invoke("LogLanguage", 1.0f);
    // The saved setting alone picks the game's language: a fresh save starts in English whatever
    // the device speaks.
    const bool arabic = PrefManager::selectedLanguageSaved() && PrefManager::selectedLanguage() == 1;
    StartRoutine(SwitchLocale(arabic ? 1 : 0));
}

engine::Routine GameLocalization::SwitchLocale(int index) {
    LocalizationSettings* loc = &gameObject().world().System<LocalizationSettings>();
    co_await engine::WaitUntil([loc] { return loc->initializationDone(); });
    // The locale is selected before the table is fetched, as GetTable is given only the table's
    // name.
    loc->SetSelectedLocale(index);
    currentLocalTable = loc->GetTable(kTableName);
    co_await engine::NextFrame();
}

void GameLocalization::SetLanguage(int index) {
    StartRoutine(SwitchLocale(index));
}

std::string GameLocalization::GetLocalizedString(const std::string& tmprev) const {
    if (!currentLocalTable) return {};
    const std::string* entry = currentLocalTable->GetEntry(tmprev);
    return entry ? *entry : std::string();
}

void GameLocalization::LogLanguage() {
    LocalizationSettings& loc = gameObject().world().System<LocalizationSettings>();
    GameAnalytics::NewDesignEvent("User Language " + loc.systemLanguage);
}
