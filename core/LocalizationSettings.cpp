/*
 * Keeps the selected locale, the loaded string tables and the list of texts waiting for their
 * strings. The first FrameStart marks the facility ready and delivers to the registered texts, and
 * each later locale change delivers again. A delivery calls RefreshString on the text, which comes
 * back through GetTable, and that reads the table's file on first use. The folder override is
 * shared by the whole process, while tables and texts belong to one instance.
 */
#include "core/LocalizationSettings.h"

#include "engine/AppPaths.h"

#include <cctype>
#include <cstdlib>
#include <utility>
#include <fstream>
#include <nlohmann/json.hpp>

#include "core/LocalizeStringEvent.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace {

std::filesystem::path& folderOverride() {
    static std::filesystem::path p;
    return p;
}

}  // namespace

LocalizationSettings::LocalizationSettings(engine::World& world) : world_(world) {}

std::string LocalizationSettings::LanguageNameOfLocale(const std::string& locale) {
    // Cuts at the first separator: "ar_SA.UTF-8" gives "ar", and "C.UTF-8" gives "c" once lowered.
    // With no separator, find_first_of returns npos and substr keeps the whole value.
    std::string code = locale.substr(0, locale.find_first_of("_.@-"));
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The C locale speaks English.
    if (code == "c" || code == "posix") return "English";
    static const std::pair<const char*, const char*> kNames[] = {
        {"en", "English"},    {"ar", "Arabic"},  {"fr", "French"},   {"de", "German"},
        {"es", "Spanish"},    {"it", "Italian"}, {"pt", "Portuguese"}, {"nl", "Dutch"},
        {"ru", "Russian"},    {"tr", "Turkish"}, {"fa", "Persian"},  {"ur", "Urdu"},
        {"hi", "Hindi"},      {"bn", "Bengali"}, {"id", "Indonesian"}, {"ms", "Malay"},
        {"zh", "Chinese"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"pl", "Polish"},
        {"sv", "Swedish"},    {"he", "Hebrew"},  {"el", "Greek"},    {"uk", "Ukrainian"},
    };
    for (const auto& [c, name] : kNames)
        if (code == c) return name;
    return "Unknown";
}

std::string LocalizationSettings::SystemLanguageFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // The first non-empty variable decides, even when its language is not in the list:
        // LC_ALL=xx_YY gives "Unknown" although LANG says en_US.
        if (value && *value) return LanguageNameOfLocale(value);
    }
    return "Unknown";
}

LocalizationSettings& LocalizationSettings::Get() {
    return engine::World::current()->System<LocalizationSettings>();
}

void LocalizationSettings::SetStringsFolder(const std::filesystem::path& folder) {
    folderOverride() = folder;
}

std::filesystem::path LocalizationSettings::StringsFolder() {
    if (!folderOverride().empty()) return folderOverride();
    return engine::AppPaths::gameDataDir() / "strings";
}

void LocalizationSettings::FrameStart() {
    if (ready_) return;
    // Set before delivering, since DeliverAll and RefreshString both do nothing until the flag is
    // up.
    ready_ = true;
    DeliverAll();
}

void LocalizationSettings::SetSelectedLocale(int index) {
    if (index < 0 || index >= static_cast<int>(locales_.size())) {
        engine::Debug::LogError("Locale index out of range: " + std::to_string(index));
        return;
    }
    // Before the first frame this only stores the choice, and FrameStart delivers it later.
    selected_ = index;
    DeliverAll();
}

LocalizationSettings::LoadedTable& LocalizationSettings::Load(const std::string& tableName) {
    LoadedTable& t = tables_[tableName];
    if (t.tried) return t;
    // Marked before reading, so a missing or invalid file is logged once and not opened again;
    // byLocale then stays empty and GetTable gives nullptr.
    t.tried = true;
    std::filesystem::path file = StringsFolder() / (tableName + ".json");
    std::ifstream in(file);
    if (!in) {
        engine::Debug::LogError("String table not found: " + file.string());
        return t;
    }
    nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array()) {
        engine::Debug::LogError("String table is not valid: " + file.string());
        return t;
    }
    std::unordered_map<std::string, std::shared_ptr<StringTable>> made;
    for (const Locale& l : locales_) made[l.code] = std::make_shared<StringTable>(tableName, l.code);
    for (const auto& e : doc["entries"]) {
        if (!e.is_object() || !e.contains("key") || !e["key"].is_string()) {
            engine::Debug::LogWarning("String table " + tableName + ": an entry without a key is skipped");
            continue;
        }
        const std::string key = e["key"].get<std::string>();
        for (auto& [code, table] : made) {
            // A locale without text for this key just lacks the entry, while the other locales
            // still get theirs.
            auto it = e.find(code);
            if (it != e.end() && it->is_string()) table->AddEntry(key, it->get<std::string>());
        }
    }
    for (auto& [code, table] : made) t.byLocale[code] = std::move(table);
    return t;
}

std::shared_ptr<const StringTable> LocalizationSettings::GetTable(const std::string& tableName) {
    LoadedTable& t = Load(tableName);
    auto it = t.byLocale.find(SelectedLocale().code);
    return it == t.byLocale.end() ? nullptr : it->second;
}

void LocalizationSettings::Register(LocalizeStringEvent* text) {
    // Registering twice keeps one entry, so a text gets one refresh per delivery.
    for (auto& r : texts_)
        if (r.get() == text) return;
    texts_.emplace_back(text);
}

void LocalizationSettings::Unregister(LocalizeStringEvent* text) {
    // Also drops entries whose reference has gone null.
    std::erase_if(texts_, [&](const engine::Ref<LocalizeStringEvent>& r) { return !r || r.get() == text; });
}

void LocalizationSettings::DeliverAll() {
    if (!ready_) return;
    // A delivery may enable or disable other texts; walk a copy.
    std::vector<engine::Ref<LocalizeStringEvent>> snapshot = texts_;
    // A text enabled during the walk is missing from the copy but fetches its string in its own
    // OnEnable.
    for (auto& r : snapshot)
        if (LocalizeStringEvent* t = r.get()) t->RefreshString();
}
