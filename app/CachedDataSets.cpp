#include "app/CachedDataSets.h"

#include <fstream>
#include <sstream>
#include <utility>

#include "backend/RosEvents.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "core/OrdersList.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/TaskSystemManager.h"
#include "trade/BuyManager.h"

namespace app {

int CacheDataSetsFromFolder(const std::filesystem::path& folder) {
    // Title key -> the cache's JSON key.
    const std::pair<const char*, const char*> sets[] = {
        {GameManager::LEVELXP_DATA_TITLE_KEY, GameManager::LEVELXP_DATA_JSON},
        {GameManager::PlayerUpgrades_DATA_TITLE_KEY, GameManager::PlayerUpgrades_DATA_JSON},
        {GameManager::ByProducts_DATA_TITLE_KEY, GameManager::ByProducts_DATA_JSON},
        {GameManager::XpReward_DATA_TITLE_KEY, GameManager::XpReward_DATA_JSON},
        {OrdersList::Order_Details_DATA_TITLE_KEY, OrdersList::Order_Details_DATA_JSON},
        {"RosEventDataNewVersion", RosEvents::kDataJson},
        {"AreasDetailsV5", BuyManager::AREA_DATA_JSON},
        {AnimalDetailsManager::Animals_Details_DATA_TITLE_KEY,
         AnimalDetailsManager::Animals_Details_DATA_JSON},
        {TaskSystemManager::kTaskDataTitleKey, TaskSystemManager::kTaskDataKey},
    };
    int cached = 0;
    for (const auto& [title, jsonKey] : sets) {
        const std::filesystem::path file = folder / (std::string(title) + ".json");
        std::ifstream in(file);
        if (!in) {
            engine::Debug::LogWarning("Data set " + std::string(title) + " not found at " + file.string());
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        engine::PlayerPrefs::SetString(jsonKey, text.str());
        ++cached;
    }
    return cached;
}

}  // namespace app
