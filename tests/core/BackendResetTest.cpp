// The account reset: its six steps in order, nothing left on the device but what the sign-in
// service keeps, the ticket never in a log line.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "engine/store/PlayerPrefs.h"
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

TEST_F(BackendResetTest, SixStepsInOrderLeaveOnlyWhatTheSignInServiceKeeps) {
    GameManager::instance = w().CreateGameObject("Hub")->AddComponent<GameManager>();
    auto& links = GameSavedDataManager::Links();
    links.keepSignIn = [this](int auth, const engine::Secret& ticket) -> std::function<void()> {
        steps.push_back("read kept values");
        const std::string email = PlayerPrefs::GetString("UserEmail");  // still there before the wipe
        return [this, auth, ticket, email] {
            steps.push_back(DeviceEmpty() ? "store sign-in after wipe" : "store sign-in too early");
            PlayerPrefs::SetInt("PlayFabAuthType", auth);
            PlayerPrefs::SetString("UserEmail", email);
            PlayerPrefs::SetString("AuthTicketForTest", ticket.reveal());
        };
    };
    links.resetPlayStats = [this] {
        const bool fresh = d().currencyXPData.coin == 0 && d().userSavedData.level == 0;
        steps.push_back(DeviceEmpty() && fresh ? "play stats after wipe" : "play stats too early");
    };
    links.hideBanner = [this] { steps.push_back("banner"); };

    manager->ResetData(3, engine::Secret("ticket-7f3a9c"));
    EXPECT_EQ(steps.size(), 4u);  // the reload takes effect at the end of the frame
    Frames(1);

    EXPECT_EQ(steps, (std::vector<std::string>{"read kept values", "play stats after wipe", "banner",
                                               "store sign-in after wipe", "launch scene"}));
    EXPECT_EQ(w().activeScene(), 0);
    for (const char* key : kRecordKeys) EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(PlayerPrefs::HasKey("music"));
    EXPECT_EQ(PlayerPrefs::GetInt("PlayFabAuthType"), 3);
    EXPECT_EQ(PlayerPrefs::GetString("UserEmail"), "old@example.com");
    EXPECT_EQ(d().configurationData.Env_Selected, 2);
    EXPECT_FALSE(Logged("ticket-7f3a9c"));
    // The manager carries over to the launch scene, where the sign-in runs again.
    EXPECT_EQ(GameSavedDataManager::Get(), manager);
}

TEST_F(BackendResetTest, MissingServicesAreSkippedWithALogLineAndTheLaunchStillReloads) {
    manager->ResetData(0, engine::Secret());
    Frames(1);
    EXPECT_TRUE(Logged("no sign-in service is installed"));
    EXPECT_TRUE(Logged("no play statistics are connected"));
    EXPECT_TRUE(Logged("no farm hub"));
    EXPECT_EQ(steps, (std::vector<std::string>{"launch scene"}));
    EXPECT_TRUE(DeviceEmpty());
}

}  // namespace
