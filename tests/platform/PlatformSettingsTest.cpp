/*
 * Feeds PlatformSettings sound and broken JSON, as text and as files, and checks that a bad value
 * falls back to its own default while its neighbours still count. Results are compared member by
 * member, and Logged() confirms that the bad input was reported. Defaults such as a latency of 0.1
 * are written out here, so changing one in the settings means changing it here as well.
 */
#include "platform/PlatformSettings.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;

namespace {

class PlatformSettingsTest : public platform_test::PlatformTest {};

TEST_F(PlatformSettingsTest, ReadsMembersAndKeepsDefaultsForWrongTypes) {
    // Three faults are planted among good values: a number for countryCode, a text for the
    // AddFriend error code, and a text where the gamesService object belongs.
    auto s = PlatformSettings::FromJson(nlohmann::json::parse(R"({
        "offline": true,
        "backend": {"latencySeconds": 0.5, "countryCode": 7, "forcedErrors": {"LinkApple": 1184, "AddFriend": "x"}},
        "social": {"answers": [{"answer": "cancel"}]},
        "apple": {"answers": [{"answer": "other"}]},
        "gamesService": "nope",
        "gameServer": {"bundleId": "com.brimvale.test", "latestVozeriEnabledIos": true, "clockAheadSeconds": -90.5}
    })"));
    EXPECT_TRUE(s.offline);
    EXPECT_DOUBLE_EQ(s.backend.latencySeconds, 0.5);
    EXPECT_EQ(s.backend.countryCode, "US");
    // Bad entries of a map are dropped one by one: AddFriend goes, LinkApple with 1184 stays.
    EXPECT_EQ(s.backend.forcedErrors, (std::map<std::string, int>{{"LinkApple", 1184}}));
    EXPECT_EQ(s.social.script.Next().kind, ProviderAnswer::Kind::Cancel);
    EXPECT_EQ(s.apple.script.Next().kind, ProviderAnswer::Kind::OtherCredential);
    // With its object rejected, the service keeps the default script, which answers with a user.
    EXPECT_EQ(s.gamesService.script.Next().kind, ProviderAnswer::Kind::User);
    EXPECT_EQ(s.gameServer.bundleId, "com.brimvale.test");
    EXPECT_TRUE(s.gameServer.latestVozeriEnabledIos);
    // A negative offset is valid and keeps its sign and fraction: the clock is then 90.5 seconds
    // behind.
    EXPECT_DOUBLE_EQ(s.gameServer.clockAheadSeconds, -90.5);
    EXPECT_TRUE(Logged("\"countryCode\" has the wrong type"));
    EXPECT_TRUE(Logged("\"gamesService\" is not an object"));

    std::ofstream(root / "bad.json") << "{ not json";
    EXPECT_FALSE(PlatformSettings::FromFile(root / "bad.json").offline);
    EXPECT_TRUE(Logged("is not a JSON object"));
    EXPECT_DOUBLE_EQ(PlatformSettings::FromFile(root / "missing.json").backend.latencySeconds, 0.1);
}

// A settings file that cannot be read as one (a folder in its place, nothing in it, nested
// without end) gives the defaults with a line, never an exception.
TEST_F(PlatformSettingsTest, AnUnreadableFileGivesTheDefaults) {
    const auto folder = root / "folder.json";
    std::filesystem::create_directories(folder);
    std::ofstream(root / "empty.json").flush();
    // A hundred thousand open brackets would exhaust the stack of a reader that recursed once per
    // level.
    std::ofstream(root / "deep.json") << std::string(100000, '[');
    for (const char* name : {"folder.json", "empty.json", "deep.json"}) {
        SCOPED_TRACE(name);
        // Cleared on each pass, so the log line expected below must come from this file and not
        // from the one before.
        engine::Debug::ClearCapture();
        PlatformSettings s;
        EXPECT_NO_THROW(s = PlatformSettings::FromFile(root / name));
        EXPECT_FALSE(s.offline);
        EXPECT_DOUBLE_EQ(s.backend.latencySeconds, 0.1);
        EXPECT_TRUE(Logged("is not a JSON object"));
    }
}

}  // namespace

namespace {

TEST_F(PlatformSettingsTest, DeviceServiceAnswersAndRemoteValuesKeepTheirDefaultsWhenBad) {
    auto s = PlatformSettings::FromJson(nlohmann::json::parse(R"({
        "analytics": {"remoteValues": {"PlayerUpgrades": "3", "Bad": 2}},
        "messaging": {"available": false, "token": "from-settings"},
        "notifications": {"grantedAtStart": true, "answer": "deniedDontAskAgain"},
        "review": {"requestError": "PlayStoreNotFound", "latencySeconds": "slow"}
    })"));
    // The number 2 is not turned into a text; the entry is left out and the rest of the map is
    // used.
    EXPECT_EQ(s.remoteValues, (std::map<std::string, std::string>{{"PlayerUpgrades", "3"}}));
    EXPECT_FALSE(s.messaging.available);
    EXPECT_EQ(s.messaging.token.reveal(), "from-settings");
    EXPECT_TRUE(s.notifications.grantedAtStart);
    EXPECT_EQ(s.notifications.answer, NotificationPermission::DeniedDontAskAgain);
    EXPECT_EQ(s.review.requestError, "PlayStoreNotFound");
    // "slow" is not a number, so the default of 0.2 stands, while requestError beside it is still
    // read.
    EXPECT_DOUBLE_EQ(s.review.latencySeconds, 0.2);
    EXPECT_TRUE(Logged("remote value Bad is not a text"));

    const auto defaults = PlatformSettings::FromJson(nlohmann::json::parse(R"({"notifications": {"answer": "maybe"}})"));
    // Without an analytics object the built-in value "1" applies, where the settings above
    // replaced it with "3".
    EXPECT_EQ(defaults.remoteValues.at("PlayerUpgrades"), "1");
    EXPECT_TRUE(defaults.messaging.available);
    EXPECT_EQ(defaults.notifications.answer, NotificationPermission::Granted);
    EXPECT_TRUE(Logged("\"answer\" is not known"));
}

}  // namespace
