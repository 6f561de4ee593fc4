#include <cstdlib>
#include <nlohmann/json.hpp>

#include "tests/support/SourceDir.h"
#include "platform/backend/EmbeddedBackend.h"
#include "tests/platform/PlatformFixture.h"

using namespace platform;
using platform_test::Answer;

namespace {

class TitleDataFilesTest : public platform_test::PlatformTest {};

// The shipped title data, served by the embedded service: a version for every data set the
// remote-data cache checks, and a parseable document behind every set, so no launch waits.
TEST_F(TitleDataFilesTest, EveryVersionedSetIsServedAndParses) {
    const std::filesystem::path src = testsupport::SourceDir();
    const std::vector<std::pair<std::string, std::string>> sets = {
        {"SeasonPassUI", "SeasonPassUI"},
        {"AreaUnlockingData", "AreasDetailsV5"},
        {"LevelXp", "LevelXpV1"},
        {"UpgradesData", "UpgradesDataV1"},
        {"HelpersUpgradesData", "HelperUpgradesV3"},
        {"AchievementsData", "AchievementDataTitleKeyNewMap"},
        {"TasksData", "TasksDataV5"},
        {"IADAdsData", "IntersetialAdDataAndroidV1"},
        {"SeasonPassData", "SeasonPassDataNewMap"},
        {"AnimalsData", "AnimalsAndCropDetailsDataV4"},
        {"OrdersData", "OrderSystemDetailsV2"},
        {"SpinWheelData", "SpinWheelDetailsData"},
        {"DailyRewardsData", "DailyRewardsDetailsData"},
        {"RosEventData", "RosEventDataNewVersion"},
        {"PlayerUpgradesData", "PlayerUpgradesV1"},
        {"ByProductData", "ByProductsDataV3"},
        {"XpRewardsData", "LevelUpRewardsDataV2"},
    };
    EmbeddedBackendSettings s;
    s.titleDataDir = src / "data" / "titledata";
    s.latencySeconds = 0;
    EmbeddedBackend backend(s);
    InfoRequestParams info;
    info.getTitleData = true;
    info.titleDataKeys = {"ConfigDataKeysV1"};
    Answer<LoginResult> login;
    backend.LoginWithCustomId(engine::Secret("device-title"), true, info, login.ok(), login.err());
    Await(login);
    ASSERT_TRUE(login.value);
    auto config =
        nlohmann::ordered_json::parse(login.value->infoResultPayload.titleData.at("ConfigDataKeysV1"));
    ASSERT_TRUE(config["titleData"].is_object());
    std::vector<std::string> members;
    for (auto& [k, v] : config["titleData"].items()) {
        members.push_back(k);
        EXPECT_TRUE(v.is_string() && !v.get<std::string>().empty()) << k;
    }
    std::vector<std::string> keys, expected;
    for (auto& [member, key] : sets) expected.push_back(member), keys.push_back(key);
    EXPECT_EQ(members, expected);

    Answer<std::map<std::string, std::string>> data;
    backend.GetTitleData(keys, data.ok(), data.err());
    Await(data);
    ASSERT_TRUE(data.value);
    for (const auto& key : keys) {
        ASSERT_EQ(data.value->count(key), 1u) << key;
        auto doc = nlohmann::json::parse(data.value->at(key), nullptr, false);
        EXPECT_TRUE(doc.is_object() || doc.is_array()) << key;
    }
}

}  // namespace
