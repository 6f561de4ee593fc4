/*
 * Follows a launch from sign-in to the point where loading may begin. The scene built by
 * BuildBackendLaunchScene signs in through initLoginBackend, whose success handler stores the
 * player id and country, passes the versions to TitleDataVersionHandler, hands user data and
 * balances to the save manager and sets the loader's startLoadling flag. One test runs that path
 * twice to compare a new player with a returning one, one calls the success handler directly with
 * made-up payloads, and one makes sign-in fail and retries it through the panel.
 */
#include <algorithm>

#include "backend/BackendLaunchScene.h"
#include "backend/TitleDataVersionHandler.h"
#include "backend/initLoginBackend.h"
#include "core/GameSavedDataManager.h"
#include "core/PrefManager.h"
#include "core/SplashSceneLoader.h"
#include "tests/backend/BackendFixture.h"

using backend_test::BackendTest;
using backend_test::CacheKeys;
using backend_test::SetText;
using engine::PlayerPrefs;

namespace {

// Takes the handler from the static instance because the scene creates it, so the launch scene
// must be loaded before a runner is added.
class ProgressRunner : public engine::Component {
  public:
    void Start() override { StartRoutine(TitleDataVersionHandler::instance->waitForDownloadingData()); }
};

// Registers the real launch scene as scene 0 but leaves loading it to the test, so errors or
// offline mode can be arranged first.
class StartupTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        w().RegisterScene(0, "Splash", [](engine::World& world) { BuildBackendLaunchScene(world); });
        // Created outside the scene builder and used again after scene loads, so it has to outlive
        // them for the pointer to stay valid.
        saveManager = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
        // These are static and would otherwise carry a player from an earlier test into checks
        // that wait for an id to appear.
        initLoginBackend::playerBackendId.clear();
        initLoginBackend::countryCode.clear();
        initLoginBackend::entityId = {};
    }
    void TearDown() override {
        // The static instance would outlast the world that owns the manager, so it is dropped
        // before the base class tears that down.
        GameSavedDataManager::Instance.reset();
        BackendTest::TearDown();
    }
    // Where op first is among the requests sent (their count when it was never sent).
    long SentAt(const std::string& op) const {
        // An operation that was never sent ranks behind those that were. An order check alone
        // therefore does not prove that the later one happened; a count is needed for that.
        const std::vector<std::string> ops = client->ops();
        return std::find(ops.begin(), ops.end(), op) - ops.begin();
    }
    // Looked up afresh on each call, because a reloaded launch brings a new loader and a kept
    // pointer would go stale.
    SplashSceneLoader* Loader() { return engine::FindObjectOfType<SplashSceneLoader>(true); }
    GameSaveData& Save() { return saveManager->data(); }
    static platform::LoginResult Result(const std::string& playerId) {
        platform::LoginResult r;
        r.playerId = playerId;
        return r;
    }

    GameSavedDataManager* saveManager = nullptr;
};

TEST_F(StartupTest, ANewPlayerIsSignedInAndHandedOnInOrderThenTheNextLaunchReusesEverything) {
    w().LoadSceneImmediate(0);
    // The flag marks the end of the sign-in handover, so the checks below can read the id, the
    // records and the requests without further frames.
    ASSERT_TRUE(StepUntil([&] { return Loader()->startLoadling; }));
    const std::string player = initLoginBackend::playerBackendId;
    ASSERT_EQ(player.size(), 16u);
    EXPECT_EQ(player, BackendAuthService::BackendId);
    const std::string guest = "Guest" + player.substr(0, 4);
    // A new player: the save manager writes its fresh records and takes no balances, then keeps
    // the guest name and sends it; the profile is asked for after that.
    EXPECT_TRUE(TitleDataVersionHandler::instance->versionsJson);
    EXPECT_FALSE(PrefManager::gameValueData().empty());
    // The save manager takes no balances for a player without user data, so the coins stay at 0.
    EXPECT_EQ(saveManager->coin(), 0);
    EXPECT_EQ(Save().userSavedData.playerName.value_or(""), guest);
    EXPECT_EQ(client->count("UpdateUserTitleDisplayName"), 1);
    EXPECT_LT(SentAt("UpdateAvatarUrl"), SentAt("UpdateUserTitleDisplayName")) << "the merge, then the name";
    EXPECT_LT(SentAt("UpdateUserTitleDisplayName"), SentAt("GetPlayerProfile"));
    EXPECT_EQ(Save().configurationData.Env_Selected, -1);
    EXPECT_EQ(initLoginBackend::countryCode, "US");  // the embedded service's country for new players
    EXPECT_TRUE(PlayerPrefs::GetInt("PlayFabLoginRemember") != 0);
    EXPECT_EQ(PlayerPrefs::GetInt("PlayFabAuthType"), 1);
    const auto& first = client->sent.front();
    EXPECT_EQ(first.op, "LoginWithCustomId");

    // The sets arrive and the launch's wait runs through.
    w().CreateGameObject("Runner")->AddComponent<ProgressRunner>();
    // The handover does not wait for the title data, so completion needs the progress routine
    // started above and a second wait.
    ASSERT_TRUE(StepUntil([&] { return TitleDataVersionHandler::instance->AllDataDownloadedFromBackend; }));
    EXPECT_EQ(client->count("GetTitleData"), 16);
    EXPECT_EQ(PlayerPrefs::GetString("TaskDataJsonV5"), SetText("TasksDataV5"));
    EXPECT_EQ(client->count("GetPlayerProfile"), 1);
    // The entity id is waited for separately, since nothing above guarantees that it has arrived
    // by now. It is copied for comparison with the second launch.
    ASSERT_TRUE(StepUntil([&] { return !initLoginBackend::entityId.id.empty(); }));
    const std::string entity = initLoginBackend::entityId.id;

    // The launch scene again (an account switch reloads it): the same device id and player, and
    // nothing to fetch.
    client->sent.clear();
    // Emptied so that the wait below cannot end on the previous launch, whose loader may still be
    // present with its flag set.
    initLoginBackend::playerBackendId.clear();
    w().LoadScene(0);
    // Loader() is tested before use because the lookup can come back empty while the scene is
    // being replaced.
    ASSERT_TRUE(StepUntil(
        [&] { return !initLoginBackend::playerBackendId.empty() && Loader() && Loader()->startLoadling; }));
    EXPECT_EQ(initLoginBackend::playerBackendId, player);
    EXPECT_TRUE(client->sent.front().secret == first.secret);
    w().CreateGameObject("Runner")->AddComponent<ProgressRunner>();
    ASSERT_TRUE(
        StepUntil([&] { return TitleDataVersionHandler::instance->AllDataDownloadedFromBackend; }, 30));
    // The first launch stored the texts with their versions and the announced versions are
    // unchanged, so nothing needs fetching.
    EXPECT_EQ(client->count("GetTitleData"), 0);
    EXPECT_EQ(initLoginBackend::entityId.id, entity);
}

// Calls OnLoginSuccess with hand-built results instead of signing in, so each row varies only the
// profile and the user data. The objects are created one by one and joined by hand, as the launch
// scene is not loaded here.
TEST_F(StartupTest, ThePayloadDecidesNameCountryUserDataAndBalances) {
    engine::GameObject* go = w().CreateGameObject("Cache");
    TitleDataVersionHandler* cache = go->AddComponent<TitleDataVersionHandler>();
    engine::GameObject* launch = w().CreateGameObject("SplashSceneLoader");
    SplashSceneLoader* loader = launch->AddComponent<SplashSceneLoader>();
    initLoginBackend* login = w().CreateGameObject("initLoginBackend")->AddComponent<initLoginBackend>();
    login->loader = loader;

    struct Row {
        const char* name;
        bool profile;
        std::string displayName;
        std::vector<std::string> countries;
        bool userData;
        std::string country;
    };
    const Row rows[] = {
        {"no profile, no user data", false, "", {}, false, "Unknown"},
        {"display name, location without a code", true, "Mira", {""}, true, "Unknown"},
        {"no display name, a country", true, "", {"AE", "US"}, true, "AE"},
        {"no locations", true, "", {}, false, "Unknown"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Removes the balances taken in an earlier row. Otherwise the manager would already have a
        // currency record, and the 5 coins and 2 gems would not be taken afresh.
        Save().currencyXPData = {};
        // The request log grows across rows, so the name check compares against this starting
        // count instead of a fixed number.
        const int namesSent = client->count("UpdateUserTitleDisplayName");
        // A marker value: it stays 2 when the payload has user data and becomes -1 when fresh
        // records are written.
        Save().configurationData.Env_Selected = 2;
        Save().userSavedData.playerName = "before";
        loader->startLoadling = false;
        platform::LoginResult r = Result("0A1B2C3D4E5F6071");
        if (row.profile) {
            platform::PlayerProfile p;
            p.displayName = row.displayName;
            // The order matters, because the first location decides: AE before US gives AE. An
            // empty code or an empty list gives Unknown.
            for (const auto& c : row.countries) p.locations.push_back({c});
            r.infoResultPayload.playerProfile = p;
        }
        r.infoResultPayload.titleData = {{"SeasonPassUI", "x"}};  // no versions document
        if (row.userData) r.infoResultPayload.userData = {{"userData", {"{}", 1}}};
        r.infoResultPayload.userVirtualCurrency = {{"CN", 5}, {"GM", 2}};
        engine::Debug::ClearCapture();
        // The checks follow without a frame in between, so the handler must finish the whole
        // handover before it returns.
        login->OnLoginSuccess(r);

        EXPECT_EQ(initLoginBackend::playerBackendId, "0A1B2C3D4E5F6071");
        EXPECT_EQ(initLoginBackend::countryCode, row.country);
        EXPECT_TRUE(cache->versionsJson);
        EXPECT_TRUE(Logged("ConfigDataKeysV1 is missing or unreadable"));
        EXPECT_TRUE(loader->startLoadling);
        EXPECT_EQ(Save().configurationData.Env_Selected, row.userData ? 2 : -1);
        // The balances come with the user data; a device without a currency record takes them.
        EXPECT_EQ(saveManager->coin(), row.userData ? 5 : 0);
        EXPECT_EQ(saveManager->gem(), row.userData ? 2 : 0);
        if (!row.displayName.empty()) {
            EXPECT_EQ(Save().userSavedData.playerName.value_or(""), row.displayName);
            EXPECT_EQ(client->count("UpdateUserTitleDisplayName"), namesSent) << "kept, not sent back";
        } else {
            // The guest name is the word Guest plus the first four characters of the player id, so
            // 0A1B2C3D4E5F6071 gives Guest0A1B. Unlike a name from the profile, it is sent to the
            // backend once.
            EXPECT_EQ(Save().userSavedData.playerName.value_or(""), "Guest0A1B");
            EXPECT_EQ(client->count("UpdateUserTitleDisplayName"), namesSent + 1);
        }
        // Cleared so that the next row has to set it again even though its payload has no versions
        // document.
        cache->versionsJson = false;
    }
}

TEST_F(StartupTest, AFailedSignInShowsTheRetryPanelWhoseButtonReloadsTheLaunch) {
    // Set before the scene loads, so the very first sign-in attempt already meets the error.
    backend->settings().forcedErrors["LoginWithCustomId"] = platform::BackendErrorCode::kServiceError;
    w().LoadSceneImmediate(0);
    SplashSceneLoader* loader = Loader();
    ASSERT_TRUE(loader->NoInternetPopUp);
    // Hidden at first, so the wait below can only end once the failure opens it.
    EXPECT_FALSE(loader->NoInternetPopUp->activeSelf());
    ASSERT_TRUE(StepUntil([&] { return loader->NoInternetPopUp->activeSelf(); }, 60));
    EXPECT_FALSE(loader->startLoadling);
    EXPECT_TRUE(PrefManager::gameValueData().empty()) << "nothing handed to the save manager";
    EXPECT_FALSE(Save().userSavedData.playerName.has_value());

    // Offline the button does nothing; online it reloads the launch, which signs in again.
    // A reloaded launch's loader may sit at the old one's address: tell them by id.
    const int firstId = loader->GetInstanceID();
    platform::Reachability::SetOffline(true);
    loader->relaodGame();
    Frames(2);
    // The same id after two frames means that the offline press did not replace the launch.
    ASSERT_TRUE(Loader());
    EXPECT_EQ(Loader()->GetInstanceID(), firstId);
    platform::Reachability::SetOffline(false);
    // Must come before the second press, or the reloaded launch would fail to sign in as well.
    backend->settings().forcedErrors.clear();
    Loader()->relaodGame();
    Frames(1);
    ASSERT_TRUE(StepUntil([&] { return Loader() && Loader()->startLoadling; }));
    EXPECT_NE(Loader()->GetInstanceID(), firstId);
    EXPECT_FALSE(initLoginBackend::playerBackendId.empty());

    // Offline at start: nothing is sent.
    platform::Reachability::SetOffline(true);
    // Emptied after going offline and before the load, so that any entry found later must come
    // from this last launch.
    client->sent.clear();
    w().LoadScene(0);
    Frames(5);
    EXPECT_TRUE(client->sent.empty());
}

}  // namespace
