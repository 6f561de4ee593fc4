/*
 * Copies data-set files as raw text into PlayerPrefs under the keys listed by
 * TitleDataVersionHandler, without parsing them, so malformed JSON is stored as it stands.
 */
#include "app/CachedDataSets.h"

#include <fstream>
#include <sstream>

#include "backend/TitleDataVersionHandler.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"

namespace app {

int CacheDataSetsFromFolder(const std::filesystem::path& folder) {
    int cached = 0;
    // The same sets, under the same keys, as the launch's remote-data cache keeps.
    for (const TitleDataVersionHandler::CacheKeys& set : TitleDataVersionHandler::DataSets()) {
        const std::filesystem::path file = folder / (std::string(set.titleKey) + ".json");
        std::ifstream in(file);
        if (!in) {
            engine::Debug::LogWarning("Data set " + std::string(set.titleKey) + " not found at " +
                                      file.string());
            continue;
        }
        // The whole file is read in one go; an empty file stores an empty text and still counts as
        // cached.
        std::stringstream text;
        text << in.rdbuf();
        engine::PlayerPrefs::SetString(set.jsonKey, text.str());
        ++cached;
    }
    return cached;
}

}  // namespace app
