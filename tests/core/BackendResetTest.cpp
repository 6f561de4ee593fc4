// The account reset: nothing left on the device but what the sign-in service keeps, the play
// statistics and the banner reset, the ticket never in a log line.
#include <gtest/gtest.h>

#include "backend/AdsManager.h"
#include "backend/AdsScene.h"
#include "backend/Authtypes.h"
#include "backend/BackendFacilities.h"
#include "backend/PlayerAnalyticsStats.h"
#include "core/GameAnalytics.h"
#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/store/CredentialStore.h"
#include "tests/core/BackendTestWorld.h"

namespace {

using core_test::BackendTestWorld;
using engine::PlayerPrefs;

const char* const kRecordKeys[] = {"areaUnlockData",    "cropData",         "tutorialData", "countersData",
                                   "storageData",       "gameValueData",    "animalData",   "upgradeData",
                                   "userData",          "storeSpecialData", "feedArea",     "upgradeUnlock",
                                   "configurationData", "achievementData",  "currencyData", "localData",
                                   "MissionsData"};

class BackendResetTest : public BackendTestWorld {
protected:
    void SetUp() override {
        BackendTestWorld::SetUp();
        w().RegisterScene(0, "Splash", [this](engine::World&) { steps.push_back("launch scene"); });
        for (const char* key : kRecordKeys) PlayerPrefs::SetString(key, "{\"x\":1}");
        PlayerPrefs::SetInt("music", 0);
        PlayerPrefs::SetString("UserEmail", "old@example.com");
        d().currencyXPData.coin = 900;
        d().userSavedData.level = 12;
    }
    bool DeviceEmpty() const {
        for (const char* key : kRecordKeys)
            if (PlayerPrefs::HasKey(key)) return false;
        return !PlayerPrefs::HasKey("music") && !PlayerPrefs::HasKey("UserEmail");
    }
    std::vector<std::string> steps;
};

TEST_F(BackendResetTest, SixStepsLeaveOnlyWhatTheSignInServiceKeeps) {
    GameManager::instance = w().CreateGameObject("Hub")->AddComponent<GameManager>();
    auto* stats = w().CreateGameObject("PlayerAnalyticsStats")->AddComponent<PlayerAnalyticsStats>();
    EnsureAdsManager(w());
    Frames(1);  // both take their single instance when they start
    stats->userSyncedTheState = true;
    stats->currentStats.sessionCount = 4;
    // What an e-mail sign-in remembers, beside a credential the wipe takes.
    PlayerPrefs::SetInt("PlayFabLoginRemember", 1);
    platform::CredentialStore& credentials = BackendFacilities::credentials();
    credentials.Set("UserPassword", engine::Secret("pw-5521-kept"));
    credentials.Set("PlayFabIdPassGuid", engine::Secret("guid-0077-kept"));
    credentials.Set("CustomIdForTest", engine::Secret("custom-id-gone"));
    GameAnalytics::Reset();

    manager->ResetData(static_cast<int>(Authtypes::EmailAndPassword), engine::Secret("ticket-7f3a9c"));
    EXPECT_TRUE(steps.empty());  // the reload takes effect at the end of the frame
    Frames(1);

    EXPECT_EQ(steps, (std::vector<std::string>{"launch scene"}));
    EXPECT_EQ(w().activeScene(), 0);
    for (const char* key : kRecordKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_EQ(d().currencyXPData.coin, 0);
    EXPECT_EQ(d().configurationData.Env_Selected, 2);
    // The play statistics count again, the banner is hidden.
    EXPECT_FALSE(stats->userSyncedTheState);
    EXPECT_EQ(stats->currentStats.sessionCount, 0);
    bool bannerHidden = false;
    for (const auto& e : GameAnalytics::journal()) bannerHidden |= e.name == "Admob:Banner:HideCall";
    EXPECT_TRUE(bannerHidden);
    // The sign-in service has the new kind and ticket, and the e-mail sign-in what it needs.
    EXPECT_EQ(PlayerPrefs::GetInt("PlayFabAuthType"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("UserEmail"), "old@example.com");
    EXPECT_EQ(PlayerPrefs::GetInt("PlayFabLoginRemember"), 1);
    ASSERT_TRUE(credentials.Get("AuthTicket"));
    EXPECT_EQ(credentials.Get("AuthTicket")->reveal(), "ticket-7f3a9c");
    ASSERT_TRUE(credentials.Get("UserPassword"));
    EXPECT_EQ(credentials.Get("UserPassword")->reveal(), "pw-5521-kept");
    ASSERT_TRUE(credentials.Get("PlayFabIdPassGuid"));
    EXPECT_EQ(credentials.Get("PlayFabIdPassGuid")->reveal(), "guid-0077-kept");
    EXPECT_FALSE(credentials.Get("CustomIdForTest"));
    for (const char* secret : {"ticket-7f3a9c", "pw-5521-kept", "guid-0077-kept"})
        EXPECT_FALSE(Logged(secret));
    // The manager carries over to the launch scene, where the sign-in runs again.
    EXPECT_EQ(GameSavedDataManager::Get(), manager);
}

TEST_F(BackendResetTest, AnotherSignInKindKeepsNoEmailAndMissingComponentsAreSkippedWithALogLine) {
    BackendFacilities::credentials().Set("UserPassword", engine::Secret("pw-5521-gone"));
    manager->ResetData(static_cast<int>(Authtypes::Silent), engine::Secret());
    Frames(1);
    EXPECT_TRUE(Logged("no play statistics component"));
    EXPECT_TRUE(Logged("no advertisement manager"));
    EXPECT_TRUE(Logged("no farm hub"));
    EXPECT_EQ(steps, (std::vector<std::string>{"launch scene"}));
    EXPECT_TRUE(DeviceEmpty());
    EXPECT_FALSE(BackendFacilities::credentials().Get("UserPassword"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayFabAuthType"), 1);
}

}  // namespace
