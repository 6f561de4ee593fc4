// The save manager's backend side: the single-record save, the ten-record batch, the profile
// sends, the merge of the backend copy at sign-in and the account reset.
#include <optional>
#include <set>
#include <string_view>

#include "backend/AdsManager.h"
#include "backend/Authtypes.h"
#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/PlayerAnalyticsStats.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/Logger.h"
#include "core/SavedRecordParse.h"
#include "core/TimeDifferenceManager.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/json/Json.h"
#include "engine/json/JsonShape.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/Reachability.h"
#include "platform/backend/BackendClient.h"
#include "platform/store/CredentialStore.h"

using engine::Debug;

namespace {

// True unless "coin" or "gem" is there with a value that is not a number.
bool BalancesReadable(const std::string& text) {
    // Text that does not parse to a JSON object passes here, so the object lookups below run only
    // on a document that has members.
    const nlohmann::json doc = engine::json_shape::ParseOutside(text, "currencyData");
    if (!doc.is_object()) return true;  // the record's own reading reports it
    for (const char* member : {"coin", "gem"}) {
        const auto it = doc.find(member);
        // A missing member is fine, because only a wrongly typed one fails: {"coin": 5} passes,
        // while {"coin": "5"} fails since its value is a JSON string.
        if (it != doc.end() && !it->is_number()) {
            Debug::LogWarningf("Saved \"currencyData\" has a \"{}\" that is not a number; the backend's balances stand",
                               member);
            return false;
        }
    }
    return true;
}

// Any reachability other than NotReachable counts as online. This says only that a network is
// there, not that the backend will answer, so senders still need their failure callbacks.
bool Online() {
    return platform::Reachability::internetReachability() != platform::NetworkReachability::NotReachable;
}

void SayOnce(const std::string& line) {
    // The set lives as long as the program, so a text that has been logged once stays silent
    // afterwards. Two different texts are logged separately, which is why BackendOrSay puts the
    // caller's label into the line.
    static std::set<std::string> said;
    if (said.insert(line).second) Debug::LogWarning(line);
}

// The backend user-data key of a record kind (its enumeration name).
std::string BackendKey(SaveDataTypes type) {
    // A kind without an enumeration name gives an empty key. Mirrored turns that into false, so
    // saveCloudData stops before it could send a record under an empty key.
    if (auto name = JsonEnumNames(type).Name(type)) return std::string(*name);
    return {};
}

// Decides whether saveCloudData may send a kind at all. Crops, animals and the feed area stay on
// the device; any other kind is mirrored as long as it has a backend key.
bool Mirrored(SaveDataTypes type) {
    switch (type) {
        case SaveDataTypes::cropData:
        case SaveDataTypes::animalData:
        case SaveDataTypes::feedArea:
            return false;
        default:
            return !BackendKey(type).empty();
    }
}

// The JSON text of a mirrored record as it is in memory.
std::string RecordJson(const GameSaveData& d, SaveDataTypes type) {
    using engine::Json;
    // Serialises straight from memory, so a batch carries changes that have not been written to
    // the device yet. A kind without a case gives an empty text, which MergeRecord would later
    // take as an absent backend copy.
    switch (type) {
        case SaveDataTypes::areaUnlockData:
            return Json::Write(d.areaUnlockData);
        case SaveDataTypes::tutorialData:
            return Json::Write(d.tutorialSavedData);
        case SaveDataTypes::countersData:
            return Json::Write(d.countersSavedData);
        case SaveDataTypes::storageData:
            return Json::Write(d.storageSavedData);
        case SaveDataTypes::gameValueData:
            return Json::Write(d.gameValueSavedData);
        case SaveDataTypes::upgradeData:
            return Json::Write(d.upgradeSavedData);
        case SaveDataTypes::userData:
            return Json::Write(d.userSavedData);
        case SaveDataTypes::storeSpecialData:
            return Json::Write(d.storeSpecialsData);
        case SaveDataTypes::upgradeUnlock:
            return Json::Write(d.upgradeUnlockData);
        case SaveDataTypes::configuration:
            return Json::Write(d.configurationData);
        case SaveDataTypes::achievementData:
            return Json::Write(d.AchievementData);
        default:
            return {};
    }
}

// Sources a merged record can come from.
enum Source { kNone = 0, kBackend = 1, kDevice = 2 };

// The records SaveAllDataToCloud sends.
bool InBatch(std::string_view name) {
    // These names must match the kinds queued in SaveAllDataToCloud. MergeRecord raises
    // backend_behind_ only for a name found here, so a kind in just one of the two lists would
    // either trigger a batch that does not carry it or never trigger one.
    for (const char* n : {"areaUnlockData", "countersData", "gameValueData", "storageData", "storeSpecialData",
                          "tutorialData", "upgradeData", "userData", "upgradeUnlock", "achievementData"})
        if (name == n) return true;
    return false;
}

// What an e-mail sign-in needs again after the account reset; each only when it was stored.
struct EmailSignIn {
    // The remember flag and the e-mail address come from PlayerPrefs, the other two from the
    // credential store. An empty optional means the value was not stored, and KeepSignIn then
    // writes nothing for it.
    std::optional<int> rememberMe;
    std::optional<engine::Secret> rememberMeId;
    std::optional<std::string> email;
    std::optional<engine::Secret> password;
};

// Must run before ResetData wipes anything, since both places it reads from are emptied there.
EmailSignIn ReadEmailSignIn() {
    using engine::PlayerPrefs;
    EmailSignIn kept;
    // HasKey is asked first because GetInt and GetString alone could not tell a missing entry from
    // a stored default.
    if (PlayerPrefs::HasKey("PlayFabLoginRemember"))
        kept.rememberMe = PlayerPrefs::GetInt("PlayFabLoginRemember");
    if (PlayerPrefs::HasKey("UserEmail")) kept.email = PlayerPrefs::GetString("UserEmail");
    platform::CredentialStore& store = BackendFacilities::credentials();
    kept.rememberMeId = store.Get("PlayFabIdPassGuid");
    kept.password = store.Get("UserPassword");
    return kept;
}

// After the wipe: the protected credentials go too, then the sign-in service gets the new kind
// and ticket, and an e-mail sign-in what it kept.
void KeepSignIn(int auth, const engine::Secret& authToken, const std::optional<EmailSignIn>& email) {
    platform::CredentialStore& store = BackendFacilities::credentials();
    // The wipe has to come before the Set calls below, or it would remove the very credentials
    // that are being put back.
    store.Wipe();
    BackendAuthService* service = BackendAuthService::Instance();
    service->set_AuthType(static_cast<Authtypes>(auth));
    service->set_AuthTicket(authToken);
    // Without a kept e-mail sign-in only the kind and the ticket are carried over, and the
    // credential store stays empty.
    if (!email) return;
    // This writes to PlayerPrefs, so KeepSignIn must be called after ResetData's DeleteAll, which
    // would otherwise erase the flag again.
    if (email->rememberMe) engine::PlayerPrefs::SetInt("PlayFabLoginRemember", *email->rememberMe);
    if (email->email) service->set_Email(*email->email);
    if (email->rememberMeId) store.Set("PlayFabIdPassGuid", *email->rememberMeId);
    if (email->password) store.Set("UserPassword", *email->password);
}

}  // namespace

// Gives the installed client or null, and callers must test for null. It does not look at
// reachability, so they check Online() themselves. The warning appears once per label, however
// often the call is repeated.
platform::BackendClient* GameSavedDataManager::BackendOrSay(const char* what) {
    platform::BackendClient* client = BackendFacilities::installedClient();
    if (!client) SayOnce(std::string(what) + ": no backend client is installed; nothing is sent");
    return client;
}

// The device copy first (written whatever the reachability, so nothing paid is lost offline),
// then the send while online.
void GameSavedDataManager::saveCloudData(SaveDataTypes dataTosave) {
    std::string text;
    // Configuration takes its text directly from memory and does not go through savePrefData here.
    if (dataTosave == SaveDataTypes::configuration) {
        text = engine::Json::Write(data().configurationData);
    } else {
        // Saving first and then reading the text back means the backend gets the same text that
        // the device holds, rather than a second serialisation.
        savePrefData(dataTosave);
        text = engine::PlayerPrefs::GetString(PrefKey(dataTosave), "");
    }
    if (!Mirrored(dataTosave)) {
        Debug::Logf("saveCloudData: \"{}\" is kept on the device only", PrefKey(dataTosave));
        return;
    }
    // Once Unsent() returns null, a client is known to be installed, so installedClient() can be
    // dereferenced below without another test.
    if (const char* why = Unsent()) {
        Debug::Logf("saveCloudData: \"{}\" stored on the device, not sent: {}", PrefKey(dataTosave), why);
        return;
    }
    BackendFacilities::installedClient()->UpdateUserData(
        {{BackendKey(dataTosave), text}}, [](const platform::Empty&) { Debug::Log("datasaved"); }, nullptr);
}

void GameSavedDataManager::SaveAllDataToCloud() {
    // While a batch is waiting for its answer, a further call is dropped rather than queued.
    // Nothing is serialised until updateSavingQueue runs, so the next accepted call sends the
    // records as they are at that time.
    if (!Online() || savingQueue) return;
    for (SaveDataTypes t :
         {SaveDataTypes::areaUnlockData, SaveDataTypes::countersData, SaveDataTypes::gameValueData,
          SaveDataTypes::storageData, SaveDataTypes::storeSpecialData, SaveDataTypes::tutorialData,
          SaveDataTypes::upgradeData, SaveDataTypes::userData, SaveDataTypes::upgradeUnlock,
          SaveDataTypes::achievementData})
        datasavingQueue.push_back(t);
    updateSavingQueue();
}

// Sends everything in datasavingQueue as one request. It is entered from SaveAllDataToCloud with
// ten kinds, and again from the answer of the previous batch, where an empty queue ends the cycle.
void GameSavedDataManager::updateSavingQueue() {
    if (!Online()) return;
    if (datasavingQueue.empty()) {
        savingQueue = false;
        return;
    }
    platform::BackendClient* client = BackendOrSay("SaveAllDataToCloud");
    if (!client) {
        // Without a client the kinds are discarded, so a later SaveAllDataToCloud starts from an
        // empty queue instead of adding the same ten again.
        datasavingQueue.clear();
        savingQueue = false;
        return;
    }
    // Raised before the send, so a SaveAllDataToCloud call made before the answer is turned away.
    savingQueue = true;
    std::map<std::string, std::string> request;
    std::string names;
    for (SaveDataTypes t : datasavingQueue) {
        if (t == SaveDataTypes::achievementData) savePrefData(t);  // the in-memory record, not a stale text
        std::string text =
            t == SaveDataTypes::achievementData ? PrefManager::achievementData() : RecordJson(data(), t);
        // The request is a map by backend key, so a kind queued twice is sent once, with the text
        // written last.
        request[BackendKey(t)] = std::move(text);
        names += (names.empty() ? "" : ", ") + BackendKey(t);
    }
    // Emptied before the request goes out, so that the updateSavingQueue call in the answer finds
    // only kinds queued since then and does not send this batch again.
    datasavingQueue.clear();
    // The answer ends the batch whatever the reachability by then.
    engine::Ref<GameSavedDataManager> self(this);
    // The answer may arrive after this object is gone, so the callback holds a Ref and tests it.
    // savingQueue is lowered before updateSavingQueue because that method returns early when
    // offline without touching the flag; left raised, it would block every later batch.
    auto done = [self] {
        if (GameSavedDataManager* m = self.get()) {
            m->savingQueue = false;
            m->updateSavingQueue();
        }
    };
    // Success and failure share the same ending: a failed batch is not resent from here, but the
    // way is free for the next one.
    client->UpdateUserData(
        request, [done](const platform::Empty&) { done(); },
        [done](const platform::BackendError&) { done(); });
    Debug::Logf("Backend batch sent: {}", names);
    // The currency reconciliation starts as soon as the batch has been issued and does not wait
    // for the batch's answer.
    UpdateVC();
}

// Why a send is skipped, or null when it can go.
const char* GameSavedDataManager::Unsent() {
    if (!Online()) return "offline";
    if (!BackendFacilities::installedClient()) return "no backend client";
    return nullptr;
}

void GameSavedDataManager::UpdateLeaderboard(int xp) {
    // Sent offline too: the client answers with the failure, which is logged.
    if (!BackendFacilities::installedClient()) {
        Debug::Logf("UpdateLeaderboard: \"PlayerXp\" {} not sent: no backend client", xp);
        return;
    }
    // The experience value is sent as the caller passes it; nothing here adds to or compares it
    // with an earlier one.
    BackendFacilities::installedClient()->UpdatePlayerStatistics(
        {{"PlayerXp", xp}}, [](const platform::Empty&) { Debug::Log("Leaderboard Update "); },
        [](const platform::BackendError& e) { Debug::Log("Leaderboard Failed " + e.message); });
}

void GameSavedDataManager::saveName(const std::string& name) {
    if (const char* why = Unsent()) {
        Debug::Logf("saveName: display name not sent: {}", why);
        return;
    }
    // Both callbacks are null, so neither the success nor the failure of the rename is reported
    // here.
    BackendFacilities::installedClient()->UpdateUserTitleDisplayName(name, nullptr, nullptr);
}

// Picks one record: the backend copy when it is newer than the device copy or the device has
// none; an empty or unreadable text counts as absent (an unreadable device text is set aside).
template <class R>
int GameSavedDataManager::MergeRecord(const char* name, const std::string& deviceText,
                                      const UserDataMap* result, R& record) {
    // Each copy is parsed into its own local and moved into the record only after the choice. A
    // text that fails halfway therefore cannot leave the record partly overwritten.
    std::optional<R> backend;
    if (result) {
        auto it = result->find(name);
        if (it != result->end()) {
            R parsed;
            if (it->second.value.empty()) {
                Debug::Logf("Backend copy of \"{}\" is empty; taken as absent", name);
            } else if (engine::Json::Read(it->second.value, parsed, name)) {
                backend = std::move(parsed);
            } else {
                Debug::LogWarningf("Backend copy of \"{}\" is unreadable; taken as absent", name);
            }
        }
    }
    std::optional<R> device;
    {
        R parsed;
        if (ParseRecord(name, deviceText, parsed)) device = std::move(parsed);
    }
    // The backend wins only when strictly newer. With a backend copy from 12:00 and a device copy
    // from 10:00 the backend's is taken; with equal times the device copy stays.
    if (backend && (!device || device->SaveTime < backend->SaveTime)) {
        record = std::move(*backend);
        return kBackend;
    }
    // Reached when the device copy wins or neither copy exists. A device copy from 12:00 against a
    // backend copy from 10:00, or against none, raises the flag that SendWhatTheBackendLacks
    // reads. Equal times do not raise it, because the backend then has nothing to catch up on.
    if (device && (!backend || backend->SaveTime < device->SaveTime) && InBatch(name)) backend_behind_ = true;
    if (device) {
        record = std::move(*device);
        return kDevice;
    }
    // The record is left as it was. kNone is 0, so callers can write !MergeRecord(...) to fill in
    // their starting values.
    return kNone;
}

// Brings each record to the copy that MergeRecord picks, fills in starting values where neither
// side has one, and then reads the device-only local data. Without a user-data map the merge is
// skipped and the records in memory stand.
void GameSavedDataManager::loadData_Func(const std::optional<UserDataMap>& result) {
    GameSaveData& d = data();
    const UserDataMap* r = result ? &*result : nullptr;
    if (!r) {
        Debug::Log("InCase Result Null");
    } else {
        // Configuration: the device copy wins whenever it is readable.
        Configuration config;
        if (!ParseRecord("configurationData", PrefManager::configurationData(), config)) {
            // The backend entry is stored under "configuration", the enumeration name that
            // BackendKey gives, while the device text is parsed under "configurationData".
            // SaveTime plays no part in this choice.
            auto it = r->find("configuration");
            if (it != r->end() && !it->second.value.empty()) {
                if (!engine::Json::Read(it->second.value, config, "configuration")) {
                    Debug::LogWarning("Backend copy of \"configuration\" is unreadable; taken as absent");
                    // A failed read may have filled some members already, so the configuration in
                    // memory replaces the whole value.
                    config = d.configurationData;
                }
            } else {
                config = d.configurationData;
            }
        }
        d.configurationData = config;

        if (!MergeRecord("areaUnlockData", PrefManager::areaUnlockData(), r, d.areaUnlockData))
            d.areaUnlockData = {};
        // Crops and animals have no starting values here: when neither side has a copy, the
        // records in memory are kept unchanged.
        MergeRecord("cropData", PrefManager::cropData(), r, d.cropsSavedData);
        MergeRecord("animalData", PrefManager::animalData(), r, d.animalSavedData);
        // With no copy on either side, the listed counters get starting values and the record is
        // stored on the device at once, so the next merge finds a device copy. Counters not listed
        // keep their value in memory.
        if (!MergeRecord("countersData", PrefManager::countersData(), r, d.countersSavedData)) {
            GameCountersData& c = d.countersSavedData;
            c.DailyDay = "0";
            c.freeRewardTimer = "0";
            c.DailyReward = 0;
            c.freeRewardRVIndex = 0;
            c.puzzleCount = 0;
            savePrefData(SaveDataTypes::countersData);
        }
        // The starting values are not all zero: trainOrder begins at 1 and buyPrice at -1, so
        // clearing the record would not be equivalent.
        if (!MergeRecord("gameValueData", PrefManager::gameValueData(), r, d.gameValueSavedData)) {
            GameValueData& g = d.gameValueSavedData;
            g.coinTable = 0;
            g.trainTable = 0;
            g.milkTable = 0;
            g.trainOrder = 1;
            g.buyPrice = -1;
            g.selectedFence = 0;
            g.selectedTrain = 0;
            g.selectedTree = 0;
            savePrefData(SaveDataTypes::gameValueData);
        }
        if (!MergeRecord("storageData", PrefManager::storageData(), r, d.storageSavedData))
            savePrefData(SaveDataTypes::storageData);
        // The three indices start at -1 rather than 0, so 0 stays distinct from the starting
        // state. The claim counters start at 0.
        if (!MergeRecord("storeSpecialData", PrefManager::storeSpecialData(), r, d.storeSpecialsData)) {
            StoreSpecialsData& s = d.storeSpecialsData;
            s.dailySpecialTimer = "0";
            s.dailyCoinIndex = -1;
            s.dailyUpgradeIndex = -1;
            s.dailyGemIndex = -1;
            s.dailyCoinclaim = 0;
            s.dailyUpgradeclaim = 0;
            savePrefData(SaveDataTypes::storeSpecialData);
        }
        MergeRecord("tutorialData", PrefManager::tutorialData(), r, d.tutorialSavedData);
        MergeRecord("upgradeData", PrefManager::upgradeData(), r, d.upgradeSavedData);
        const int user = MergeRecord("userData", PrefManager::userData(), r, d.userSavedData);
        if (!user) {
            d.userSavedData.locationContinent = -1;
            d.userSavedData.level = 0;
            savePrefData(SaveDataTypes::userData);
        }
        // Has to follow the user record's merge, because it compares the SaveTime of the copy that
        // was chosen. A record saved on another day of the year gets its daily mission count set
        // to 0.
        if (d.userSavedData.SaveTime.DayOfYear() != engine::DateTime::Now().DayOfYear())
            set_DailyMissionCount(0);
        if (Online()) {
            // Also placed after the user merge, so the image number sent is the chosen copy's. A
            // failure is only logged and does not hold up the rest of the loading.
            if (platform::BackendClient* client = BackendOrSay("Avatar update")) {
                client->UpdateAvatarUrl(
                    std::to_string(d.userSavedData.ProfileImageNumber), nullptr,
                    [](const platform::BackendError&) { Debug::Log("Avatar Update failed"); });
            }
        }
        // A player without any feed record gets one entry of {0, 0}, stored right away.
        if (!MergeRecord("feedArea", PrefManager::feedArea(), r, d.feedSavedData)) {
            d.feedSavedData.feedAreaDataList.push_back(FeedAreaData{0, 0});
            savePrefData(SaveDataTypes::feedArea);
        }
        // The unlocks are emptied in memory only; unlike the records above, this fallback writes
        // nothing to the device.
        if (!MergeRecord("upgradeUnlock", PrefManager::upgradeUnlock(), r, d.upgradeUnlockData))
            d.upgradeUnlockData = {};
        const int achievements =
            MergeRecord("achievementData", PrefManager::achievementData(), r, d.AchievementData);
        if (!achievements) d.AchievementData = {};
        Logger::Log(fmt::format("PrefManager.achievementData {}  {}", PrefManager::achievementData(),
                                engine::Json::Write(d.AchievementData)));
        if (achievements == kDevice) {
            for (const auto& [title, entry] : d.AchievementData.AchievementsaveDictionary)
                Logger::Log(fmt::format("VARIABLE {}  {}", title, entry.CheckCount));
        }
    }
    // Outside the branch above, so local data is read even when the backend gave no result. A
    // failed parse leaves the current local data alone.
    LocalGameData local;
    if (ParseRecord("localData", PrefManager::localData(), local)) d.localGameData = local;
    // Runs last, once every record has its final source, so the check covers merged values and
    // starting values alike.
    CheckBounds();
}

// Belongs after loadData_Func and loadVirtualCurrency, since both can raise backend_behind_. A gem
// difference also ends up here: the batch is followed by UpdateVC, which compares the balances and
// sends the difference.
void GameSavedDataManager::SendWhatTheBackendLacks() {
    if (!backend_behind_) return;
    backend_behind_ = false;
    Debug::Log("Sign-in: the device holds progress the backend lacks; sending the batch");
    SaveAllDataToCloud();
}

// The order matters: read what the e-mail sign-in needs, wipe records and preferences, put the
// sign-in back, and only then reload. Reloading earlier would start the game before the new kind
// and ticket are in place.
void GameSavedDataManager::ResetData(int auth, const engine::Secret& authToken) {
    // What an e-mail sign-in needs again is read before the wipe.
    std::optional<EmailSignIn> email;
    // For any other kind the optional stays empty, and KeepSignIn restores nothing beyond the kind
    // and the ticket.
    if (auth == static_cast<int>(Authtypes::EmailAndPassword)) email = ReadEmailSignIn();

    PrefManager::ResetData();
    data().Reset();
    engine::PlayerPrefs::DeleteAll();
    if (PlayerAnalyticsStats* stats = PlayerAnalyticsStats::instance.get())
        stats->ResetData();
    else
        Debug::Log("ResetData: no play statistics component; nothing to reset");
    if (AdsManager* ads = AdsManager::instance.get())
        ads->HideBanner();
    else
        Debug::Log("ResetData: no advertisement manager; no banner to hide");
    KeepSignIn(auth, authToken, email);
    Debug::Logf("ResetData: device progress wiped; signing in again with kind {}", auth);

    if (GameManager* hub = GameManager::instance.get()) {
        // The reload comes after the wipe and KeepSignIn, so the restarted game sees empty
        // progress and the new sign-in data.
        hub->ReloadGame();
    } else {
        Debug::Log("ResetData: no farm hub; the launch scene is loaded directly");
        gameObject().world().LoadScene(0);
    }
}

// The device's currency record is the authority when it can be read, and the backend is moved
// towards it. Only without a readable record do the backend balances flow into memory.
void GameSavedDataManager::loadVirtualCurrency(const std::optional<Balances>& balances) {
    CurrencyXPData& currency = data().currencyXPData;
    CurrencyXPData stored;
    // A balance member of the wrong type would read as 0 and take the backend's balance down with
    // it: such a record counts as unreadable, and the backend's balances stand.
    if (BalancesReadable(PrefManager::currencyData()) &&
        ParseRecord("currencyData", PrefManager::currencyData(), stored)) {
        currency = stored;
        // currency refers to the live record, so the comparisons below use the amounts as they
        // stand after this check.
        CheckBounds();
        // Null balances mean there is nothing to compare with; the stored record has already been
        // taken over by then.
        if (!balances) return;
        // Gems are left to the batch's reconciliation.
        if (auto gm = balances->find("GM"); gm != balances->end() && gm->second != currency.gem)
            backend_behind_ = true;
        auto cn = balances->find("CN");
        if (cn == balances->end() || cn->second == currency.coin) return;
        // The difference is sent, not the balance. With 80 coins on the device and 100 on the
        // backend, 20 are subtracted there; with 120 on the device, 20 are added. Both go through
        // the coin queue, and the device amount itself does not change.
        if (currency.coin < cn->second)
            subtractVirtualData("CN", cn->second - currency.coin);
        else
            addVirtualData("CN", currency.coin - cn->second);
        return;
    }
    // A first sign-in on this device: the backend balances, in memory until the next change.
    if (!balances) return;
    // A code missing from the balances leaves its amount in memory as it was.
    if (auto cn = balances->find("CN"); cn != balances->end()) currency.coin = cn->second;
    if (auto gm = balances->find("GM"); gm != balances->end()) currency.gem = gm->second;
    CheckBounds();
}
