#pragma once
// The device cache of the remote balance data sets. Each set is a title-data text on the backend
// holding a JSON document; the cache keeps it in the preference store under the set's JSON key
// and fetches it again only when the versions document ("ConfigDataKeysV1", handed over by the
// start-up sign-in) announces a new version. The managers that use a set read the cached text;
// the cache never parses it.
//
// Lives in the launch scene and drives the first quarter of the launch's loading bar while the
// sets arrive. A version is written under the set's version key only once its text is stored. A
// set that cannot be fetched is tried three times, 2 s apart (real time); then an older cached
// text is used if there is one (its version is left as it was, so the next launch fetches it
// again), otherwise the launch's retry panel is shown. Main thread only.
#include <array>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TitleDataVersionHandler : public engine::Component {
  public:
    // One version text per data set, as "titleData" of the versions document gives it; null when
    // the document does not name the set. Compared for exact equality, never parsed.
    class TitleDataVersions {
      public:
        std::optional<std::string> SeasonPassUI;  // read by the season-pass window, not here
        std::optional<std::string> AreaUnlockingData;
        std::optional<std::string> LevelXp;
        std::optional<std::string> UpgradesData;
        std::optional<std::string> HelpersUpgradesData;
        std::optional<std::string> AchievementsData;
        std::optional<std::string> TasksData;
        std::optional<std::string> IADAdsData;
        std::optional<std::string> SeasonPassData;
        std::optional<std::string> AnimalsData;
        std::optional<std::string> OrdersData;
        std::optional<std::string> SpinWheelData;
        std::optional<std::string> DailyRewardsData;
        std::optional<std::string> RosEventData;
        std::optional<std::string> PlayerUpgradesData;
        std::optional<std::string> ByProductData;
        std::optional<std::string> XpRewardsData;
    };

    static constexpr int kDataSets = 16;

    // A data set's backend title key and the preference key its text is cached under.
    struct CacheKeys {
        const char* titleKey;
        const char* jsonKey;
    };
    // Every data set the launch caches, in the order the checks run.
    static std::array<CacheKeys, kDataSets> DataSets();

    // The first handler created; later ones leave it alone.
    static engine::Ref<TitleDataVersionHandler> instance;

    // Scene settings; each may be empty.
    engine::Ref<engine::Image> LoadingBar;     // fill 0..1
    engine::Ref<engine::Text> loadingText;     // "N %"
    engine::Ref<engine::Text> downloadingTxt;  // "Loading  N %"

    // True once the versions document has been read.
    bool versionsJson = false;
    // One per waited-for set: true once its text is in the preference store.
    bool areaUnlockingData = false;
    bool levelXpData = false;
    bool upgradesData = false;
    bool taskSystemData = false;
    bool helpersUpgradeData = false;
    bool achievementData = false;
    bool iadAdsData = false;
    bool seasonPassData = false;
    bool AnimalsData = false;
    bool OrdersData = false;
    bool SpinWheelData = false;
    bool DailyRewardsData = false;
    bool PlayerUpgradesData = false;
    bool ByProductsData = false;
    bool XpRewardsData = false;
    // True once every flag above is; the launch waits on it.
    bool AllDataDownloadedFromBackend = false;

    TitleDataVersions titleData;

    // Reads the versions document's "titleData" into titleData (nothing else of the document is
    // read), then sets versionsJson. A document that is missing, not JSON or without a
    // "titleData" object is logged; every set then counts as unchanged and only a set whose
    // cached text is empty is fetched.
    void ManageVersions(const std::string& json);

    // Started on itself when the handler starts: waits (once a frame) for versionsJson, then runs
    // the sixteen checks in one frame.
    engine::Routine DownloadDataFromBackend();
    // The launch controller runs this on itself: moves the bar from 2 % to 25 % as the sets
    // arrive, then sets AllDataDownloadedFromBackend.
    engine::Routine waitForDownloadingData();

    // The checks, in order: each fetches its set when the version changed or the cached text is
    // empty, else marks it ready.
    void LoadBuyHandlersFromJson();
    void XpConvertFromJsonToList();
    void UpgradesJsonData();
    void InitializeTasks();
    void HelpersDataFromJsonToList();
    void InitializeAchievements();
    void LoadIadAdsDataFromJson();
    void LoadSeasonPassDataFromJson();
    void LoadAnimalsDetailsFromJson();
    void LoadOrdersDetailsFromJson();
    void LoadSpinWheelDetailsFromJson();
    void LoadDailyRewardsDetailsFromJson();
    void LoadRosEventDetailsFromJson();
    void PlayerUpgradesFromJsonToList();
    void ByProductFromJsonToList();
    void LoadLevelUpRewardsFromJson();

    // The fetches: one title-data request for the set's key.
    void FetchAreaUnlockingTitleData();
    void FetchLevelXPTitleData();
    void FetchUpgradesTitleData();
    void FetchTaskTitleData();
    void FetchHelpersUpgradeTitleData();
    void FetchAchievementsTitleData();
    void FetcIadAdsTitleData();
    void FetchSeasonPassTitleData();
    void FetchAnimalsTitleData();
    void FetchOrdersTitleData();
    void FetchSpinWheelTitleData();
    void FetchDailyRewardsTitleData();
    void FetchRosEventTitleData();
    void FetchPlayerUpgradesTitleData();
    void FetchByProductsTitleData();
    void FetchXpRewardsDetailsData();

    // The handler's own state as JSON, also written to the log after "This is my json data ".
    std::string ConvertToJson();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    void Check(int row);
    void Fetch(int row);
    void FetchFailed(int row);
    engine::Routine RetryAfterPause(int row);
    void ShowProgress(int percent);

    bool versionsReadable_ = false;
    std::array<std::string, kDataSets> pendingVersion_{};
    std::array<int, kDataSets> tries_{};
};
