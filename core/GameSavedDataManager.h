#pragma once
// The one place where the player's lasting progress lives while the game runs. Owns the record
// holder; every change goes through a typed accessor and is written whole to the record's
// preference key in one of five forms:
//  stamped save  change, SaveTime = game clock now, savePrefData
//  plain save    change, savePrefData
//  memory only   change; a flusher (or a caller's savePrefData) writes it later
//  local record  change localGameData, saveLocalData
//  backend save  stamped, stored and sent when online (the backend mirror)
// Kept across scene loads; a second manager destroys its own object and the first keeps its
// records. Main thread only.
#include <deque>
#include <string>

#include "core/GameSaveData.h"
#include "core/PrefManager.h"
#include "core/SaveDataTypes.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/json/Json.h"

class GameSavedDataManager : public engine::Component {
public:
    // A pending change of the backend coin balance.
    struct CoinCurrencyQueueStruct {
        int amount = 0;
        std::string FuncName;  // "add" or "sub"
    };

    static engine::Ref<GameSavedDataManager> Instance;
    static GameSavedDataManager* Get() { return Instance.get(); }

    // The record holder; found or added on this object when the scene sets none.
    engine::Ref<GameSaveData> saveData;
    std::deque<SaveDataTypes> datasavingQueue;
    bool savingQueue = false;
    std::deque<CoinCurrencyQueueStruct> coinCloudQueue;
    bool queuePushed = false;

    GameSaveData& data() const { return *saveData; }

    // Preference key of a record kind ("configurationData" for configuration).
    static const char* PrefKey(SaveDataTypes type);

    // Writes the record of that kind whole under its key; no stamp. configuration and unknown
    // values write nothing.
    void savePrefData(SaveDataTypes dataToSave);
    void saveLocalData();
    // Stamps the record's SaveTime with the game clock, then savePrefData.
    void StampedSave(SaveDataTypes type);

    // Flushers of the memory-only setters.
    void saveAnimalPref();
    void SaveFeedingAreaPref();
    void SaveTableData();
    void saveBuyPrice();
    void SaveStorageData();
    void saveStoreSpecials();
    void resetPuzzleReward();  // puzzleCount = 0 first

    // Balances in coins and gems. The setters add (a negative amount spends), write
    // "currencyData" without a stamp and refresh the HUD; coin also reports the change.
    int coin() const;
    void set_coin(int value);
    int gem() const;
    void set_gem(int value);
    // Adds in memory only: no report, no write, no HUD refresh (prices paid coin by coin).
    void set_Coin_NoSave(int value);

    // Reads every record stored on the device into the holder. An absent or empty text keeps
    // the record as it is; an unreadable one gives the record's defaults, a log line naming the
    // key, and the text kept under "<key>_unreadable".
    void LoadDeviceRecords();

    // Parses one record's stored text into out (out is left as constructed when it fails; the
    // text is then set aside as above).
    template <class R>
    static bool ParseRecord(const char* key, const std::string& text, R& out) {
        if (text.empty()) return false;
        R parsed;
        if (engine::Json::Read(text, parsed, key)) {
            out = std::move(parsed);
            return true;
        }
        KeepUnreadable(key, text);
        return false;
    }

    void Awake() override;

private:
    static void KeepUnreadable(const char* key, const std::string& text);
    template <class R>
    void LoadOne(const char* key, R& record);
    void RefreshHud();
};
