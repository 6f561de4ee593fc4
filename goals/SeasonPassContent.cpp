#include "goals/SeasonPassContent.h"

#include <nlohmann/json.hpp>

#include "core/GameManager.h"
#include "core/NotBuiltYet.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/TutorialManager.h"

namespace {

int IntMember(const nlohmann::json& doc, const char* name) {
    const auto it = doc.find(name);
    return it != doc.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

void SeasonPassContent::ReadJsonData() {
    const std::string text = engine::PlayerPrefs::GetString(kDataKey, "");
    if (text.empty()) {
        engine::Debug::LogWarning("SeasonPassContent: no season definition cached");
        return;
    }
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::Debug::LogError("SeasonPassContent: the season definition is not readable");
        return;
    }
    if (const auto t = doc.find("type"); t != doc.end()) {
        if (t->is_number_integer() && (t->get<int>() == 0 || t->get<int>() == 1))
            type = static_cast<SeasonPassTypes>(t->get<int>());
        else if (t->is_string() && t->get<std::string>() == "GoatPass")
            type = SeasonPassTypes::GoatPass;
        else if (t->is_string() && t->get<std::string>() == "RamadanPass")
            type = SeasonPassTypes::RamadanPass;
    }
    coins = IntMember(doc, "coins");
    gems = IntMember(doc, "gems");
    seeds = IntMember(doc, "seeds");
    // The invariant form, so a change of the device's locale cannot move the season's end.
    if (const auto e = doc.find("endDate"); e != doc.end() && e->is_string()) {
        if (auto parsed = engine::DateTime::FromCultureText(e->get<std::string>())) endDate = *parsed;
    }
}

void SeasonPassContent::Start() {
    ReadJsonData();
    NotBuiltYet("SeasonPassContent tiers and claim record");
    GameManager* hub = GameManager::instance.get();
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr) tutorial->TurnOffSeasonPass();
}
