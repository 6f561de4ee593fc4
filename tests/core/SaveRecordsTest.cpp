#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/GameSaveData.h"
#include "core/MilkingAnimalState.h"
#include "core/SaveJson.h"
#include "tests/core/CoreTestWorld.h"

using engine::DateTime;

namespace {

// Gives every member of a record a distinct non-default value, lists and dictionaries one entry.
struct Filler {
    int next = 1;
    template <class T>
    void operator()(const char*, T& value) {
        Fill(value);
    }
    template <class T>
    void Fill(T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            value = true;
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(1 + next++ % 3);
        } else if constexpr (std::is_integral_v<T>) {
            value = next++;
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(next++) + 0.5f;
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::optional<std::string>>) {
            value = "text" + std::to_string(next++);
        } else if constexpr (std::is_same_v<T, DateTime>) {
            value = DateTime(2024, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc).AddSeconds(next++ + 0.25);
        } else if constexpr (requires { value.push_back(*value.begin()); }) {
            typename T::value_type e{};
            if constexpr (requires { e.reset(); *e; }) e = std::make_shared<typename T::value_type::element_type>();
            Fill(e);
            value.push_back(e);
        } else if constexpr (requires { typename T::mapped_type; }) {
            typename T::key_type k{};
            if constexpr (std::is_enum_v<typename T::key_type>)
                k = static_cast<typename T::key_type>(1);
            else
                k = "key" + std::to_string(next++);
            Fill(value[k]);
        } else if constexpr (requires { value->Visit(*this); }) {
            value->Visit(*this);
        } else {
            value.Visit(*this);
        }
    }
};

struct RecordCase {
    const char* name;
    std::function<std::string()> defaultText;
    std::function<std::string()> filledText;
    std::function<std::string(const std::string&)> reparse;
};

template <class R>
RecordCase Case(const char* name) {
    return {name, [] { return SaveJson::ToText(R{}); },
            [] {
                R r;
                Filler f;
                r.Visit(f);
                return SaveJson::ToText(r);
            },
            [name](const std::string& text) {
                R r;
                EXPECT_TRUE(SaveJson::FromText(text, r, name));
                return SaveJson::ToText(r);
            }};
}

std::vector<std::string> Keys(const std::string& text) {
    std::vector<std::string> keys;
    const OrderedJson j = OrderedJson::parse(text);
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    return keys;
}

using SaveRecordsTest = core_test::CoreTestWorld;

TEST_F(SaveRecordsTest, EveryRecordRoundTripsEveryMember) {
    const RecordCase cases[] = {
        Case<AreaUnlockStatus>("areaUnlockData"),     Case<CropDataList>("cropData"),
        Case<TutorialData>("tutorialData"),           Case<CurrencyXPData>("currencyData"),
        Case<GameCountersData>("countersData"),       Case<StorageData>("storageData"),
        Case<GameValueData>("gameValueData"),         Case<AnimakDataList>("animalData"),
        Case<FeedAreaDataList>("feedArea"),           Case<UpgradeData>("upgradeData"),
        Case<UpgradeUnlockStatus>("upgradeUnlock"),   Case<userData>("userData"),
        Case<StoreSpecialsData>("storeSpecialData"),  Case<Configuration>("configurationData"),
        Case<LocalGameData>("localData"),             Case<AchievementDataSaveContainer>("achievementData"),
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string filled = c.filledText();
        EXPECT_NE(filled, c.defaultText());
        EXPECT_EQ(c.reparse(filled), filled);
        EXPECT_EQ(c.reparse(c.defaultText()), c.defaultText());
        // Reading is by name: the same members in reverse order give the same record.
        OrderedJson reversed = OrderedJson::object();
        OrderedJson j = OrderedJson::parse(filled);
        for (auto it = j.rbegin(); it != j.rend(); ++it) reversed[it.key()] = it.value();
        EXPECT_EQ(c.reparse(reversed.dump()), filled);
    }
}

TEST_F(SaveRecordsTest, TextFormOfMembers) {
    CurrencyXPData currency;
    EXPECT_EQ(SaveJson::ToText(currency), R"({"coin":0,"gem":0,"SaveTime":"0001-01-01T00:00:00"})");
    currency.coin = 5;
    currency.gem = 2;
    currency.SaveTime = Utc(2024, 1, 1, 0, 0, 0).AddSeconds(0.1234567);
    EXPECT_EQ(SaveJson::ToText(currency), R"({"coin":5,"gem":2,"SaveTime":"2024-01-01T00:00:00.1234567Z"})");

    AreaUnlockStatus areas;
    areas.areaUnlocked[mapArea::sellingArea1] = {1, 250};
    areas.areaUnlocked[mapArea::milkinArea] = {0, 0};
    EXPECT_EQ(SaveJson::ToText(areas),
              R"({"areaUnlocked":{"milkinArea":{"lockStatus":0,"pricepaid":0},)"
              R"("sellingArea1":{"lockStatus":1,"pricepaid":250}},"SaveTime":"0001-01-01T00:00:00"})");

    CropDataList crops;
    crops.cropDataList.push_back({2, 1, CropStages::ready, std::nullopt, 4});
    EXPECT_EQ(SaveJson::ToText(crops), R"({"cropDataList":[{"cropIndex":2,"cropGroupIndex":1,"cropStage":3,)"
                                       R"("cropTimer":null,"cropStackAmount":4}],"SaveTime":"0001-01-01T00:00:00"})");

    UpgradeUnlockStatus unlocks;
    unlocks.upgradeUnlocked[UpgradeID::seller3] = 1;
    UpgradeData levels;
    levels.playerUpgrades[PlayerNames::Amir].speed = 3;
    EXPECT_EQ(OrderedJson::parse(SaveJson::ToText(unlocks))["upgradeUnlocked"].dump(), R"({"seller3":1})");
    EXPECT_EQ(OrderedJson::parse(SaveJson::ToText(levels))["playerUpgrades"].dump(),
              R"({"Amir":{"speed":3,"stackingCapacity":0,"herdingCapacity":0}})");

    PlayerCustomization looks;
    looks.cropMultiplier = 0.1f;
    looks.xpMulitplier = 2;
    EXPECT_NE(SaveJson::ToText(looks).find(R"("cropMultiplier":0.1,"xpMulitplier":2.0,)"), std::string::npos);

    std::vector<MilkingAnimalState> queue{{AnimalType::goat, 7}};
    EXPECT_EQ(SaveJson::ToJson(queue).dump(), R"([{"animalType":2,"animalID":7}])");
}

TEST_F(SaveRecordsTest, MemberOrderIsTheSaveFormat) {
    // Later releases append behind SaveTime.
    std::vector<std::string> upgrade = Keys(SaveJson::ToText(UpgradeData{}));
    ASSERT_EQ(upgrade.size(), 53u);
    EXPECT_EQ(upgrade[0], "capacityUp");
    EXPECT_EQ(upgrade[26], "CapacityOstrichHelperUp");
    EXPECT_EQ(upgrade[27], "playerUpgrades");
    EXPECT_EQ(upgrade[28], "SaveTime");
    EXPECT_EQ(upgrade[29], "speedSHelperUp3");
    EXPECT_EQ(upgrade[52], "speedSelling3Helper");

    EXPECT_EQ(Keys(SaveJson::ToText(userData{})),
              (std::vector<std::string>{"playerName", "farmName", "locationContinent", "xp", "level", "SaveTime",
                                        "ProfileImageNumber", "facebookLogin", "facebookAuthKey",
                                        "loginDeviceGUID", "leaderboardVersion", "missionsCompleted",
                                        "dailyMissionsCount", "tasksCount", "missionData", "seasonPassContent",
                                        "seasonPassXp", "seasonPassClaimedData", "savedDataSeasonPass",
                                        "customizations", "rewardedTokenData"}));
    EXPECT_EQ(Keys(OrderedJson::parse(SaveJson::ToText(userData{}))["customizations"].dump()),
              (std::vector<std::string>{"GoatSkinIndex", "ChickenSkinIndex", "DhCamelSkinIndex", "OstrichSkin",
                                        "cowSkinIndex", "hadiSkinIndex", "hindSkinIndex", "AmirSkinIndex",
                                        "barnBuildingSkinIndex", "camelAccessoryIndex", "camelSkinIndex",
                                        "profileFrameIndex", "boosters", "cropMultiplier", "xpMulitplier",
                                        "animalYieldMultiplier"}));
    EXPECT_EQ(Keys(SaveJson::ToText(GameValueData{})).size(), 41u);
    EXPECT_EQ(Keys(SaveJson::ToText(TutorialData{})).size(), 30u);
    EXPECT_EQ(Keys(SaveJson::ToText(GameCountersData{})).size(), 17u);
    EXPECT_EQ(Keys(SaveJson::ToText(StorageData{})).size(), 14u);
}

TEST_F(SaveRecordsTest, MissingUnknownAndWrongMembers) {
    UpgradeData levels;
    ASSERT_TRUE(SaveJson::FromText(R"({"speedUp":2,"futureField":[1,2],"playerUpgrades":{"hind":{"speed":4}}})",
                                   levels, "upgradeData"));
    EXPECT_EQ(levels.speedUp, 2);
    EXPECT_EQ(levels.speedOliveHelper, 0);
    EXPECT_EQ(levels.playerUpgrades[PlayerNames::hind].speed, 4);
    EXPECT_EQ(levels.playerUpgrades[PlayerNames::hind].herdingCapacity, 0);
    EXPECT_EQ(SaveJson::ToText(levels).find("futureField"), std::string::npos);

    StoreSpecialsData specials;
    ASSERT_TRUE(SaveJson::FromText("{}", specials, "storeSpecialData"));
    EXPECT_EQ(specials.dailySpecialTimer, "0");
    EXPECT_EQ(specials.dailyCoinIndex, 0);

    // Wrong types keep defaults and say so; fractions in integers are cut; enums by name or number.
    engine::Debug::ClearCapture();
    userData user;
    ASSERT_TRUE(SaveJson::FromText(R"({"xp":"lots","level":3.9,"seasonPassXp":5000000000,"playerName":7,"farmName":"Oasis"})", user, "userData"));
    EXPECT_EQ(user.xp, 0);
    EXPECT_EQ(user.level, 3);
    EXPECT_EQ(user.seasonPassXp, 0);
    EXPECT_FALSE(user.playerName.has_value());
    EXPECT_EQ(user.farmName, "Oasis");
    EXPECT_TRUE(Logged("userData.xp"));
    AreaUnlockStatus areas;
    ASSERT_TRUE(SaveJson::FromText(R"({"areaUnlocked":{"68":{"lockStatus":1},"noSuchArea":{"lockStatus":1}}})",
                                   areas, "areaUnlockData"));
    ASSERT_EQ(areas.areaUnlocked.size(), 1u);
    EXPECT_EQ(areas.areaUnlocked[mapArea::sellingArea1].lockStatus, 1);
    AnimakDataList animals;
    ASSERT_TRUE(SaveJson::FromText(R"({"animalsDataList":[{"animalType":"ostrich","animalIndex":3},5]})", animals,
                                   "animalData"));
    ASSERT_EQ(animals.animalsDataList.size(), 1u);
    EXPECT_EQ(animals.animalsDataList[0].animalType, AnimalType::ostrich);
}

TEST_F(SaveRecordsTest, BoosterEntriesKeepTheirMultiplierThroughALoad) {
    const std::string text =
        R"({"customizations":{"boosters":[{"startTime":"2024-01-01T00:00:00Z","endTime":"2024-01-01T02:00:00Z",)"
        R"("isCompleted":false,"multiplier":1.5}]}})";
    userData user;
    ASSERT_TRUE(SaveJson::FromText(text, user, "userData"));
    ASSERT_EQ(user.customizations.boosters.size(), 1u);
    EXPECT_EQ(user.customizations.boosters[0]->endTime, Utc(2024, 1, 1, 2, 0, 0));
    EXPECT_EQ(OrderedJson::parse(SaveJson::ToText(user))["customizations"]["boosters"].dump(),
              R"([{"startTime":"2024-01-01T00:00:00Z","endTime":"2024-01-01T02:00:00Z","isCompleted":false,)"
              R"("multiplier":1.5}])");
}

TEST_F(SaveRecordsTest, StampsCompareAsPointsInTime) {
    TutorialData neverStamped;
    TutorialData read;
    ASSERT_TRUE(SaveJson::FromText(SaveJson::ToText(neverStamped), read, "tutorialData"));
    EXPECT_EQ(read.SaveTime, DateTime::MinValue());
    EXPECT_LT(read.SaveTime, Utc(1, 1, 1, 0, 0, 1));
    // The same instant written with an offset compares equal to its UTC form.
    ASSERT_TRUE(SaveJson::FromText(R"({"SaveTime":"2024-05-01T12:00:00+02:00"})", read, "tutorialData"));
    EXPECT_EQ(read.SaveTime.ToUniversalTime(), Utc(2024, 5, 1, 10, 0, 0));

    // Timer texts hold the packed binary form.
    EXPECT_EQ(Utc(2024, 1, 1, 0, 0, 0).ToBinaryText(), "5250082658427387904");
    auto back = DateTime::FromBinaryText("5250082658427387904");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, Utc(2024, 1, 1, 0, 0, 0));
    EXPECT_EQ(back->Kind(), engine::DateTimeKind::Utc);
}

}  // namespace
