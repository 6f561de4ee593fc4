/*
 * Turns a JSON text into three lists of icon entries, for skins, areas and features, and looks
 * entries up by key. Load reads the whole file and hands it to FromText, which checks the shape
 * entry by entry. Problems are logged rather than thrown by the checks here, so a bad entry costs
 * just itself and the rest of the table stays usable.
 */
#include "trade/LevelUpIconsData.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "core/FarmLayout.h"
#include "engine/Debug.h"
#include "engine/json/JsonShape.h"

namespace {

// The member pointer names the field to compare, which lets one search serve the three entry
// types. The scan is linear and the first match wins over later duplicates. The result points into
// the vector, so it must not be kept across a change to that vector.
template <class Entry, class Key>
const Entry* FindBy(const std::vector<Entry>& entries, Key Entry::*key, Key value) {
    for (const Entry& e : entries)
        if (e.*key == value) return &e;
    return nullptr;
}

// A missing or non-string member becomes an empty string. An entry without a name or icon is
// therefore still loaded, with that field empty.
std::string Str(const nlohmann::json& j, const char* member) {
    auto it = j.find(member);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

const LevelUpIconsData::LevelUpSkinIconsData* LevelUpIconsData::FindSkin(UpgradeID skin) const {
    return FindBy(levelUpImagesDataOfSkins, &LevelUpSkinIconsData::skinName, skin);
}

const LevelUpIconsData::LevelUpAreasIconData* LevelUpIconsData::FindArea(AreaReward area) const {
    return FindBy(levelUpImagesDataOfAreas, &LevelUpAreasIconData::areaName, area);
}

const LevelUpIconsData::LevelUpFeaturesIconData* LevelUpIconsData::FindFeature(FeatureUnlocked feature) const {
    return FindBy(levelUpImagesDataOfFeatures, &LevelUpFeaturesIconData::featureName, feature);
}

std::filesystem::path LevelUpIconsData::DefaultFile() {
    return FarmLayout::DataFolder() / "scene" / "level_up_icons.json";
}

LevelUpIconsData LevelUpIconsData::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Debug::LogError("LevelUpIconsData: cannot read " + file.string() + "; no level-up icons");
        return {};
    }
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

LevelUpIconsData LevelUpIconsData::FromText(const std::string& text, const std::string& where) {
    LevelUpIconsData out;
    const nlohmann::json j = engine::json_shape::ParseOutside(text, where);
    if (!j.is_object()) {
        engine::Debug::LogError("LevelUpIconsData: " + where + " is not a JSON object; no level-up icons");
        return out;
    }
    if (auto skins = j.find("levelUpImagesDataOfSkins"); skins != j.end() && skins->is_array()) {
        for (const auto& e : *skins) {
            std::optional<UpgradeID> id;
            // The id stays empty both for an entry that is not an object and for a name the parser
            // does not know, so the one check below rejects both.
            if (e.is_object()) id = JsonEnumNames(UpgradeID{}).Parse(Str(e, "skinName"));
            if (!id) {
                engine::Debug::LogError("LevelUpIconsData: " + where + ": a skin entry without a known skinName; skipped");
                continue;
            }
            out.levelUpImagesDataOfSkins.push_back({Str(e, "name"), Str(e, "icon"), *id});
        }
    }
    // Areas and features are keyed by their numbers.
    auto numbered = [&](const char* list, const char* key, auto add) {
        auto it = j.find(list);
        // A missing list is simply left empty, without a log line.
        if (it == j.end() || !it->is_array()) return;
        for (const auto& e : *it) {
            // The order matters: contains must come before the index, because reading an absent
            // key of a const JSON object through operator[] is undefined behaviour.
            if (!e.is_object() || !e.contains(key) || !e[key].is_number_integer()) {
                engine::Debug::LogError(std::string("LevelUpIconsData: ") + where + ": an entry of " + list +
                                        " without a number " + key + "; skipped");
                continue;
            }
            add(Str(e, "name"), Str(e, "icon"), e[key].get<int>());
        }
    };
    // The integer in the file becomes the enum value directly, so renumbering AreaReward or
    // FeatureUnlocked changes which entry a lookup finds.
    numbered("levelUpImagesDataOfAreas", "areaName", [&](std::string n, std::string i, int v) {
        out.levelUpImagesDataOfAreas.push_back({std::move(n), std::move(i), static_cast<AreaReward>(v)});
    });
    numbered("levelUpImagesDataOfFeatures", "featureName", [&](std::string n, std::string i, int v) {
        out.levelUpImagesDataOfFeatures.push_back({std::move(n), std::move(i), static_cast<FeatureUnlocked>(v)});
    });
    return out;
}
