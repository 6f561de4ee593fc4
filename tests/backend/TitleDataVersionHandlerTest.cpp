/*
 * Drives TitleDataVersionHandler through a launch: it receives a versions document, compares it
 * with the versions kept in PlayerPrefs, and requests the sets whose version differs or whose
 * stored text is empty or unreadable. A progress routine meanwhile waits on the ready flags in a
 * fixed order and moves the bar. The tests call ManageVersions and RunProgress in either order,
 * step frames or seconds, then compare the requests logged by the test client, the flags, the bar
 * and the stored text and version pairs.
 */
#include <fmt/format.h>

#include "backend/TitleDataVersionHandler.h"
#include "core/SplashSceneLoader.h"
#include "tests/backend/BackendFixture.h"

using backend_test::BackendTest;
using backend_test::CacheKeys;
using backend_test::SetText;
using backend_test::TitleKeys;
using engine::PlayerPrefs;

namespace {

// Stands in the launch controller: runs the progress routine on itself.
class ProgressRunner : public engine::Component {
  public:
    // RunProgress assigns this only after AddComponent returns, so the runner depends on Start
    // being called later than that.
    TitleDataVersionHandler* cache = nullptr;
    void Start() override { StartRoutine(cache->waitForDownloadingData()); }
};

// Ready flags in the order the launch waits for them, with the percentage shown before each wait.
const std::pair<int, bool TitleDataVersionHandler::*> kSteps[] = {
    {-1, &TitleDataVersionHandler::areaUnlockingData},  {2, &TitleDataVersionHandler::levelXpData},
    {4, &TitleDataVersionHandler::upgradesData},        {6, &TitleDataVersionHandler::taskSystemData},
    {8, &TitleDataVersionHandler::helpersUpgradeData},  {10, &TitleDataVersionHandler::achievementData},
    {12, &TitleDataVersionHandler::iadAdsData},         {14, &TitleDataVersionHandler::seasonPassData},
    {16, &TitleDataVersionHandler::AnimalsData},        {18, &TitleDataVersionHandler::OrdersData},
    {20, &TitleDataVersionHandler::SpinWheelData},      {22, &TitleDataVersionHandler::DailyRewardsData},
    {23, &TitleDataVersionHandler::PlayerUpgradesData}, {24, &TitleDataVersionHandler::ByProductsData},
    {25, &TitleDataVersionHandler::XpRewardsData}};

// Builds the handler with its bar and two texts, plus a splash loader with a popup, so a test can
// watch both the progress display and the failure path.
class CacheTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        MakeAccount(BackendAuthService::NewGuid());  // title data needs a signed-in session
        engine::GameObject* root = w().CreateGameObject("TitleDataVersionHandler");
        cache = root->AddComponent<TitleDataVersionHandler>();
        cache->LoadingBar = w().CreateGameObject("Bar", &root->transform())->AddComponent<engine::Image>();
        cache->LoadingBar->set_fillAmount(0);
        cache->loadingText =
            w().CreateGameObject("Percent", &root->transform())->AddComponent<engine::Text>();
        cache->downloadingTxt =
            w().CreateGameObject("Loading", &root->transform())->AddComponent<engine::Text>();
        engine::GameObject* launch = w().CreateGameObject("SplashSceneLoader");
        loader = launch->AddComponent<SplashSceneLoader>();
        engine::GameObject* panel = w().CreateGameObject("NoInternetPopUp", &launch->transform());
        // Hidden from the start, so finding the panel active later proves that a failed download
        // opened it.
        panel->SetActive(false);
        loader->NoInternetPopUp = panel;
        Frames(1);
    }
    // A new handler in place of the current one (a later launch).
    void FreshCache() {
        // The frame between lets the old handler go before its replacement claims the static
        // instance. The new handler gets no bar or texts, so ExpectBarAt, which dereferences them,
        // does not fit a test after this call.
        engine::Destroy(&cache->gameObject());
        Frames(1);
        cache = w().CreateGameObject("Cache")->AddComponent<TitleDataVersionHandler>();
        EXPECT_EQ(TitleDataVersionHandler::instance.get(), cache);
    }
    void RunProgress() { w().CreateGameObject("Runner")->AddComponent<ProgressRunner>()->cache = cache; }
    // Every set cached at version v with its own text.
    void Prefill(const std::string& v) {
        // Column 0 of a CacheKeys row is the version key and column 1 the text key. The row number
        // goes into the text, so row 1 holds {"cached":1} and a test can tell a kept copy from a
        // downloaded one.
        for (size_t i = 0; i < CacheKeys().size(); ++i) {
            PlayerPrefs::SetString(CacheKeys()[i][0], v);
            PlayerPrefs::SetString(CacheKeys()[i][1], "{\"cached\":" + std::to_string(i) + "}");
        }
    }
    // Walks the steps up to the first flag still unset and returns the last percentage reached.
    // With area data ready but level data missing it passes -1, takes 2 and returns 2, even if
    // later sets have already arrived. With no flag set it returns -1, meaning that nothing has
    // been shown yet.
    int ExpectedPercent() const {
        int shown = -1;
        for (const auto& [percent, flag] : kSteps) {
            if (percent >= 0) shown = percent;
            if (!(cache->*flag)) return shown;
        }
        return 25;
    }
    // A negative percentage stands for the untouched display: empty text and zero fill. Otherwise
    // the bar holds the percentage as a fraction, so 4 becomes 0.04, compared with a tolerance
    // because the fill is a float.
    void ExpectBarAt(int percent) {
        if (percent < 0) {
            EXPECT_EQ(cache->loadingText->text, "");
            EXPECT_EQ(cache->LoadingBar->fillAmount(), 0.0f);
            return;
        }
        EXPECT_EQ(cache->loadingText->text, fmt::format("{} %", percent));
        EXPECT_EQ(cache->downloadingTxt->text, fmt::format("Loading  {} %", percent));
        EXPECT_NEAR(cache->LoadingBar->fillAmount(), percent / 100.0, 1e-6);
    }
    // Keeps the order of sending and any repeats, so comparing the result with a list also rules
    // out extra requests.
    std::vector<std::string> Fetched() const {
        std::vector<std::string> keys;
        for (const auto& s : client->sent)
            if (s.op == "GetTitleData") keys.push_back(s.text);
        return keys;
    }

    TitleDataVersionHandler* cache = nullptr;
    SplashSceneLoader* loader = nullptr;
};

TEST_F(CacheTest, EmptyStoreFetchesEverySetAndTheBarFollowsTheTableInAnyAnswerOrder) {
    EXPECT_EQ(TitleDataVersionHandler::instance.get(), cache);
    // Answers now wait until Release names their key, which lets the test choose the order of
    // arrival. It has to be set before ManageVersions triggers the requests.
    client->holdTitleData = true;
    RunProgress();
    Frames(3);
    EXPECT_TRUE(Fetched().empty());  // nothing before the versions arrive
    cache->ManageVersions(VersionsDoc("1"));
    Frames(3);
    EXPECT_EQ(Fetched(), TitleKeys());
    ExpectBarAt(-1);

    // Answers in a scrambled order; the event-milestone set (row 13) is held back to the end.
    const int order[] = {15, 3, 0, 7, 1, 2, 14, 4, 5, 6, 8, 9, 10, 11, 13};
    // The expected percentage is worked out again from the flags after each answer, so an early
    // answer for a late step must leave the bar where it is until the steps before it are ready.
    for (int row : order) {
        SCOPED_TRACE(TitleKeys()[row]);
        client->Release(TitleKeys()[row]);
        Frames(20);
        ExpectBarAt(ExpectedPercent());
    }
    EXPECT_TRUE(cache->AllDataDownloadedFromBackend);  // row 13 never holds up the launch
    ExpectBarAt(25);
    // The launch is already complete here, yet this set's text is still absent, which shows that
    // completion did not depend on it.
    EXPECT_FALSE(PlayerPrefs::HoldsText("RosEventDataJson"));
    client->Release("RosEventDataNewVersion");
    Frames(1);
    for (size_t i = 0; i < TitleKeys().size(); ++i) {
        EXPECT_EQ(PlayerPrefs::GetString(CacheKeys()[i][1]), SetText(TitleKeys()[i])) << TitleKeys()[i];
        EXPECT_EQ(PlayerPrefs::GetString(CacheKeys()[i][0]), "1") << TitleKeys()[i];
    }
    // One request for each of the 16 rows; a higher number would mean that a set was asked for
    // twice.
    EXPECT_EQ(Fetched().size(), 16u);
}

TEST_F(CacheTest, OnlyChangedOrEmptySetsAreFetched) {
    struct Row {
        const char* name;
        std::string storedTasksVersion;  // row 4
        std::string tasksText;
        std::string announcedTasksVersion;
        std::vector<std::string> fetched;
    };
    const Row rows[] = {
        {"unchanged", "1", R"({"cached":3})", "1", {}},
        {"empty text, same version", "1", "", "1", {"TasksDataV5"}},
        {"letter case differs", "v2", R"({"cached":3})", "V2", {"TasksDataV5"}},
        {"nothing stored", "", R"({"cached":3})", "1", {"TasksDataV5"}},
        // A damaged copy under an unchanged version is fetched again, not kept for good.
        {"unreadable text, same version", "1", R"({"cached":)", "1", {"TasksDataV5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows share one fixture, so the store, the request log and the handler are all renewed;
        // otherwise flags and requests from the previous row would satisfy the checks.
        PlayerPrefs::DeleteAll();
        client->sent.clear();
        FreshCache();
        Prefill("1");
        // These two writes must follow Prefill, which would overwrite them. The other sets stay at
        // version 1 with readable text, so only the tasks set can cause a request.
        PlayerPrefs::SetString("TasksDataVersionV5", row.storedTasksVersion);
        PlayerPrefs::SetString("TaskDataJsonV5", row.tasksText);
        std::string doc = VersionsDoc("1");
        // The replaced text is 15 characters long: 11 for the quoted name, 1 for the colon and 3
        // for the quoted 1. If VersionsDoc changes its spacing, find fails and replace throws.
        doc.replace(doc.find("\"TasksData\":\"1\""), 15,
                    "\"TasksData\":\"" + row.announcedTasksVersion + "\"");
        cache->ManageVersions(doc);
        RunProgress();
        Frames(20);
        EXPECT_EQ(Fetched(), row.fetched);
        EXPECT_TRUE(cache->AllDataDownloadedFromBackend);
        EXPECT_EQ(cache->taskSystemData, true);
        // The stored version ends up equal to the announced one in each row, whether it matched
        // already or was written with the download, as when V2 replaces v2.
        EXPECT_EQ(PlayerPrefs::GetString("TasksDataVersionV5"), row.announcedTasksVersion);
        EXPECT_EQ(PlayerPrefs::GetString("TaskDataJsonV5"),
                  row.fetched.empty() ? row.tasksText : SetText("TasksDataV5"));
    }
}

TEST_F(CacheTest, AnUnreadableVersionsDocumentCountsAsUnchangedAndSetsNothingElse) {
    const std::string docs[] = {"",   "not json {",         "[1,2]",
                                "{}", "{\"titleData\": 7}", "{\"titleData\": null}"};
    for (const std::string& doc : docs) {
        SCOPED_TRACE(doc);
        PlayerPrefs::DeleteAll();
        client->sent.clear();
        // Without this the warning logged for the previous document would satisfy the check below.
        engine::Debug::ClearCapture();
        Prefill("old");
        // The one set without text: it must be fetched although no version is known to have
        // changed.
        PlayerPrefs::SetString("UpgradesDataJsonV1", "");
        FreshCache();
        cache->ManageVersions(doc);
        EXPECT_TRUE(cache->versionsJson);
        EXPECT_TRUE(Logged("ConfigDataKeysV1 is missing or unreadable"));
        Frames(3);
        EXPECT_EQ(Fetched(), std::vector<std::string>{"UpgradesDataV1"});
        EXPECT_TRUE(cache->upgradesData);
        EXPECT_EQ(PlayerPrefs::GetString("UpgradesDataJsonV1"), SetText("UpgradesDataV1"));
        // No version was announced, so the download replaces the text but leaves the old version
        // beside it.
        EXPECT_EQ(PlayerPrefs::GetString("UpgradesDataVersionV1"), "old");
        EXPECT_EQ(PlayerPrefs::GetString("LevelXPDataVersionV1"), "old");
    }

    // Only "titleData" is read: the document cannot set the handler's own flags.
    PlayerPrefs::DeleteAll();
    FreshCache();
    std::string doc = VersionsDoc("7");
    // Position 1 is just behind the opening brace, so the extra members become siblings of
    // titleData. Their values are the opposite of what the handler should hold afterwards, so a
    // copied one would show up.
    doc.insert(1, "\"AllDataDownloadedFromBackend\":true,\"areaUnlockingData\":true,\"versionsJson\":false,");
    cache->ManageVersions(doc);
    EXPECT_TRUE(cache->versionsJson);
    EXPECT_FALSE(cache->areaUnlockingData);
    EXPECT_FALSE(cache->AllDataDownloadedFromBackend);
    EXPECT_EQ(cache->titleData.AreaUnlockingData.value_or(""), "7");
    EXPECT_EQ(cache->titleData.XpRewardsData.value_or(""), "7");
}

TEST_F(CacheTest, AFailingSetIsTriedThreeTimesThenFallsBackToItsOlderTextOrTheRetryPanel) {
    Prefill("0");
    // Level table: fails, an older text is cached. Upgrades: fails, nothing cached. Spin wheel:
    // the backend has no such key (answered without it).
    PlayerPrefs::SetString("UpgradesDataJsonV1", "");
    // Must be in place before ManageVersions, because the first attempts follow from that call.
    client->failTitleKeys = {"LevelXpV1", "UpgradesDataV1"};
    std::filesystem::remove(root / "titledata" / "SpinWheelDetailsData.json");
    RunProgress();
    cache->ManageVersions(VersionsDoc("1"));
    Frames(3);
    EXPECT_EQ(client->countTitle("LevelXpV1"), 1);
    EXPECT_FALSE(cache->levelXpData);
    EXPECT_EQ(PlayerPrefs::GetString("LevelXPDataVersionV1"), "0");  // not vouching for a text it lacks
    // A wait of 2.1 seconds has room for exactly one more attempt, so the count goes from 1 to 2
    // and then to 3. The 5 seconds that follow show that there is no fourth.
    Seconds(2.1);
    EXPECT_EQ(client->countTitle("LevelXpV1"), 2);
    EXPECT_FALSE(cache->levelXpData);
    Seconds(2.1);
    EXPECT_EQ(client->countTitle("LevelXpV1"), 3);
    Seconds(5);
    for (const char* key : {"LevelXpV1", "UpgradesDataV1", "SpinWheelDetailsData"})
        EXPECT_EQ(client->countTitle(key), 3) << key;
    EXPECT_EQ(client->countTitle("AreasDetailsV5"), 1);

    EXPECT_TRUE(cache->levelXpData);
    // After the third failure the older text counts as good enough and its flag is set, but the
    // version stays at 0, so it still differs from the announced 1.
    EXPECT_EQ(PlayerPrefs::GetString("LevelXPDataJson"), R"({"cached":1})");
    EXPECT_EQ(PlayerPrefs::GetString("LevelXPDataVersionV1"), "0");  // fetched again next launch
    EXPECT_TRUE(cache->SpinWheelData);
    EXPECT_EQ(PlayerPrefs::GetString("SpinWheelDetailsDataJson"), R"({"cached":10})");
    // With empty stored text there is nothing to fall back on: the flag stays false, the panel
    // opens and the launch cannot complete.
    EXPECT_FALSE(cache->upgradesData);
    EXPECT_TRUE(loader->NoInternetPopUp->activeSelf());
    EXPECT_FALSE(cache->AllDataDownloadedFromBackend);
    // Area and level data are ready and upgrades is the first flag missing, so the bar stops at
    // the 4 shown before that wait.
    ExpectBarAt(4);
    EXPECT_EQ(PlayerPrefs::GetString("AreaUnlockingDataVersionV5"), "1");
}

}  // namespace
