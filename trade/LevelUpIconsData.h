#pragma once
// The pictures and caption keys the level-up reward screen shows for the skins, areas and
// features a level hands out. A shared data asset read from data/scene/level_up_icons.json.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/LevelUpRewards.h"
#include "core/UpgradeID.h"

class LevelUpIconsData {
public:
    struct LevelUpSkinIconsData {
        std::string name;  // caption key in the string table
        std::string icon;  // sprite id
        UpgradeID skinName = UpgradeID::fenceVisual1;
    };
    struct LevelUpAreasIconData {
        std::string name;
        std::string icon;
        AreaReward areaName = AreaReward::Chicken;
    };
    struct LevelUpFeaturesIconData {
        std::string name;
        std::string icon;
        FeatureUnlocked featureName = FeatureUnlocked::Barn;
    };

    std::vector<LevelUpSkinIconsData> levelUpImagesDataOfSkins;
    std::vector<LevelUpAreasIconData> levelUpImagesDataOfAreas;
    std::vector<LevelUpFeaturesIconData> levelUpImagesDataOfFeatures;

    // The first entry for the skin; nullptr when the table has none.
    const LevelUpSkinIconsData* FindSkin(UpgradeID skin) const;
    const LevelUpAreasIconData* FindArea(AreaReward area) const;
    const LevelUpFeaturesIconData* FindFeature(FeatureUnlocked feature) const;

    static std::filesystem::path DefaultFile();
    // An unreadable file or text gives an empty table and a log line; a bad entry is skipped with one.
    static LevelUpIconsData Load(const std::filesystem::path& file);
    static LevelUpIconsData FromText(const std::string& text, const std::string& where);
};
