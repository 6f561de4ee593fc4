/*
 * Keeps a single manager alive across scenes and moves the player's records between memory and the
 * device preferences as JSON text. Saving goes by record kind: one switch pairs a kind with its
 * record and setter, and the stamped saves set the time on the record first. Coins and gems take
 * their own path, where a setter adds a change, writes the currency record and refreshes the HUD.
 * Loading fills the records key by key and then pulls balances, experience and level into range.
 * Awake must run first, as it sets the shared instance.
 */
#include "core/GameSavedDataManager.h"

#include <fmt/format.h>

#include <set>
#include <string>

#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/SavedRecordParse.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Notice.h"
#include "engine/World.h"
#include "engine/json/Json.h"
#include "engine/store/PlayerPrefs.h"

using engine::Debug;

engine::Ref<GameSavedDataManager> GameSavedDataManager::Instance;

namespace {
// The callers told that there is no manager; a new manager starts the count again.
std::set<std::string>& ToldMissing() {
    static std::set<std::string> told;
    return told;
}
}  // namespace

void GameSavedDataManager::Awake() {
    // A second manager removes its own game object and leaves before it can replace the first one
    // or clear the list of told callers.
    if (Instance && Instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    Instance = this;
    ToldMissing().clear();
    engine::DontDestroyOnLoad(&gameObject());
    // An assigned holder is kept; otherwise one on the same object is used, and a new one is added
    // only when there is none.
    if (!saveData) {
        GameSaveData* holder = GetComponent<GameSaveData>();
        if (!holder) holder = gameObject().AddComponent<GameSaveData>();
        saveData = holder;
    }
}

// Returns null when no manager is live, so callers must test the result. The error is logged once
// per caller name until a new manager wakes up.
GameSavedDataManager* GameSavedDataManager::Get(const char* caller) {
    if (GameSavedDataManager* live = Instance.get()) return live;
    if (ToldMissing().insert(caller).second)
        Debug::LogErrorf("{}: there is no save manager in this scene; the saved progress reads as new",
                         caller);
    return nullptr;
}

const char* GameSavedDataManager::PrefKey(SaveDataTypes type) {
    switch (type) {
        case SaveDataTypes::configuration:
            return "configurationData";
        default:
            if (auto name = JsonEnumNames(type).Name(type)) return name->data();
            return "";
    }
}

namespace {
// Calls f(record, facade setter) for the record of a kind saved through savePrefData; nothing
// for configuration (it lives in memory and on the backend only) or an unknown value.
template <class F>
void ForRecord(GameSaveData& d, SaveDataTypes type, F&& f) {
    // The callback is a generic lambda, as the cases pass different record types. The currency and
    // local records have no case here; set_coin, set_gem and saveLocalData write those directly.
    switch (type) {
        case SaveDataTypes::areaUnlockData:
            return f(d.areaUnlockData, &PrefManager::set_areaUnlockData);
        case SaveDataTypes::cropData:
            return f(d.cropsSavedData, &PrefManager::set_cropData);
        case SaveDataTypes::tutorialData:
            return f(d.tutorialSavedData, &PrefManager::set_tutorialData);
        case SaveDataTypes::countersData:
            return f(d.countersSavedData, &PrefManager::set_countersData);
        case SaveDataTypes::storageData:
            return f(d.storageSavedData, &PrefManager::set_storageData);
        case SaveDataTypes::gameValueData:
            return f(d.gameValueSavedData, &PrefManager::set_gameValueData);
        case SaveDataTypes::animalData:
            return f(d.animalSavedData, &PrefManager::set_animalData);
        case SaveDataTypes::upgradeData:
            return f(d.upgradeSavedData, &PrefManager::set_upgradeData);
        case SaveDataTypes::userData:
            return f(d.userSavedData, &PrefManager::set_userData);
        case SaveDataTypes::storeSpecialData:
            return f(d.storeSpecialsData, &PrefManager::set_storeSpecialData);
        case SaveDataTypes::feedArea:
            return f(d.feedSavedData, &PrefManager::set_feedArea);
        case SaveDataTypes::upgradeUnlock:
            return f(d.upgradeUnlockData, &PrefManager::set_upgradeUnlock);
        case SaveDataTypes::achievementData:
            return f(d.AchievementData, &PrefManager::set_achievementData);
        case SaveDataTypes::configuration:
        default:
            return;
    }
}
}  // namespace

void GameSavedDataManager::savePrefData(SaveDataTypes dataToSave) {
    ForRecord(data(), dataToSave, [](auto& record, auto set) { set(engine::Json::Write(record)); });
}

void GameSavedDataManager::saveLocalData() {
    PrefManager::set_localData(engine::Json::Write(data().localGameData));
}

void GameSavedDataManager::StampedSave(SaveDataTypes type) {
    const engine::DateTime now = TimeDifferenceManager::UtcNow();
    // The time goes onto the record before savePrefData turns it into text, otherwise the stored
    // copy would carry the old stamp. The lambda is compiled for each record type ForRecord
    // passes, so they all need a SaveTime field.
    ForRecord(data(), type, [&](auto& record, auto) { record.SaveTime = now; });
    savePrefData(type);
}

void GameSavedDataManager::saveAnimalPref() {
    StampedSave(SaveDataTypes::animalData);
}
void GameSavedDataManager::SaveFeedingAreaPref() {
    StampedSave(SaveDataTypes::feedArea);
}
void GameSavedDataManager::SaveTableData() {
    StampedSave(SaveDataTypes::gameValueData);
}
// Writes the same record as SaveTableData, so either call stores both sets of changes.
void GameSavedDataManager::saveBuyPrice() {
    StampedSave(SaveDataTypes::gameValueData);
}
void GameSavedDataManager::SaveStorageData() {
    StampedSave(SaveDataTypes::storageData);
}
void GameSavedDataManager::saveStoreSpecials() {
    StampedSave(SaveDataTypes::storeSpecialData);
}
void GameSavedDataManager::resetPuzzleReward() {
    data().countersSavedData.puzzleCount = 0;
    StampedSave(SaveDataTypes::countersData);
}

int GameSavedDataManager::coin() const {
    return data().currencyXPData.coin;
}

namespace {

// The sum kept within [low, high]: a saved value or a payment out of range never wraps around.
int Bounded(int64_t value, int low, int high, const char* what) {
    // The setters add in 64 bits, so the sum is still exact when it is compared. With a low bound
    // of 0, a value of -5 comes back as 0 and is logged.
    if (value >= low && value <= high) return static_cast<int>(value);
    const int kept = value < low ? low : high;
    Debug::LogWarningf("{} {} out of range; kept at {}", what, value, kept);
    return kept;
}

}  // namespace

// Zero is the lowest value allowed here, while the setters let a balance go down to -kMaxBalance,
// so a negative balance becomes 0 when the records are loaded.
void GameSavedDataManager::CheckBounds() {
    GameSaveData& d = data();
    d.currencyXPData.coin = Bounded(d.currencyXPData.coin, 0, kMaxBalance, "Coins");
    d.currencyXPData.gem = Bounded(d.currencyXPData.gem, 0, kMaxBalance, "Gems");
    d.userSavedData.xp = Bounded(d.userSavedData.xp, 0, kMaxBalance, "Experience");
    d.userSavedData.level = Bounded(d.userSavedData.level, 0, kMaxLevel, "Level");
}

// The argument is a change, not a new balance: with 100 coins, set_coin(-30) leaves 70 and reports
// 30 spent to the mission and the achievement. A change of 0 reports nothing but still writes the
// record and refreshes the HUD.
void GameSavedDataManager::set_coin(int value) {
    data().currencyXPData.coin = Bounded(int64_t{data().currencyXPData.coin} + value, -kMaxBalance, kMaxBalance, "Coins");
    if (value > 0) {
        if (AchievementManager* a = AchievementManager::Get()) {
            a->ProgressAchievement("Moneybags", value, 0);
        } else {
            Debug::Logf("Achievement progress \"Moneybags\" {} dropped: no achievement manager", value);
        }
    } else if (value < 0) {
        if (MissionManager* m = MissionManager::instance.get()) {
            m->UpdateCoinSpenderMission(-value);
        } else {
            Debug::Logf("Coin-spender mission {} dropped: no mission manager", -value);
        }
        if (AchievementManager* a = AchievementManager::Get()) {
            a->ProgressAchievement("Lavish Spender", -value, 0);
        } else {
            Debug::Logf("Achievement progress \"Lavish Spender\" {} dropped: no achievement manager", -value);
        }
    }
    // Coins and gems share this record, so the write also stores the result of an earlier
    // set_Coin_NoSave.
    PrefManager::set_currencyData(engine::Json::Write(data().currencyXPData));
    RefreshHud();
}

int GameSavedDataManager::gem() const {
    return data().currencyXPData.gem;
}

// Adds to the balance like set_coin, but reports nothing to missions or achievements.
void GameSavedDataManager::set_gem(int value) {
    data().currencyXPData.gem = Bounded(int64_t{data().currencyXPData.gem} + value, -kMaxBalance, kMaxBalance, "Gems");
    PrefManager::set_currencyData(engine::Json::Write(data().currencyXPData));
    RefreshHud();
}

// Changes memory only. The sum reaches the device with the next set_coin or set_gem, and the HUD
// isn't told.
void GameSavedDataManager::set_Coin_NoSave(int value) {
    data().currencyXPData.coin = Bounded(int64_t{data().currencyXPData.coin} + value, -kMaxBalance, kMaxBalance, "Coins");
}

void GameSavedDataManager::RefreshHud() {
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}

namespace {

void TellUnreadable(const char* key, const std::string& side) {
    engine::Notice::Tell(fmt::format("the saved \"{}\" was unreadable; it starts afresh, the old text is kept as \"{}\"",
                                     key, side));
}

}  // namespace

// Looks for a free side key: cropData_unreadable, then cropData_unreadable1, then
// cropData_unreadable2. Older texts kept under those names are not overwritten, and the text under
// the main key is left as it is.
void GameSavedDataManager::KeepUnreadable(const char* key, const std::string& text) {
    std::string side = std::string(key) + "_unreadable";
    for (int n = 1; engine::PlayerPrefs::HasKey(side); ++n) {
        // The same text stays in place until the record is written again: keep it aside once.
        if (engine::PlayerPrefs::GetString(side, "") == text) {
            Debug::LogWarningf("Saved record \"{}\" is unreadable; defaults used, the text is kept under \"{}\"",
                               key, side);
            TellUnreadable(key, side);
            return;
        }
        side = std::string(key) + "_unreadable" + std::to_string(n);
    }
    engine::PlayerPrefs::SetString(side, text);
    Debug::LogWarningf("Saved record \"{}\" is unreadable; defaults used, the text kept under \"{}\"", key,
                       side);
    TellUnreadable(key, side);
}

// A missing key and an empty text are treated alike, and both leave the record untouched.
template <class R>
void GameSavedDataManager::LoadOne(const char* key, R& record) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) {
        Debug::Logf("No saved text under \"{}\"; the record stays as it is", key);
        return;
    }
    // Parsed into a new object, so values of the old record can't mix with the loaded ones.
    R loaded;
    ParseRecord(key, text, loaded);
    record = std::move(loaded);
}

void GameSavedDataManager::LoadDeviceRecords() {
    GameSaveData& d = data();
    LoadOne("areaUnlockData", d.areaUnlockData);
    LoadOne("cropData", d.cropsSavedData);
    LoadOne("tutorialData", d.tutorialSavedData);
    LoadOne("currencyData", d.currencyXPData);
    LoadOne("countersData", d.countersSavedData);
    LoadOne("storageData", d.storageSavedData);
    LoadOne("gameValueData", d.gameValueSavedData);
    LoadOne("animalData", d.animalSavedData);
    LoadOne("feedArea", d.feedSavedData);
    LoadOne("upgradeData", d.upgradeSavedData);
    LoadOne("upgradeUnlock", d.upgradeUnlockData);
    LoadOne("userData", d.userSavedData);
    LoadOne("storeSpecialData", d.storeSpecialsData);
    LoadOne("configurationData", d.configurationData);
    LoadOne("localData", d.localGameData);
    LoadOne("achievementData", d.AchievementData);
    // Has to come last, because it works on the currency and user records just loaded. Corrected
    // numbers stay in memory until a later save writes them.
    CheckBounds();
}
