/*
 * Holds the shipped title data to its rules from two sides. One test goes through the embedded
 * backend as a client does: log in, read the list of versions, then fetch the document behind
 * each. The others read the files directly and pass them to BrokenDataRules, which returns one
 * line for each broken rule. The shipped data must give no lines, and each deliberate break must
 * give the line that names it.
 */
#include <cstdlib>
#include <nlohmann/json.hpp>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/DataSetRules.h"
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
    // Each pair is the member name in the version list and the key its document is served under;
    // the two often differ, as with LevelXp and LevelXpV1. The order counts, because it is
    // compared with the order in the file. The spellings are those of the data and must match it
    // letter for letter.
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
    // Only the version list is asked for, so it arrives with the login answer itself.
    info.titleDataKeys = {"ConfigDataKeysV1"};
    Answer<LoginResult> login;
    backend.LoginWithCustomId(engine::Secret("device-title"), true, info, login.ok(), login.err());
    Await(login);
    ASSERT_TRUE(login.value);
    // ordered_json keeps members in file order. The plain json type sorts them by name, and the
    // comparison with the list above would then fail.
    auto config =
        nlohmann::ordered_json::parse(login.value->infoResultPayload.titleData.at("ConfigDataKeysV1"));
    ASSERT_TRUE(config["titleData"].is_object());
    std::vector<std::string> members;
    for (auto& [k, v] : config["titleData"].items()) {
        members.push_back(k);
        // A version must be a text with something in it; a number fails.
        EXPECT_TRUE(v.is_string() && !v.get<std::string>().empty()) << k;
    }
    std::vector<std::string> keys, expected;
    // The comma puts both pushes into the loop body, so the two lists stay in step.
    for (auto& [member, key] : sets) expected.push_back(member), keys.push_back(key);
    // An exact match: a set that is added, missing or moved in the file fails until the list above
    // follows.
    EXPECT_EQ(members, expected);

    Answer<std::map<std::string, std::string>> data;
    backend.GetTitleData(keys, data.ok(), data.err());
    Await(data);
    ASSERT_TRUE(data.value);
    for (const auto& key : keys) {
        // Stops here when a key is absent, because at() below would throw.
        ASSERT_EQ(data.value->count(key), 1u) << key;
        // With exceptions off, a document that does not parse comes back as a discarded value,
        // which is neither object nor array, so the failure names its key.
        auto doc = nlohmann::json::parse(data.value->at(key), nullptr, false);
        EXPECT_TRUE(doc.is_object() || doc.is_array()) << key;
    }
}

// The economy's rules over every shipped data set: rows, figures, the area tree, the tasks'
// targets and the order tiers.
TEST(TitleDataRules, EveryShippedSetKeepsTheRules) {
    const auto sets = testsupport::ReadDataSets((testsupport::SourceDir() / "data" / "titledata").string());
    // A wrong or empty folder would break no rules and pass, so at least the 17 sets listed above
    // must have been read.
    EXPECT_GE(sets.size(), 17u);
    for (const std::string& broken : testsupport::BrokenDataRules(sets)) ADD_FAILURE() << broken;
}

// Returns a reference into the given sets, so that an edit changes them. An unknown id throws, so
// a renamed area stops the test instead of leaving a case without its break.
nlohmann::json& AreaRow(testsupport::DataSets& s, const std::string& id) {
    for (auto& r : s["AreasDetailsV5.json"]["ListB"])
        if (r["id"] == id) return r;
    throw std::runtime_error("no area row " + id);
}

// Where an area's row stands, as a message names it.
std::string AreaAt(const testsupport::DataSets& s, const std::string& id) {
    // The position is looked up in the shipped data, so the cases keep working when rows are moved
    // or added.
    const auto& rows = s.at("AreasDetailsV5.json")["ListB"];
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i]["id"] == id) return "AreasDetailsV5.json: ListB[" + std::to_string(i) + "] (id " + id + "): ";
    return "no area row " + id;
}

TEST(TitleDataRules, ABrokenSetNamesItsFileRowAndRule) {
    using Sets = testsupport::DataSets;
    const Sets shipped = testsupport::ReadDataSets((testsupport::SourceDir() / "data" / "titledata").string());
    // The third member is a piece of the expected line, not always the whole. The case with 2e9
    // stops after "cost 2000000000", which also shows that the figure is printed without an
    // exponent. In the unreachable case cornArea3 requires itself, so no path from the starting
    // areas can open it. Erasing tier 4 shortens the list, and the message names the index that is
    // now absent.
    struct Case {
        const char* what;
        std::function<void(Sets&)> edit;
        std::string says;
    } cases[] = {
        {"a negative price", [](Sets& s) { AreaRow(s, "shCamelArea2")["cost"] = -5; },
         AreaAt(shipped, "shCamelArea2") + "cost -5 is negative"},
        {"a growing time of 0", [](Sets& s) { s["AnimalsAndCropDetailsDataV4.json"]["CornCropTime"] = 0; },
         "AnimalsAndCropDetailsDataV4.json: top: CornCropTime 0 must be positive"},
        {"a price past the bound", [](Sets& s) { AreaRow(s, "barn1")["cost"] = 2e9; },
         AreaAt(shipped, "barn1") + "cost 2000000000"},
        {"an unreachable area",
         [](Sets& s) { AreaRow(s, "cornArea3")["preReq"] = nlohmann::json::array({"cornArea3"}); },
         "(id cornArea3): cannot be reached from the areas owned at the start through preReq"},
        {"a prerequisite without a row", [](Sets& s) { AreaRow(s, "cornArea2")["preReq"] = {"cornArea9"}; },
         "(id cornArea2): prerequisite cornArea9 has no row"},
        {"a missing tier", [](Sets& s) { s["OrderSystemDetailsV2.json"]["CamelOderDataList"].erase(4); },
         "OrderSystemDetailsV2.json: CamelOderDataList[4]: tier 4 can be reached"},
        {"a task's area without a row", [](Sets& s) { s["TasksDataV5.json"]["ListB"][5]["areaId"] = "nowhere"; },
         "TasksDataV5.json: ListB[5]: its area nowhere has no row"},
        {"a task's hire without a row",
         [](Sets& s) { s["TasksDataV5.json"]["ListA"][4]["upgradeId"] = "nobody"; },
         "TasksDataV5.json: ListA[4]: its hire nobody has no hiring row"},
        {"a row that is not an object", [](Sets& s) { s["LevelXpV1.json"][2] = 7; },
         "LevelXpV1.json: [2]: not an object"},
        {"a file that does not parse", [](Sets& s) { s["SpinWheelDetailsData.json"] = "{oops"; },
         "SpinWheelDetailsData.json: top: not valid JSON"},
        {"Min above Max", [](Sets& s) { s["OrderSystemDetailsV2.json"]["GoatOderDataList"][0]["Min"] = 99; },
         "OrderSystemDetailsV2.json: GoatOderDataList[0]: Min 99 is above Max"},
    };
    for (const Case& c : cases) {
        // Each case edits its own copy, so breaks do not add up and the shipped sets stay as they
        // were read.
        Sets sets = shipped;
        c.edit(sets);
        const std::vector<std::string> broken = testsupport::BrokenDataRules(sets);
        bool named = false;
        // One break may upset several rules, so a single matching line is enough and the others
        // are not judged.
        for (const std::string& b : broken) named = named || b.find(c.says) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": expected \"" << c.says << "\", got " << broken.size() << " lines"
                           << (broken.empty() ? std::string() : ", the first: " + broken.front());
    }
}

}  // namespace
