/*
 * Fixes the JSON text that the save records are written in, so that a change to a record cannot
 * silently break existing saves. One table takes every listed record type through write, fill,
 * read and write again, and compares texts instead of members. Further tests spell out exact
 * texts, the order and number of members, and what reading does with missing, unknown or wrongly
 * typed values. The last ones cover booster entries and time stamps. Reading goes by name while
 * writing keeps a fixed order, and many checks rest on that difference.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/GameSaveData.h"
#include "core/MilkingAnimalState.h"
#include "engine/json/Json.h"
#include "tests/core/CoreTestWorld.h"

using engine::DateTime;

namespace {

using engine::Json;
using engine::OrderedJson;

// Gives every member of a written record a distinct non-default value; lists and dictionaries
// must hold an entry already to have their entries' members filled.
void Fill(OrderedJson& j, int& next) {
    // Walks down through nested records with the one shared counter, so numbers stay distinct
    // across the whole record. An empty list or dictionary has nothing to visit and stays empty.
    if (j.is_object() || j.is_array()) {
        for (auto& e : j) Fill(e, next);
    } else if (j.is_boolean()) {
        // A flag has no third value, so true can only show that it was kept, not that it was kept
        // apart from other flags.
        j = true;
    } else if (j.is_number_integer()) {
        j = next++;
    } else if (j.is_number_float()) {
        // Halves are exact in binary, so the value comes back as the same text whether the member
        // is a float or a double.
        j = next++ + 0.5;
    } else if (j.is_string() && DateTime::TryParseRoundTrip(j.get<std::string>())) {
        // The remainder keeps the seconds valid: a counter of 61 gives 00:00:01.25. The .25 makes
        // sure fractions of a second survive too.
        j = fmt::format("2024-01-01T00:00:{:02}.25Z", next++ % 60);
    } else {  // texts, and null texts
        j = "text" + std::to_string(next++);
    }
}

// Hides the record type behind functions on text, so that records of unrelated types can share one
// array and one loop.
struct RecordCase {
    const char* name;
    std::function<std::string()> defaultText;
    std::function<std::string()> filledText;
    std::function<std::string(const std::string&)> reparse;
};

// Builds the functions for record type R. addEntries puts an entry into lists and dictionaries
// before filling; leave it out for records without any.
template <class R>
RecordCase Case(const char* name, std::function<void(R&)> addEntries = nullptr) {
    return {name, [] { return Json::Write(R{}); },
            [addEntries] {
                R r;
                if (addEntries) addEntries(r);
                // Filling works on the JSON tree and not on the struct, so a member newly added to
                // the written form is covered without touching this code.
                OrderedJson j = Json::ToValue(r);
                int next = 1;
                Fill(j, next);
                return Json::Dump(j);
            },
            [name](const std::string& text) {
                R r;
                // Does not stop on failure, so the record is still written out and the caller's
                // text comparison shows what went wrong.
                EXPECT_TRUE(Json::Read(text, r, name));
                return Json::Write(r);
            }};
}

// Lists the top-level names in written order. This needs OrderedJson, which keeps insertion order
// where the plain nlohmann object type would sort by name. Nested records have to be passed in as
// their own text.
std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    const OrderedJson j = OrderedJson::parse(text);
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

using SaveRecordsTest = core_test::CoreTestWorld;

TEST_F(SaveRecordsTest, EveryRecordRoundTripsEveryMember) {
    const RecordCase cases[] = {
        Case<AreaUnlockStatus>("areaUnlockData",
                               [](auto& r) { r.areaUnlocked[mapArea::tomatoKetchupMachine] = {}; }),
        Case<CropDataList>("cropData", [](auto& r) { r.cropDataList.resize(2); }),
        Case<TutorialData>("tutorialData"),
        Case<CurrencyXPData>("currencyData"),
        Case<GameCountersData>("countersData"),
        Case<StorageData>("storageData"),
        Case<GameValueData>("gameValueData"),
        Case<AnimakDataList>("animalData", [](auto& r) { r.animalsDataList.resize(1); }),
        Case<FeedAreaDataList>("feedArea", [](auto& r) { r.feedAreaDataList.resize(1); }),
        Case<UpgradeData>("upgradeData", [](auto& r) { r.playerUpgrades[PlayerNames::hind] = {}; }),
        Case<UpgradeUnlockStatus>("upgradeUnlock",
                                  [](auto& r) { r.upgradeUnlocked[UpgradeID::fenceVisual1] = 0; }),
        Case<userData>("userData",
                       [](auto& r) {
                           // Only the key matters here, since Fill replaces the value with a text
                           // of its own.
                           r.savedDataSeasonPass["RamadanPass"] = "";
                           // The list holds shared pointers, so a real Booster is needed for Fill
                           // to find members inside the entry.
                           r.customizations.boosters.push_back(std::make_shared<Booster>());
                       }),
        Case<StoreSpecialsData>("storeSpecialData"),
        Case<Configuration>("configurationData"),
        Case<LocalGameData>("localData"),
        Case<AchievementDataSaveContainer>("achievementData",
                                           [](auto& r) { r.AchievementsaveDictionary["Moneybags"] = {}; }),
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string filled = c.filledText();
        // Guards the test itself: had filling changed nothing, the comparisons below would pass on
        // defaults alone.
        EXPECT_NE(filled, c.defaultText());
        // A member that is written but not read would come back as its default and make the two
        // texts differ.
        EXPECT_EQ(c.reparse(filled), filled);
        EXPECT_EQ(c.reparse(c.defaultText()), c.defaultText());
        // Reading is by name: the same members in reverse order give the same record.
        OrderedJson reversed = OrderedJson::object();
        OrderedJson j = OrderedJson::parse(filled);
        // Only the outermost members are turned round; nested ones keep their order. The result
        // must equal the filled text in the usual order, so reading cannot depend on position and
        // writing cannot depend on what was read.
        for (auto it = j.rbegin(); it != j.rend(); ++it) reversed[it.key()] = it.value();
        EXPECT_EQ(c.reparse(reversed.dump()), filled);
    }
}

TEST_F(SaveRecordsTest, TextFormOfMembers) {
    CurrencyXPData currency;
    // A record never stamped writes the earliest date without a Z, while the UTC stamp below ends
    // in one.
    EXPECT_EQ(Json::Write(currency), R"({"coin":0,"gem":0,"SaveTime":"0001-01-01T00:00:00"})");
    currency.coin = 5;
    currency.gem = 2;
    // Seven decimals are the finest step the time holds, 100 nanoseconds, and none of them may be
    // cut.
    currency.SaveTime = Utc(2024, 1, 1, 0, 0, 0).AddSeconds(0.1234567);
    EXPECT_EQ(Json::Write(currency), R"({"coin":5,"gem":2,"SaveTime":"2024-01-01T00:00:00.1234567Z"})");

    AreaUnlockStatus areas;
    // Added in the opposite order to the expected text, so the output does not follow insertion.
    areas.areaUnlocked[mapArea::sellingArea1] = {1, 250};
    areas.areaUnlocked[mapArea::milkinArea] = {0, 0};
    EXPECT_EQ(Json::Write(areas),
              R"({"areaUnlocked":{"milkinArea":{"lockStatus":0,"pricepaid":0},)"
              R"("sellingArea1":{"lockStatus":1,"pricepaid":250}},"SaveTime":"0001-01-01T00:00:00"})");

    CropDataList crops;
    // As a member value an enum is written as its number, here 3 for ready, and an empty optional
    // as null instead of being left out.
    crops.cropDataList.push_back({2, 1, CropStages::ready, std::nullopt, 4});
    EXPECT_EQ(Json::Write(crops),
              R"({"cropDataList":[{"cropIndex":2,"cropGroupIndex":1,"cropStage":3,)"
              R"("cropTimer":null,"cropStackAmount":4}],"SaveTime":"0001-01-01T00:00:00"})");

    UpgradeUnlockStatus unlocks;
    // As a dictionary key an enum is written by name, unlike the numbers used for member values.
    unlocks.upgradeUnlocked[UpgradeID::seller3] = 1;
    UpgradeData levels;
    levels.playerUpgrades[PlayerNames::Amir].speed = 3;
    EXPECT_EQ(OrderedJson::parse(Json::Write(unlocks))["upgradeUnlocked"].dump(), R"({"seller3":1})");
    EXPECT_EQ(OrderedJson::parse(Json::Write(levels))["playerUpgrades"].dump(),
              R"({"Amir":{"speed":3,"stackingCapacity":0,"herdingCapacity":0}})");

    PlayerCustomization looks;
    // The float 0.1f is not exactly 0.1, and widened to double it would print a long tail of
    // digits. The text must be the short form, and a whole float still carries its ".0".
    looks.cropMultiplier = 0.1f;
    looks.xpMulitplier = 2;
    EXPECT_NE(Json::Write(looks).find(R"("cropMultiplier":0.1,"xpMulitplier":2.0,)"), std::string::npos);

    // A bare list is written as a plain array with no record around it and no SaveTime.
    std::vector<MilkingAnimalState> queue{{AnimalType::goat, 7}};
    EXPECT_EQ(Json::Write(queue), R"([{"animalType":2,"animalID":7}])");
}

TEST_F(SaveRecordsTest, MemberOrderIsTheSaveFormat) {
    // Later releases append behind SaveTime.
    std::vector<std::string> upgrade = Keys(Json::Write(UpgradeData{}));
    // Stops the test on a wrong count, since the checks below index up to 52.
    ASSERT_EQ(upgrade.size(), 53u);
    EXPECT_EQ(upgrade[0], "capacityUp");
    EXPECT_EQ(upgrade[26], "CapacityOstrichHelperUp");
    EXPECT_EQ(upgrade[27], "playerUpgrades");
    // SaveTime is not last: 24 later names follow it, at 29 to 52. New members go at the end,
    // because inserting one earlier would shift the names after it.
    EXPECT_EQ(upgrade[28], "SaveTime");
    EXPECT_EQ(upgrade[29], "speedSHelperUp3");
    EXPECT_EQ(upgrade[52], "speedSelling3Helper");

    EXPECT_EQ(Keys(Json::Write(userData{})), (std::vector<std::string>{"playerName",
                                                                       "farmName",
                                                                       "locationContinent",
                                                                       "xp",
                                                                       "level",
                                                                       "SaveTime",
                                                                       "ProfileImageNumber",
                                                                       "facebookLogin",
                                                                       "facebookAuthKey",
                                                                       "loginDeviceGUID",
                                                                       "leaderboardVersion",
                                                                       "missionsCompleted",
                                                                       "dailyMissionsCount",
                                                                       "tasksCount",
                                                                       "missionData",
                                                                       "seasonPassContent",
                                                                       "seasonPassXp",
                                                                       "seasonPassClaimedData",
                                                                       "savedDataSeasonPass",
                                                                       "customizations",
                                                                       "rewardedTokenData"}));
    EXPECT_EQ(Keys(OrderedJson::parse(Json::Write(userData{}))["customizations"].dump()),
              (std::vector<std::string>{"GoatSkinIndex", "ChickenSkinIndex", "DhCamelSkinIndex",
                                        "OstrichSkin", "cowSkinIndex", "hadiSkinIndex", "hindSkinIndex",
                                        "AmirSkinIndex", "barnBuildingSkinIndex", "camelAccessoryIndex",
                                        "camelSkinIndex", "profileFrameIndex", "boosters", "cropMultiplier",
                                        "xpMulitplier", "animalYieldMultiplier"}));
    // For these records just the number of members is fixed, so an added or removed member fails
    // here but a swap of two does not.
    EXPECT_EQ(Keys(Json::Write(GameValueData{})).size(), 41u);
    EXPECT_EQ(Keys(Json::Write(TutorialData{})).size(), 30u);
    EXPECT_EQ(Keys(Json::Write(GameCountersData{})).size(), 17u);
    EXPECT_EQ(Keys(Json::Write(StorageData{})).size(), 14u);
}

// Reading is lenient throughout: each Read here returns true even though its text has gaps,
// strangers or wrong types. A true result therefore does not mean that every value was taken.
TEST_F(SaveRecordsTest, MissingUnknownAndWrongMembers) {
    UpgradeData levels;
    ASSERT_TRUE(Json::Read(R"({"speedUp":2,"futureField":[1,2],"playerUpgrades":{"hind":{"speed":4}}})",
                           levels, "upgradeData"));
    EXPECT_EQ(levels.speedUp, 2);
    // A member absent from the text keeps its default, and the same holds inside a dictionary
    // entry, as herdingCapacity shows below.
    EXPECT_EQ(levels.speedOliveHelper, 0);
    EXPECT_EQ(levels.playerUpgrades[PlayerNames::hind].speed, 4);
    EXPECT_EQ(levels.playerUpgrades[PlayerNames::hind].herdingCapacity, 0);
    // An unknown member is not carried along, so loading and saving a record drops it.
    EXPECT_EQ(Json::Write(levels).find("futureField"), std::string::npos);

    StoreSpecialsData specials;
    ASSERT_TRUE(Json::Read("{}", specials, "storeSpecialData"));
    // The default is the text "0" and not an empty one, so an empty object still leaves the timer
    // with a digit in it.
    EXPECT_EQ(specials.dailySpecialTimer, "0");
    EXPECT_EQ(specials.dailyCoinIndex, 0);

    // Wrong types keep defaults and say so; fractions in integers are cut; enums by name or number.
    engine::Debug::ClearCapture();
    userData user;
    ASSERT_TRUE(
        Json::Read(R"({"xp":"lots","level":3.9,"seasonPassXp":5000000000,"playerName":7,"farmName":"Oasis"})",
                   user, "userData"));
    EXPECT_EQ(user.xp, 0);
    EXPECT_EQ(user.level, 3);
    // 5000000000 is beyond the 32-bit limit of 2147483647. It counts as a wrong value and leaves
    // 0, and is not wrapped to some other number.
    EXPECT_EQ(user.seasonPassXp, 0);
    // A number is not turned into text, so the optional name stays unset.
    EXPECT_FALSE(user.playerName.has_value());
    EXPECT_EQ(user.farmName, "Oasis");
    EXPECT_TRUE(Logged("userData at xp"));
    AreaUnlockStatus areas;
    ASSERT_TRUE(Json::Read(R"({"areaUnlocked":{"68":{"lockStatus":1},"noSuchArea":{"lockStatus":1}}})", areas,
                           "areaUnlockData"));
    // The key "68" is accepted as the number of sellingArea1, while a name that matches no area is
    // skipped, leaving one entry out of two.
    ASSERT_EQ(areas.areaUnlocked.size(), 1u);
    EXPECT_EQ(areas.areaUnlocked[mapArea::sellingArea1].lockStatus, 1);
    AnimakDataList animals;
    ASSERT_TRUE(Json::Read(R"({"animalsDataList":[{"animalType":"ostrich","animalIndex":3},5]})", animals,
                           "animalData"));
    // The 5 is not a record, so it is left out and adds no default entry. The size is asserted
    // because the next line reads element 0.
    ASSERT_EQ(animals.animalsDataList.size(), 1u);
    // Names are accepted for member values when reading, although writing uses numbers.
    EXPECT_EQ(animals.animalsDataList[0].animalType, AnimalType::ostrich);
}

// Compares the entry's whole text after a load and a save, so a lost multiplier or a shifted time
// would show.
TEST_F(SaveRecordsTest, BoosterEntriesKeepTheirMultiplierThroughALoad) {
    const std::string text =
        R"({"customizations":{"boosters":[{"startTime":"2024-01-01T00:00:00Z","endTime":"2024-01-01T02:00:00Z",)"
        R"("isCompleted":false,"multiplier":1.5}]}})";
    userData user;
    ASSERT_TRUE(Json::Read(text, user, "userData"));
    ASSERT_EQ(user.customizations.boosters.size(), 1u);
    EXPECT_EQ(user.customizations.boosters[0]->endTime, Utc(2024, 1, 1, 2, 0, 0));
    EXPECT_EQ(OrderedJson::parse(Json::Write(user))["customizations"]["boosters"].dump(),
              R"([{"startTime":"2024-01-01T00:00:00Z","endTime":"2024-01-01T02:00:00Z","isCompleted":false,)"
              R"("multiplier":1.5}])");
}

TEST_F(SaveRecordsTest, StampsCompareAsPointsInTime) {
    TutorialData neverStamped;
    TutorialData read;
    // The earliest date is written without a zone, and reading it must not shift it by a local
    // offset, or it would no longer equal MinValue.
    ASSERT_TRUE(Json::Read(Json::Write(neverStamped), read, "tutorialData"));
    EXPECT_EQ(read.SaveTime, DateTime::MinValue());
    EXPECT_LT(read.SaveTime, Utc(1, 1, 1, 0, 0, 1));
    // The same instant written with an offset compares equal to its UTC form.
    ASSERT_TRUE(Json::Read(R"({"SaveTime":"2024-05-01T12:00:00+02:00"})", read, "tutorialData"));
    // Noon at +02:00 is 10:00 UTC. The stamp is converted before comparing, since the text was not
    // given in UTC.
    EXPECT_EQ(read.SaveTime.ToUniversalTime(), Utc(2024, 5, 1, 10, 0, 0));

    // Timer texts hold the packed binary form.
    EXPECT_EQ(Utc(2024, 1, 1, 0, 0, 0).ToBinaryText(), "5250082658427387904");
    auto back = DateTime::FromBinaryText("5250082658427387904");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, Utc(2024, 1, 1, 0, 0, 0));
    // The kind must come back from those upper bits too, or the time could later be taken for
    // local time and shifted.
    EXPECT_EQ(back->Kind(), engine::DateTimeKind::Utc);
}

}  // namespace
