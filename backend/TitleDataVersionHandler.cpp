/*
 * Keeps sixteen backend data sets cached in PlayerPrefs and refreshes those whose announced
 * version differs. ManageVersions receives the versions document and releases
 * DownloadDataFromBackend, which runs Check once per set. Check either accepts the cached text or
 * calls Fetch, whose failures go through FetchFailed to a delayed retry, the cached copy or the
 * retry panel. An accepted or fetched set raises its ready flag, if it has one, and
 * waitForDownloadingData waits for those flags in turn, moves the progress display and finally
 * sets AllDataDownloadedFromBackend. The tables below tie versions, keys and flags together.
 */
#include "backend/TitleDataVersionHandler.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "backend/BackendFacilities.h"
#include "core/SplashSceneLoader.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/json/JsonShape.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/backend/BackendClient.h"

using engine::Debug;
using engine::PlayerPrefs;
using Versions = TitleDataVersionHandler::TitleDataVersions;

namespace {

// Counts requests, the first included: three requests with two pauses of two seconds between them
// before a set is given up.
constexpr int kTries = 3;
constexpr double kRetryPauseSeconds = 2.0;

// One row describes a data set completely. The pointers to members let Check, Fetch and
// FetchFailed serve any set from its row number alone, without a branch per set.
struct DataSet {
    // The member of the versions record that holds the version announced for this set.
    std::optional<std::string> Versions::*version;
    // The preference that records which version the cached text belongs to.
    const char* versionKey;
    // The name under which the backend is asked for the text.
    const char* titleKey;
    // The preference that holds the cached text itself.
    const char* jsonKey;
    bool TitleDataVersionHandler::*ready;  // null: never waited for
    // Whether Check writes an unchanged cached text to the log.
    bool logCached;
};

// Keys are saved formats and backend names: letter for letter.
const DataSet kSets[TitleDataVersionHandler::kDataSets] = {
    {&Versions::AreaUnlockingData, "AreaUnlockingDataVersionV5", "AreasDetailsV5", "AreaUnlockingDataJsonV5",
     &TitleDataVersionHandler::areaUnlockingData, true},
    {&Versions::LevelXp, "LevelXPDataVersionV1", "LevelXpV1", "LevelXPDataJson",
     &TitleDataVersionHandler::levelXpData, true},
    {&Versions::UpgradesData, "UpgradesDataVersionV1", "UpgradesDataV1", "UpgradesDataJsonV1",
     &TitleDataVersionHandler::upgradesData, true},
    {&Versions::TasksData, "TasksDataVersionV5", "TasksDataV5", "TaskDataJsonV5",
     &TitleDataVersionHandler::taskSystemData, true},
    {&Versions::HelpersUpgradesData, "HelperUpgradesDataVersionV3", "HelperUpgradesV3",
     "HelpersUpgradeDataJsonV3", &TitleDataVersionHandler::helpersUpgradeData, true},
    {&Versions::AchievementsData, "AchievementDataVersiion", "AchievementDataTitleKeyNewMap",
     "AchievementDataJson", &TitleDataVersionHandler::achievementData, false},
    {&Versions::IADAdsData, "IadAdsDataVersionV1", "IntersetialAdDataAndroidV1", "IadAdsDataJsonV1",
     &TitleDataVersionHandler::iadAdsData, true},
    {&Versions::SeasonPassData, "SeasonPassDataVersion", "SeasonPassDataNewMap", "SeasonPassDataJson",
     &TitleDataVersionHandler::seasonPassData, true},
    {&Versions::AnimalsData, "AnimalsDetailsDataVersionV41", "AnimalsAndCropDetailsDataV4",
     "AnimalsDetailsDataJsonV41", &TitleDataVersionHandler::AnimalsData, true},
    {&Versions::OrdersData, "OrdersDetailsDataVersionV2", "OrderSystemDetailsV2", "OrdersDetailsDataJsonV2",
     &TitleDataVersionHandler::OrdersData, true},
    {&Versions::SpinWheelData, "SpinWheelDetailsDataVersion", "SpinWheelDetailsData",
     "SpinWheelDetailsDataJson", &TitleDataVersionHandler::SpinWheelData, true},
    {&Versions::DailyRewardsData, "DailyRewardsDetailsDataVersion", "DailyRewardsDetailsData",
     "DailyRewardsDetailsDataJson", &TitleDataVersionHandler::DailyRewardsData, true},
    {&Versions::RosEventData, "RosEventDataVersion", "RosEventDataNewVersion", "RosEventDataJson", nullptr,
     true},
    {&Versions::PlayerUpgradesData, "PlayerUpgradesDataVersionV1", "PlayerUpgradesV1",
     "PlayerUpgradesDataJson", &TitleDataVersionHandler::PlayerUpgradesData, true},
    {&Versions::ByProductData, "ByProductsDataVersionV3", "ByProductsDataV3", "ByProductsUpgradesDataJsonV3",
     &TitleDataVersionHandler::ByProductsData, true},
    {&Versions::XpRewardsData, "LevelUpRewardsDataVersionV2", "LevelUpRewardsDataV2",
     "LevelUpRewardsDataJson", &TitleDataVersionHandler::XpRewardsData, true},
};

// The launch waits for the sets in this order; the percentage shown before each wait (-1: the
// bar is left as it is).
struct ProgressStep {
    int percent;
    // The flag whose rise ends this step's wait.
    bool TitleDataVersionHandler::*ready;
};
// The set without a ready flag has no step here, so a failure to fetch it cannot hold up the
// launch.
const ProgressStep kProgress[] = {
    {-1, &TitleDataVersionHandler::areaUnlockingData},  {2, &TitleDataVersionHandler::levelXpData},
    {4, &TitleDataVersionHandler::upgradesData},        {6, &TitleDataVersionHandler::taskSystemData},
    {8, &TitleDataVersionHandler::helpersUpgradeData},  {10, &TitleDataVersionHandler::achievementData},
    {12, &TitleDataVersionHandler::iadAdsData},         {14, &TitleDataVersionHandler::seasonPassData},
    {16, &TitleDataVersionHandler::AnimalsData},        {18, &TitleDataVersionHandler::OrdersData},
    {20, &TitleDataVersionHandler::SpinWheelData},      {22, &TitleDataVersionHandler::DailyRewardsData},
    {23, &TitleDataVersionHandler::PlayerUpgradesData}, {24, &TitleDataVersionHandler::ByProductsData},
    {25, &TitleDataVersionHandler::XpRewardsData},
};
// Shown when the last wait is over. It equals the last step's percentage, so these downloads fill
// the bar to a quarter.
constexpr int kFinalPercent = 25;

// Member names of "titleData", in record order.
const std::pair<const char*, std::optional<std::string> Versions::*> kVersionMembers[] = {
    {"SeasonPassUI", &Versions::SeasonPassUI},
    {"AreaUnlockingData", &Versions::AreaUnlockingData},
    {"LevelXp", &Versions::LevelXp},
    {"UpgradesData", &Versions::UpgradesData},
    {"HelpersUpgradesData", &Versions::HelpersUpgradesData},
    {"AchievementsData", &Versions::AchievementsData},
    {"TasksData", &Versions::TasksData},
    {"IADAdsData", &Versions::IADAdsData},
    {"SeasonPassData", &Versions::SeasonPassData},
    {"AnimalsData", &Versions::AnimalsData},
    {"OrdersData", &Versions::OrdersData},
    {"SpinWheelData", &Versions::SpinWheelData},
    {"DailyRewardsData", &Versions::DailyRewardsData},
    {"RosEventData", &Versions::RosEventData},
    {"PlayerUpgradesData", &Versions::PlayerUpgradesData},
    {"ByProductData", &Versions::ByProductData},
    {"XpRewardsData", &Versions::XpRewardsData},
};

}  // namespace

engine::Ref<TitleDataVersionHandler> TitleDataVersionHandler::instance;

std::array<TitleDataVersionHandler::CacheKeys, TitleDataVersionHandler::kDataSets>
TitleDataVersionHandler::DataSets() {
    std::array<CacheKeys, kDataSets> keys{};
    // The result follows the row order of kSets, so an index means the same set in both.
    for (int i = 0; i < kDataSets; ++i) keys[static_cast<size_t>(i)] = {kSets[i].titleKey, kSets[i].jsonKey};
    return keys;
}

void TitleDataVersionHandler::Awake() {
    // The first handler to awake keeps the place; a later one does not replace it.
    if (!instance) instance = this;
}

void TitleDataVersionHandler::Start() {
    // The routine can start before the versions document arrives, because it begins by waiting for
    // versionsJson.
    StartRoutine(DownloadDataFromBackend());
}

void TitleDataVersionHandler::OnDestroy() {
    // Only the registered handler clears the reference, so destroying a second one leaves the
    // first in place.
    if (instance == this) instance.reset();
}

void TitleDataVersionHandler::ManageVersions(const std::string& json) {
    Debug::Log("Versions document: " + json);
    // Only "titleData" is read, into a record of its own: the document must not be able to set
    // anything else of the handler (ready flags, the release flag).
    nlohmann::json doc = engine::json_shape::ParseOutside(json, "versions document");
    const nlohmann::json* versions = nullptr;
    if (!doc.is_discarded() && doc.is_object()) {
        auto it = doc.find("titleData");
        // This points into doc and is not a copy, so doc has to stay alive and unchanged until the
        // members have been read.
        if (it != doc.end() && it->is_object()) versions = &*it;
    }
    if (!versions) {
        Debug::LogError(
            "ConfigDataKeysV1 is missing or unreadable: every data set counts as unchanged; only empty "
            "caches are fetched");
        versionsReadable_ = false;
    } else {
        // Filling a fresh record means that a version absent from this document ends up unset and
        // does not keep the value of an earlier document.
        TitleDataVersions read;
        for (const auto& [name, member] : kVersionMembers) {
            auto v = versions->find(name);
            // An absent or null version stays unset, which Check takes as a reason to fetch. A
            // value of another type, such as the number 5 instead of "5", is also left unset, but
            // with a warning.
            if (v == versions->end() || v->is_null()) continue;
            if (v->is_string())
                read.*member = v->get<std::string>();
            else
                Debug::LogWarning(std::string("ConfigDataKeysV1: the version of ") + name + " is not a text");
        }
        titleData = std::move(read);
        versionsReadable_ = true;
    }
    // Set last and on both paths. The waiting routine then finds titleData and versionsReadable_
    // settled, and an unreadable document does not leave the launch waiting for versions.
    versionsJson = true;
}

engine::Routine TitleDataVersionHandler::DownloadDataFromBackend() {
    co_await engine::WaitUntil([this] { return versionsJson; });
    // The checks run one after another without awaiting any answer between them, so several
    // requests can be open at once. Completion is seen only through the ready flags.
    LoadBuyHandlersFromJson();
    XpConvertFromJsonToList();
    UpgradesJsonData();
    InitializeTasks();
    HelpersDataFromJsonToList();
    InitializeAchievements();
    LoadIadAdsDataFromJson();
    LoadSeasonPassDataFromJson();
    LoadAnimalsDetailsFromJson();
    LoadOrdersDetailsFromJson();
    LoadSpinWheelDetailsFromJson();
    LoadDailyRewardsDetailsFromJson();
    LoadRosEventDetailsFromJson();
    PlayerUpgradesFromJsonToList();
    ByProductFromJsonToList();
    LoadLevelUpRewardsFromJson();
}

// Decides for one row of kSets whether the cached text can be used. The version to be stored with
// a fetched text is noted before the request goes out, because the answer itself does not carry
// it.
void TitleDataVersionHandler::Check(int row) {
    const DataSet& set = kSets[row];
    std::string stored = PlayerPrefs::GetString(set.versionKey, "");
    std::string cached = PlayerPrefs::GetString(set.jsonKey, "");
    // A copy that no longer parses (a damaged store) counts as missing, or it would be kept for good.
    const bool readable = !cached.empty() && !engine::json_shape::ParseOutside(cached, set.jsonKey).is_discarded();
    bool fetch;
    if (versionsReadable_) {
        const std::optional<std::string>& announced = titleData.*set.version;
        // With "3" stored and "4" announced the set is fetched and "4" becomes pending. With "4"
        // on both sides the cache is kept, provided it parses. When nothing is announced the set
        // is fetched and an empty version is pending, so the next check fetches it again.
        fetch = stored.empty() || !announced || stored != *announced || !readable;
        pendingVersion_[row] = announced.value_or("");
    } else {
        fetch = !readable;
        // The announced version is unknown here, so a replacement text is filed under the version
        // already stored. A later readable document can then still detect a difference.
        pendingVersion_[row] = stored;
    }
    if (fetch) {
        // Each check that leads to a fetch starts with the full number of tries.
        tries_[row] = 0;
        Fetch(row);
        return;
    }
    if (set.logCached) Debug::Log(cached);
    // The cached text is accepted without a request, so the flag rises at once.
    if (set.ready) this->*set.ready = true;
}

void TitleDataVersionHandler::Fetch(int row) {
    const DataSet& set = kSets[row];
    // Counted when the request is sent, so FetchFailed sees 1 after the first failure.
    ++tries_[row];
    // The answer may come after the handler has been destroyed. Both callbacks therefore hold an
    // engine::Ref, not the bare pointer, and leave when it is empty.
    engine::Ref<TitleDataVersionHandler> self(this);
    BackendFacilities::client().GetTitleData(
        {set.titleKey},
        [self, row](const std::map<std::string, std::string>& data) {
            TitleDataVersionHandler* h = self.get();
            if (!h) return;
            const DataSet& s = kSets[row];
            auto it = data.find(s.titleKey);
            // A successful answer that lacks the requested key is treated like a failed request
            // and goes through the same retries.
            if (it == data.end()) {
                h->FetchFailed(row);
                return;
            }
            PlayerPrefs::SetString(s.jsonKey, it->second);
            // Only now: a version key never vouches for a text that is not stored.
            PlayerPrefs::SetString(s.versionKey, h->pendingVersion_[row]);
            // Raised after both preferences are written, so code waiting for the flag finds the
            // new text in place.
            if (s.ready) h->*s.ready = true;
        },
        [self, row](const platform::BackendError& e) {
            TitleDataVersionHandler* h = self.get();
            if (!h) return;
            Debug::Log(h->TypeName() + " : Error : " + e.message);
            h->FetchFailed(row);
        });
}

void TitleDataVersionHandler::FetchFailed(int row) {
    const DataSet& set = kSets[row];
    // Failures one and two lead to a retry, the third does not. If the routine cannot be started,
    // the code falls through to the cached copy at once.
    if (tries_[row] < kTries && StartRoutine(RetryAfterPause(row))) return;
    std::string cached = PlayerPrefs::GetString(set.jsonKey, "");
    // The stored version is left as it was, so an outdated copy used here is compared with the
    // announced version again at the next check.
    if (!cached.empty()) {
        Debug::LogWarning(fmt::format("{} could not be fetched; using the cached copy", set.titleKey));
        if (set.ready) this->*set.ready = true;
        return;
    }
    // Nobody waits for a set without a flag, so its absence is worth a warning but not the retry
    // panel.
    if (!set.ready) {
        Debug::LogWarning(fmt::format("{} could not be fetched and has no cached copy", set.titleKey));
        return;
    }
    Debug::LogError(
        fmt::format("{} could not be fetched and has no cached copy; showing the retry panel", set.titleKey));
    // The ready flag stays down on this path, so waitForDownloadingData remains at this set's step
    // while the panel is shown.
    SplashSceneLoader* loader = engine::FindObjectOfType<SplashSceneLoader>(true);
    if (loader && loader->NoInternetPopUp)
        loader->NoInternetPopUp->SetActive(true);
    else
        Debug::LogError("There is no retry panel in this scene");
}

engine::Routine TitleDataVersionHandler::RetryAfterPause(int row) {
    co_await engine::WaitSecondsRealtime(kRetryPauseSeconds);
    // Calls Fetch and not Check, since Check would set the try count back to zero and the retries
    // would not end.
    Fetch(row);
}

// Waits for the sets in table order, whatever order they arrive in. If only the second one is
// late, the display stands at 2 % until it comes and then runs through the steps already finished.
engine::Routine TitleDataVersionHandler::waitForDownloadingData() {
    engine::Ref<TitleDataVersionHandler> self(this);
    for (const ProgressStep& step : kProgress) {
        if (!self) co_return;
        if (step.percent >= 0) self->ShowProgress(step.percent);
        auto ready = step.ready;
        // The wait also ends when the handler is gone; the test at the top of the loop, or the one
        // after it, then leaves the routine before any member is touched.
        co_await engine::WaitUntil([self, ready] { return !self || self.get()->*ready; });
    }
    if (!self) co_return;
    self->ShowProgress(kFinalPercent);
    // Set after the final percentage, as the sign that every waited-for set is ready.
    self->AllDataDownloadedFromBackend = true;
}

void TitleDataVersionHandler::ShowProgress(int percent) {
    if (downloadingTxt) downloadingTxt->text = fmt::format("Loading  {} %", percent);
    if (loadingText) loadingText->text = fmt::format("{} %", percent);
    // The fill amount is a fraction: 14 percent becomes 0.14. Each of the three display elements
    // may be unbound on its own.
    if (LoadingBar) LoadingBar->set_fillAmount(static_cast<float>(percent) / 100.0f);
}

std::string TitleDataVersionHandler::ConvertToJson() {
    // An ordered object keeps the members in the order they are added; the plain json type would
    // sort them by name.
    nlohmann::ordered_json j;
    j["versionsJson"] = versionsJson;
    // The ready flags are listed by hand. A data set added with a flag of its own needs a line
    // here too, or it is absent from the text.
    const std::pair<const char*, bool TitleDataVersionHandler::*> flags[] = {
        {"areaUnlockingData", &TitleDataVersionHandler::areaUnlockingData},
        {"levelXpData", &TitleDataVersionHandler::levelXpData},
        {"upgradesData", &TitleDataVersionHandler::upgradesData},
        {"taskSystemData", &TitleDataVersionHandler::taskSystemData},
        {"helpersUpgradeData", &TitleDataVersionHandler::helpersUpgradeData},
        {"achievementData", &TitleDataVersionHandler::achievementData},
        {"iadAdsData", &TitleDataVersionHandler::iadAdsData},
        {"seasonPassData", &TitleDataVersionHandler::seasonPassData},
        {"AnimalsData", &TitleDataVersionHandler::AnimalsData},
        {"OrdersData", &TitleDataVersionHandler::OrdersData},
        {"SpinWheelData", &TitleDataVersionHandler::SpinWheelData},
        {"DailyRewardsData", &TitleDataVersionHandler::DailyRewardsData},
        {"PlayerUpgradesData", &TitleDataVersionHandler::PlayerUpgradesData},
        {"ByProductsData", &TitleDataVersionHandler::ByProductsData},
        {"XpRewardsData", &TitleDataVersionHandler::XpRewardsData},
    };
    for (const auto& [name, flag] : flags) j[name] = this->*flag;
    j["AllDataDownloadedFromBackend"] = AllDataDownloadedFromBackend;
    nlohmann::ordered_json versions = nlohmann::ordered_json::object();
    for (const auto& [name, member] : kVersionMembers) {
        const std::optional<std::string>& v = titleData.*member;
        // A version that was not announced is written as null, which ManageVersions reads back as
        // unset.
        versions[name] = v ? nlohmann::ordered_json(*v) : nlohmann::ordered_json();
    }
    j["titleData"] = versions;
    std::string text = j.dump();
    Debug::Log("This is my json data " + text);
    return text;
}

// --- the sixteen checks and fetches, in table order ---

void TitleDataVersionHandler::LoadBuyHandlersFromJson() {
    // The number is the row in kSets. Reordering that table means changing the numbers here and in
    // the fetch methods below, or a method would handle another set's keys and flag.
    Check(0);
}
void TitleDataVersionHandler::XpConvertFromJsonToList() {
    Check(1);
}
void TitleDataVersionHandler::UpgradesJsonData() {
    Check(2);
}
void TitleDataVersionHandler::InitializeTasks() {
    Check(3);
}
void TitleDataVersionHandler::HelpersDataFromJsonToList() {
    Check(4);
}
void TitleDataVersionHandler::InitializeAchievements() {
    Check(5);
}
void TitleDataVersionHandler::LoadIadAdsDataFromJson() {
    Check(6);
}
void TitleDataVersionHandler::LoadSeasonPassDataFromJson() {
    Check(7);
}
void TitleDataVersionHandler::LoadAnimalsDetailsFromJson() {
    Check(8);
}
void TitleDataVersionHandler::LoadOrdersDetailsFromJson() {
    Check(9);
}
void TitleDataVersionHandler::LoadSpinWheelDetailsFromJson() {
    Check(10);
}
void TitleDataVersionHandler::LoadDailyRewardsDetailsFromJson() {
    Check(11);
}
void TitleDataVersionHandler::LoadRosEventDetailsFromJson() {
    // This row has no ready flag. Its text is stored under the same key that
    // RosEvents::ManualStart reads, so the milestones see a new version only when they are loaded
    // after the answer.
    Check(12);
}
void TitleDataVersionHandler::PlayerUpgradesFromJsonToList() {
    Check(13);
}
void TitleDataVersionHandler::ByProductFromJsonToList() {
    Check(14);
}
void TitleDataVersionHandler::LoadLevelUpRewardsFromJson() {
    Check(15);
}

void TitleDataVersionHandler::FetchAreaUnlockingTitleData() {
    // The fetch methods skip the version comparison and request the text directly. They carry on
    // with the try count and pending version left by the last Check of the row, so after three
    // failures a further failed request is not retried.
    Fetch(0);
}
void TitleDataVersionHandler::FetchLevelXPTitleData() {
    Fetch(1);
}
void TitleDataVersionHandler::FetchUpgradesTitleData() {
    Fetch(2);
}
void TitleDataVersionHandler::FetchTaskTitleData() {
    Fetch(3);
}
void TitleDataVersionHandler::FetchHelpersUpgradeTitleData() {
    Fetch(4);
}
void TitleDataVersionHandler::FetchAchievementsTitleData() {
    Fetch(5);
}
void TitleDataVersionHandler::FetcIadAdsTitleData() {
    Fetch(6);
}
void TitleDataVersionHandler::FetchSeasonPassTitleData() {
    Fetch(7);
}
void TitleDataVersionHandler::FetchAnimalsTitleData() {
    Fetch(8);
}
void TitleDataVersionHandler::FetchOrdersTitleData() {
    Fetch(9);
}
void TitleDataVersionHandler::FetchSpinWheelTitleData() {
    Fetch(10);
}
void TitleDataVersionHandler::FetchDailyRewardsTitleData() {
    Fetch(11);
}
void TitleDataVersionHandler::FetchRosEventTitleData() {
    // Success stores text and version without raising a flag, and final failure without a cached
    // copy ends in a warning.
    Fetch(12);
}
void TitleDataVersionHandler::FetchPlayerUpgradesTitleData() {
    Fetch(13);
}
void TitleDataVersionHandler::FetchByProductsTitleData() {
    Fetch(14);
}
void TitleDataVersionHandler::FetchXpRewardsDetailsData() {
    // The launch waits for this set last, so its flag is the final one needed before
    // AllDataDownloadedFromBackend is set.
    Fetch(15);
}
