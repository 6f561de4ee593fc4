#pragma once
// The localization facility the game runs on: the available locales (English first, Arabic
// second), the selected locale, string tables loaded from data/strings/, an "initialisation
// done" flag, and delivery of localized strings to the texts that asked for them
// (LocalizeStringEvent). One per world: World::System<LocalizationSettings>().
//
// String table files are JSON: {"entries": [{"key": k, "en": text, "ar": text}, ...]}, UTF-8,
// one file per table named <table>.json.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/StringTable.h"
#include "engine/EngineSystem.h"
#include "engine/Object.h"

namespace engine {
class World;
}
class LocalizeStringEvent;

class LocalizationSettings : public engine::EngineSystem {
public:
    struct Locale {
        std::string code;  // "en", "ar"
        std::string name;  // "English", "Arabic"
    };

    explicit LocalizationSettings(engine::World& world);
    // The current world's instance.
    static LocalizationSettings& Get();

    // Where table files are read from. Default: $BRIMVALE_SOURCE_DIR/data/strings, else
    // ./data/strings. Set it before the first table is asked for.
    static void SetStringsFolder(const std::filesystem::path& folder);
    static std::filesystem::path StringsFolder();

    // Initialisation finishes at the start of the first frame after the facility is made.
    bool initializationDone() const { return ready_; }

    const std::vector<Locale>& availableLocales() const { return locales_; }
    int selectedLocaleIndex() const { return selected_; }
    const Locale& SelectedLocale() const { return locales_[static_cast<size_t>(selected_)]; }
    // Selects the locale at index and redelivers every active text's string; an index outside
    // the list is logged and changes nothing.
    void SetSelectedLocale(int index);

    // The table for the selected locale, loaded on first request; nullptr (with a log line)
    // when the file is missing or not valid. Tables are shared, never copied.
    std::shared_ptr<const StringTable> GetTable(const std::string& tableName);

    // The device's system language name (a device fact; "English" unless a front end says).
    std::string systemLanguage = "English";
    // The language name of the device's locale settings: the first of LC_ALL, LC_MESSAGES and
    // LANG that is set and not empty ("ar_SA.UTF-8" gives "Arabic"); "Unknown" when none is set
    // or its language is not one we name.
    static std::string SystemLanguageFromEnvironment();
    // The same for one locale value ("en_GB.UTF-8", "C").
    static std::string LanguageNameOfLocale(const std::string& locale);

    // Texts that want their string delivered (LocalizeStringEvent registers while enabled).
    void Register(LocalizeStringEvent* text);
    void Unregister(LocalizeStringEvent* text);

    void FrameStart() override;

private:
    struct LoadedTable {
        bool tried = false;
        std::unordered_map<std::string, std::shared_ptr<const StringTable>> byLocale;
    };
    LoadedTable& Load(const std::string& tableName);
    void DeliverAll();

    engine::World& world_;
    std::vector<Locale> locales_{{"en", "English"}, {"ar", "Arabic"}};
    int selected_ = 0;
    bool ready_ = false;
    std::unordered_map<std::string, LoadedTable> tables_;
    std::vector<engine::Ref<LocalizeStringEvent>> texts_;
};
