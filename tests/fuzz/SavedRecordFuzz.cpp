// A saved record's text as the device store or a backend copy may hold it, damaged or hostile:
// read into its record (never a crash, never a hang), written back and read again unchanged, and
// loaded by the save manager at start with the balances brought within bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameSaveData.h"
#include "core/GameSavedDataManager.h"
#include "engine/World.h"
#include "engine/json/Json.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

template <class R>
void ReadWriteRead(const char* key, const std::string& text) {
    R record;
    if (!engine::Json::Read(text, record, key)) return;
    // What the game writes of a record it read, it reads back to the same text.
    const std::string written = engine::Json::Write(record);
    R again;
    if (!engine::Json::Read(written, again, key) || engine::Json::Write(again) != written) std::abort();
}

constexpr const char* kKeys[] = {
    "areaUnlockData", "cropData",      "tutorialData",     "currencyData",      "countersData", "storageData",
    "gameValueData",  "animalData",    "feedArea",         "upgradeData",       "upgradeUnlock", "userData",
    "storeSpecialData", "configurationData", "localData",  "achievementData",
};

void ReadAs(size_t index, const std::string& text) {
    const char* key = kKeys[index];
    switch (index) {
        case 0: return ReadWriteRead<AreaUnlockStatus>(key, text);
        case 1: return ReadWriteRead<CropDataList>(key, text);
        case 2: return ReadWriteRead<TutorialData>(key, text);
        case 3: return ReadWriteRead<CurrencyXPData>(key, text);
        case 4: return ReadWriteRead<GameCountersData>(key, text);
        case 5: return ReadWriteRead<StorageData>(key, text);
        case 6: return ReadWriteRead<GameValueData>(key, text);
        case 7: return ReadWriteRead<AnimakDataList>(key, text);
        case 8: return ReadWriteRead<FeedAreaDataList>(key, text);
        case 9: return ReadWriteRead<UpgradeData>(key, text);
        case 10: return ReadWriteRead<UpgradeUnlockStatus>(key, text);
        case 11: return ReadWriteRead<userData>(key, text);
        case 12: return ReadWriteRead<StoreSpecialsData>(key, text);
        case 13: return ReadWriteRead<Configuration>(key, text);
        case 14: return ReadWriteRead<LocalGameData>(key, text);
        case 15: return ReadWriteRead<AchievementDataSaveContainer>(key, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Choice c = fuzz::Choose(data, size, std::size(kKeys));
    ReadAs(c.index, c.text);

    fuzz::FreshPrefs();
    engine::PlayerPrefs::SetString(kKeys[c.index], c.text);
    engine::World world;
    auto* save = world.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    save->LoadDeviceRecords();
    const CurrencyXPData& balances = save->data().currencyXPData;
    if (balances.coin < 0 || balances.gem < 0 || balances.coin > GameSavedDataManager::kMaxBalance) std::abort();
    return 0;
}
