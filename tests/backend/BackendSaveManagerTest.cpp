// The save manager behind the real sign-in: progress pushed by the batch comes back after a
// reinstall, and an account switch keeps only what the next sign-in needs.
#include "backend/Authtypes.h"
#include "backend/BackendLaunchScene.h"
#include "backend/PlayerAnalyticsStats.h"
#include "core/GameSavedDataManager.h"
#include "core/PrefManager.h"
#include "core/SplashSceneLoader.h"
#include "engine/json/Json.h"
#include "tests/backend/BackendFixture.h"

using backend_test::BackendTest;
using engine::PlayerPrefs;

namespace {

class BackendSaveManagerTest : public BackendTest {
  protected:
    void SetUp() override {
        BackendTest::SetUp();
        // The world owns the component and manager merely points at it, so it is invalid once the
        // base TearDown has run.
        manager = w().CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    }
    void TearDown() override {
        // Both statics refer to objects of this test's world, so they are let go before the base
        // destroys it.
        GameSavedDataManager::Instance.reset();
        PlayerAnalyticsStats::instance.reset();
        BackendTest::TearDown();
    }
    // Starts the app from scene 0, which the test must have registered, and waits for the splash
    // loader to raise startLoadling. The loader is looked up again on each check because it may
    // not exist in the first frames. Returns false if the flag never appears.
    bool Launch() {
        w().LoadSceneImmediate(0);
        SplashSceneLoader* loader = nullptr;
        return StepUntil([&] {
            loader = engine::FindObjectOfType<SplashSceneLoader>(true);
            return loader && loader->startLoadling;
        });
    }
    // Reads the player's data straight from the backend, so the recording client doesn't see the
    // call. A failed request gives an empty map, on which the caller's at() throws and fails the
    // test.
    std::map<std::string, std::string> Stored() {
        std::map<std::string, std::string> out;
        OnBackend([&](auto done) {
            backend->GetUserData(
                {}, {},
                [&, done](const GameSavedDataManager::UserDataMap& m) {
                    for (const auto& [k, v] : m) out[k] = v.value;
                    done();
                },
                [done](const platform::BackendError&) { done(); });
        });
        return out;
    }
    GameSaveData& d() { return manager->data(); }
    GameSavedDataManager* manager = nullptr;
};

// Two launches on one device id: the first creates the player and uploads, the second has to
// rebuild the same values from the cloud.
TEST_F(BackendSaveManagerTest, ProgressPushedByTheBatchFollowsTheAccountAfterAReinstall) {
    w().RegisterScene(0, "Splash", [](engine::World& world) { BuildBackendLaunchScene(world); });
    ASSERT_TRUE(Launch());
    // A new player: defaults written, the guest name kept and sent.
    EXPECT_EQ(d().configurationData.Env_Selected, -1);
    EXPECT_EQ(d().gameValueSavedData.trainOrder, 1);
    EXPECT_FALSE(PrefManager::gameValueData().empty());
    ASSERT_TRUE(d().userSavedData.playerName.has_value());
    // rfind with position 0 tests for a prefix: the result is 0 only when the name begins with
    // "Guest".
    EXPECT_EQ(d().userSavedData.playerName->rfind("Guest", 0), 0u);

    manager->set_coin(500);
    manager->set_gem(12);
    d().tutorialSavedData.tasksCount = 6;
    // tasksCount is a plain field, so the changed record has to be saved explicitly before the
    // batch is asked to send it.
    manager->StampedSave(SaveDataTypes::tutorialData);
    manager->SaveAllDataToCloud();
    ASSERT_TRUE(StepUntil([&] { return !manager->savingQueue; }));
    // Gives replies still under way time to land before the backend is read.
    Seconds(0.5);
    EXPECT_EQ(Stored().at("tutorialData"), PrefManager::tutorialData());

    // A reinstall that keeps the device id: every record and balance is gone from the device.
    PrefManager::ResetData();
    // Memory has to be cleared along with the stored records. Otherwise the old 6, 500 and 12
    // would still be there and the checks below would pass without any download.
    d().Reset();
    ASSERT_TRUE(Launch());
    EXPECT_EQ(d().tutorialSavedData.tasksCount, 6);
    EXPECT_EQ(manager->coin(), 500);
    EXPECT_EQ(manager->gem(), 12);
    EXPECT_TRUE(PrefManager::currencyData().empty());  // in memory until the next change
    // Restoring 500 coins must not be queued as a fresh change to send.
    EXPECT_TRUE(manager->coinCloudQueue.empty());
}

TEST_F(BackendSaveManagerTest, AccountSwitchKeepsOnlyWhatTheNextSignInNeeds) {
    // An empty scene 0 means that loading it starts no sign-in, so the checks see what ResetData
    // left behind.
    w().RegisterScene(0, "Splash", [](engine::World&) {});
    auto* stats = w().CreateGameObject("PlayerAnalyticsStats")->AddComponent<PlayerAnalyticsStats>();
    Frames(1);
    struct Case {
        Authtypes kind;
        bool keepsEmailSignIn;
    };
    // Both rounds share one world, so the loop body fills in every value again. Switching to an
    // email account keeps the remembered email details; switching to Facebook drops them.
    for (const Case c : {Case{Authtypes::EmailAndPassword, true}, Case{Authtypes::Facebook, false}}) {
        SCOPED_TRACE(AuthtypesName(c.kind));
        // Without this call, the later check that the key is gone would prove nothing.
        service->SilentLoginKey();  // the device id exists
        service->set_RememberMe(true);
        service->set_RememberMeId(engine::Secret("remember-id-31c7"));
        service->set_Email("noor@example.com");
        service->set_Password(engine::Secret("sesame-pass-9"));
        service->set_AuthTicket(engine::Secret("old-ticket"));
        d().currencyXPData.coin = 40;
        manager->savePrefData(SaveDataTypes::userData);
        PrefManager::set_currencyData("{\"coin\":40}");
        // A preference outside the save records, to show that the wipe reaches beyond the
        // manager's own keys.
        PlayerPrefs::SetInt("music", 1);
        stats->currentStats.sessionCount = 5;
        stats->userSyncedTheState = true;

        manager->ResetData(static_cast<int>(c.kind), engine::Secret("new-ticket-5d2e"));
        // Lets work deferred to the next frame finish before the checks.
        Frames(1);

        EXPECT_EQ(service->AuthType(), c.kind);
        EXPECT_EQ(service->AuthTicket(), engine::Secret("new-ticket-5d2e"));
        EXPECT_EQ(PlayerPrefs::HasKey("PlayFabLoginRemember"), c.keepsEmailSignIn);
        // Compares two booleans: the id must be empty exactly when this kind of account doesn't
        // keep it.
        EXPECT_EQ(service->RememberMeId().empty(), !c.keepsEmailSignIn);
        EXPECT_EQ(service->Email().empty(), !c.keepsEmailSignIn);
        EXPECT_EQ(service->Password().empty(), !c.keepsEmailSignIn);
        if (c.keepsEmailSignIn) {
            // Being non-empty isn't enough, so the kept secrets are compared with the values set
            // above.
            EXPECT_EQ(service->RememberMeId(), engine::Secret("remember-id-31c7"));
            EXPECT_EQ(service->Password(), engine::Secret("sesame-pass-9"));
        }
        // The device id is looked for in the credential store here and among the ordinary
        // preferences in the loop below, so a copy left in either one fails the test.
        EXPECT_FALSE(credentials.Get("SilentLoginKey").has_value());
        for (const char* key : {"userData", "currencyData", "music", "SilentLoginKey"})
            EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
        // The 40 coins were set in memory as well as in the record, and both must be gone.
        EXPECT_EQ(manager->coin(), 0);
        EXPECT_EQ(stats->currentStats.sessionCount, 0);  // the next launch counts again
        EXPECT_FALSE(stats->userSyncedTheState);
        EXPECT_FALSE(SecretLogged("new-ticket-5d2e"));
        EXPECT_FALSE(SecretLogged("sesame-pass-9"));
    }
}

}  // namespace
