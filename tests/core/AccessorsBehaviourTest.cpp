// The accessors whose setters do more than add or replace one value.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>

#include "core/GameManager.h"
#include "engine/ui/Text.h"
#include "core/TypeConversion.h"
#include "tests/core/AccessorsTestSupport.h"

namespace {

using core_test::Name;
using engine::OrderedJson;

using engine::DateTime;
using SavedText = GameSavedDataManager::SavedText;

// Exercises the save manager's less regular accessors one behaviour at a time. A test acts through
// m and then compares up to three views of the result: what the getter answers, the in-memory
// records behind d(), and the JSON that reached the device store. Many setters touch memory only,
// so a difference between memory and store is often the very thing being checked. The simulated
// clock and the captured log are carried from step to step, so a test moves the clock before a
// write whose stamp matters and clears the log before a line it expects.
class AccessorsBehaviourTest : public core_test::AccessorsTest {};

TEST_F(AccessorsBehaviourTest, ExperienceGainCountsWholeMultiplesSendsTheTotalAndRefreshesTheHud) {
    GameManager* hub = w().CreateGameObject("Hub")->AddComponent<GameManager>();
    // set_xp is given no manager, so the HUD it refreshes has to be reachable through this static
    // pointer.
    GameManager::instance = hub;
    // The HUD refresh rewrites the level text.
    hub->LevelText = w().CreateGameObject("LevelText")->AddComponent<engine::Text>();
    struct Case {
        float multiplier;
        int value;
        int gained;
    };
    // The multiplier loses its fraction before it is applied: 1.5 counts as 1, so 10 gains 10 and
    // not 15, and 0.5 counts as 0 and gains nothing. A multiplier of exactly 0 means none is set,
    // and the value is added as it is, here -5 and -500.
    const Case cases[] = {{2.0f, 10, 20}, {1.5f, 10, 10}, {0.5f, 10, 0}, {0.0f, -5, -5}, {0.0f, -500, -500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiplier << " x " << c.value);
        // Replaces the total, so each case starts from 100 whatever the case before it left.
        m->set_resetXP(100);
        m->set_XpMultiplier(c.multiplier);
        // The reset above stamps the record too. Without a new minute the SaveTime check below
        // would pass on that older stamp.
        NextMinute();
        engine::Debug::ClearCapture();
        hub->LevelText->text = "stale";
        m->set_xp(c.value);
        // With -500 the expected total is -400, in memory, in the log and in the store alike.
        const int total = 100 + c.gained;  // no lower bound
        EXPECT_EQ(m->xp(), total);
        EXPECT_TRUE(Logged("\"PlayerXp\" " + std::to_string(total)));
        EXPECT_EQ(StoredAt("userData", "/xp"), total);
        EXPECT_EQ(StoredAt("userData", "/SaveTime"), NowStamp());
        EXPECT_EQ(hub->LevelText->text, "0") << "the HUD was refreshed";
    }
    // The reset changes the total without sending it or touching the HUD, so both traces are
    // cleared and must stay as they are.
    engine::Debug::ClearCapture();
    hub->LevelText->text = "stale";
    m->set_resetXP(0);
    EXPECT_FALSE(Logged("PlayerXp"));
    EXPECT_EQ(hub->LevelText->text, "stale") << "no HUD refresh";
}

TEST_F(AccessorsBehaviourTest, PlayerNameIsSentAndReachesTheStoreWithTheNextUserWrite) {
    m->set_playerName(std::string("Old"));
    // The farm name is written at once, and a write stores the whole user record, so it takes the
    // waiting player name along.
    m->set_FarmName(std::string("Dunes"));
    EXPECT_EQ(StoredAt("userData", "/playerName"), "Old");

    engine::Debug::ClearCapture();
    m->set_playerName(std::string("Noor"));
    EXPECT_TRUE(Logged("saveName"));
    EXPECT_EQ(m->playerName(), "Noor");
    // The new name has been sent to the backend, but the device copy still holds the old one until
    // another user field is written.
    EXPECT_EQ(StoredAt("userData", "/playerName"), "Old");
    m->set_ProfileImagenumber(3);
    EXPECT_EQ(StoredAt("userData", "/playerName"), "Noor");
}

TEST_F(AccessorsBehaviourTest, AbsentSeasonPassKeyIsNullAndTheContinentSetterDoesNothing) {
    // Asked twice: here before any key was set, and below when the map holds another key.
    EXPECT_EQ(m->GetSeasonPassSavedData("never"), std::nullopt);
    m->SetSeasonPassSavedData("pass", "a");
    m->SetSeasonPassSavedData("pass", "b");
    EXPECT_EQ(m->GetSeasonPassSavedData("pass"), "b");
    EXPECT_EQ(m->GetSeasonPassSavedData("never"), std::nullopt);

    // Put into the record directly, since the setter under test ignores its argument. The whole
    // stored text is compared, so a change to any saved field would show.
    d().userSavedData.locationContinent = 4;
    const std::string before = Text("userData");
    m->set_locationionContinent(9);
    EXPECT_EQ(m->locationionContinent(), 4);
    EXPECT_EQ(Text("userData"), before);
}

TEST_F(AccessorsBehaviourTest, DailyRewardRunsASevenDayWeekAndEarnsUpToFourPuzzlePieces) {
    struct Case {
        int day, puzzles, value, dayAfter, puzzlesAfter;
    };
    // The value is added to the day, and days run from 0 to 6. Day 6 plus 1 wraps to 0 and earns a
    // puzzle piece, so 3 pieces become 4, while 4 stay at 4. A step within the week, such as 3 to
    // 4, earns nothing.
    const Case cases[] = {
        {6, 4, 1, 0, 4}, {3, 2, 1, 4, 2}, {5, 0, 1, 6, 0}, {6, 3, 1, 0, 4}, {6, 0, 1, 0, 1}, {0, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " puzzles " << c.puzzles);
        // Day and pieces are set in the record itself, because the setter adds and could not place
        // a case at a chosen start.
        d().countersSavedData.DailyReward = c.day;
        d().countersSavedData.puzzleCount = c.puzzles;
        m->set_DailyReward(c.value);
        EXPECT_EQ(m->DailyReward(), c.dayAfter);
        EXPECT_EQ(m->puzzleCount(), c.puzzlesAfter);
    }
    EXPECT_EQ(Text("countersData"), "");  // memory only

    // This counter adds as well, but each call writes "localData" straight away, so the store
    // follows with 1 and then 2.
    for (int expected : {1, 2}) {
        m->set_bottleCounterIndex(1);
        EXPECT_EQ(StoredAt("localData", "/milkBottleCounterindex"), expected);
    }
}

TEST_F(AccessorsBehaviourTest, MemoryOnlyChangesAreGoneAfterARestartUnlessFlushed) {
    m->set_ChickenBarn1(std::string("638500000000000000"));
    m->set_TrainTable(4);
    // Flushes the table counts of the game values. The barn text belongs to the counters record
    // and is not carried along.
    m->SaveTableData();
    // Changed after the flush, so the restart must bring back 4 and drop the 9.
    m->set_TrainTable(9);
    m->set_milkStored(5);
    Restart();
    EXPECT_EQ(m->ChickenBarn1(), std::nullopt);
    EXPECT_EQ(m->TrainTable(), 4);  // the count of the last flush
    EXPECT_EQ(m->milkStored(), 0);

    m->set_ChickenBarn1(std::string("638500000000000000"));
    // Writing the counters record is what lets the same barn text outlive the second restart.
    m->savePrefData(SaveDataTypes::countersData);
    Restart();
    EXPECT_EQ(m->ChickenBarn1(), "638500000000000000");
}

TEST_F(AccessorsBehaviourTest, PlayerLevelsStopAtFiveButHaveNoFloorAndHelperLevelsAreNotClamped) {
    // The levels are speed 4, stacking 2 and herding 1, all different so that a mix-up between
    // them would show.
    d().upgradeSavedData.playerUpgrades[PlayerNames::hadi] = {4, 2, 1};
    NextMinute();
    // 4 + 3 would be 7 and is cut to 5. The other two levels of the character must not move.
    m->SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, 3);
    EXPECT_EQ(m->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi), 5);
    EXPECT_EQ(m->GetPlayerStackingUpgradeStatus(PlayerNames::hadi), 2);
    EXPECT_EQ(m->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi), 1);
    EXPECT_EQ(StoredAt("upgradeData", "/playerUpgrades/hadi/speed"), 5);
    EXPECT_EQ(StoredAt("upgradeData", "/SaveTime"), NowStamp());

    // 2 - 4 is kept as -2, since the limit works upwards only.
    m->SetPlayerStackingUpgradeStatus(PlayerNames::hadi, -4);
    EXPECT_EQ(m->GetPlayerStackingUpgradeStatus(PlayerNames::hadi), -2);
    // This character has no entry yet. The setter creates one with zeros, and 0 + 9 is then cut to
    // 5.
    m->SetPlayerHerdingUpgradeStatus(PlayerNames::hind, 9);
    EXPECT_EQ(StoredAt("upgradeData", "/playerUpgrades/hind"),
              (OrderedJson{{"speed", 0}, {"stackingCapacity", 0}, {"herdingCapacity", 5}}));

    // Starts a helper at the limit that holds for players: 5 + 1 must be stored as 6.
    d().upgradeSavedData.speedCowHelperUp = 5;
    m->set_speedCowHelperUp(1);
    EXPECT_EQ(StoredAt("upgradeData", "/speedCowHelperUp"), 6);
}

TEST_F(AccessorsBehaviourTest, TutorialStepsByIdWithTwoReadOnlyStepsAndAnErrorForUnknownIds) {
    // Seeded in the record, as setTutorialTask leaves these two steps unchanged. The values must
    // still be there after the loop has set the other steps.
    d().tutorialSavedData.speedUpgrade = 1;
    d().tutorialSavedData.forceUpgradeSpeed = 2;
    for (int i = 0; i <= 16; ++i) {
        const auto id = static_cast<TutorialID>(i);
        SCOPED_TRACE(Name(id));
        // Each id gets its own number, from 10 to 26, so a step wired to another step's field
        // cannot pass.
        m->setTutorialTask(id, 10 + i);
        EXPECT_EQ(m->getTutorialTask(id), 10 + i);
        EXPECT_EQ(StoredAt("tutorialData", "/" + Name(id)), 10 + i);
    }
    EXPECT_EQ(m->getTutorialTask(TutorialID::speedUpgrade), 1);
    EXPECT_EQ(m->getTutorialTask(TutorialID::forceUpgradeSpeed), 2);

    for (const TutorialID id :
         {TutorialID::speedUpgrade, TutorialID::forceUpgradeSpeed, static_cast<TutorialID>(19)}) {
        SCOPED_TRACE(Name(id));
        NextMinute();
        // Taken after the clock moved but before the call, so it still carries the older stamp.
        const OrderedJson before = Stored("tutorialData");
        m->setTutorialTask(id, 7);
        OrderedJson after = Stored("tutorialData");
        EXPECT_EQ(after["SaveTime"], NowStamp());  // stamped and written all the same
        // Levels out the one field that may differ, so the comparison below covers everything else
        // in the record.
        after["SaveTime"] = before["SaveTime"];
        EXPECT_EQ(after, before);
    }
    // Cleared so that the error line can only come from the getter called next.
    engine::Debug::ClearCapture();
    EXPECT_EQ(m->getTutorialTask(static_cast<TutorialID>(19)), 0);
    EXPECT_TRUE(Logged("caseNotMatch for Id 19"));
}

TEST_F(AccessorsBehaviourTest, KeyedGettersAddTheDefaultInMemoryAndTheNextWriteStoresIt) {
    struct Case {
        const char* name;
        // The getter takes a non-const manager because a lookup of a missing key inserts the
        // default entry.
        std::function<int(GameSavedDataManager&)> get;
        int answer;
        SaveDataTypes record;
        // List entries are expected at index 0, which holds because each list is empty until its
        // case runs.
        std::string pointer;
        OrderedJson entry;
    };
    // Most defaults are zeros, but an animal starts with animalFed 1. An area's price and lock
    // share one entry, so asking for either creates both fields.
    const Case cases[] = {
        {"area",
         [](auto& m) { return m.GetAreaUnlockStatus(mapArea::cowArea); },
         0,
         SaveDataTypes::areaUnlockData,
         "/areaUnlocked/cowArea",
         {{"lockStatus", 0}, {"pricepaid", 0}}},
        {"area price",
         [](auto& m) { return m.GetAreaPricePaidStatus(mapArea::barn2); },
         0,
         SaveDataTypes::areaUnlockData,
         "/areaUnlocked/barn2",
         {{"lockStatus", 0}, {"pricepaid", 0}}},
        {"unlock", [](auto& m) { return m.getUpgradeUnlockStatue(UpgradeID::milker1); }, 0,
         SaveDataTypes::upgradeUnlock, "/upgradeUnlocked/milker1", 0},
        {"character",
         [](auto& m) { return m.GetPlayerHerdingUpgradeStatus(PlayerNames::hind); },
         0,
         SaveDataTypes::upgradeData,
         "/playerUpgrades/hind",
         {{"speed", 0}, {"stackingCapacity", 0}, {"herdingCapacity", 0}}},
        {"animal",
         [](auto& m) { return m.getAnimalState(4, AnimalType::sheep); },
         1,
         SaveDataTypes::animalData,
         "/animalsDataList/0",
         {{"animalType", 5}, {"animalIndex", 4}, {"animalFed", 1}}},
        {"feed area",
         [](auto& m) { return m.getFeedArea(9); },
         0,
         SaveDataTypes::feedArea,
         "/feedAreaDataList/0",
         {{"areaIndex", 9}, {"feedCount", 0}}},
        {"crop",
         [](auto& m) { return m.getCropData(2, 3).cropStackAmount; },
         0,
         SaveDataTypes::cropData,
         "/cropDataList/0",
         {{"cropIndex", 2},
          {"cropGroupIndex", 3},
          {"cropStage", 0},
          {"cropTimer", ""},
          {"cropStackAmount", 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string key = GameSavedDataManager::PrefKey(c.record);
        // Read before the getter runs, because the insertion must stay in memory until
        // savePrefData below.
        const std::string before = Text(key);
        EXPECT_EQ(c.get(*m), c.answer);
        EXPECT_EQ(c.get(*m), c.answer);  // a second look finds the entry, not a second one
        EXPECT_EQ(Text(key), before) << "a getter wrote the record";
        m->savePrefData(c.record);
        EXPECT_EQ(StoredAt(key, c.pointer), c.entry);
    }
    // Each getter ran twice, so a size of 1 shows the second call reused the first call's entry.
    EXPECT_EQ(d().animalSavedData.animalsDataList.size(), 1u);
    EXPECT_EQ(d().feedSavedData.feedAreaDataList.size(), 1u);
    EXPECT_EQ(d().cropsSavedData.cropDataList.size(), 1u);
    EXPECT_TRUE(Logged("Get Crop Data"));
}

TEST_F(AccessorsBehaviourTest, UnlockingAnAreaClearsItsPaidCoinsAndPaidCoinsSurviveARestartOffline) {
    m->setAreaPricePaidStatus(mapArea::chickenArea, 300);
    EXPECT_TRUE(Logged("not sent"));  // the backend copy waits; the device copy is written
    // Drops memory and reloads, so the 300 can only come from the device copy.
    Restart();
    EXPECT_EQ(m->GetAreaPricePaidStatus(mapArea::chickenArea), 300);
    EXPECT_EQ(m->GetAreaUnlockStatus(mapArea::chickenArea), 0);

    NextMinute();
    // Unlocking sets the lock to 1 and takes the paid coins from 300 back to 0 in the same write.
    m->setAreaUnlockStatue(mapArea::chickenArea);
    EXPECT_EQ(StoredAt("areaUnlockData", "/areaUnlocked/chickenArea"),
              (OrderedJson{{"lockStatus", 1}, {"pricepaid", 0}}));
    EXPECT_EQ(StoredAt("areaUnlockData", "/SaveTime"), NowStamp());
    // Paying towards an unlocked area keeps it unlocked.
    m->setAreaPricePaidStatus(mapArea::chickenArea, 20);
    EXPECT_EQ(StoredAt("areaUnlockData", "/areaUnlocked/chickenArea"),
              (OrderedJson{{"lockStatus", 1}, {"pricepaid", 20}}));

    m->setUpgradeUnlockStatue(UpgradeID::storageArea);
    EXPECT_EQ(m->getUpgradeUnlockStatue(UpgradeID::storageArea), 1);
    // An upgrade unlock is stored as a bare number, without the lock and price pair an area has.
    EXPECT_EQ(StoredAt("upgradeUnlock", "/upgradeUnlocked/storageArea"), 1);
}

// The three types add nothing to Booster. A booster's kind is its runtime type, so empty
// subclasses are enough to tell them apart.
struct CropKind : Booster {};
struct XpKind : Booster {};
struct YieldKind : Booster {};

TEST_F(AccessorsBehaviourTest, BoostersAreDroppedByKindAndWrittenOnlyWhenAsked) {
    auto crop = std::make_shared<CropKind>();
    auto xp1 = std::make_shared<XpKind>();
    auto xp2 = std::make_shared<XpKind>();
    auto yield = std::make_shared<YieldKind>();
    // Two different objects of one kind may be listed together: xp2 is appended although xp1 is
    // there.
    for (const auto& b : std::initializer_list<std::shared_ptr<Booster>>{crop, xp1, yield, xp2})
        m->AddBooster(b);
    EXPECT_EQ(StoredAt("userData", "/customizations/boosters").size(), 4u);

    // Adding a listed booster again first drops every booster of its kind.
    m->AddBooster(xp1);
    EXPECT_EQ(d().userSavedData.customizations.boosters,
              (std::vector<std::shared_ptr<Booster>>{crop, yield, xp1}));

    // Only the type of the argument matters, so a temporary will do. With false the removal stays
    // in memory and the store keeps 3 boosters.
    m->RemoveBooster(XpKind{}, false);
    EXPECT_EQ(d().userSavedData.customizations.boosters,
              (std::vector<std::shared_ptr<Booster>>{crop, yield}));
    EXPECT_EQ(StoredAt("userData", "/customizations/boosters").size(), 3u);
    // This write also carries the earlier removal, so the stored count drops from 3 to 1.
    m->RemoveBooster(CropKind{}, true);
    EXPECT_EQ(StoredAt("userData", "/customizations/boosters").size(), 1u);

    // A null booster is ignored and the list keeps its one entry.
    m->AddBooster(nullptr);
    EXPECT_EQ(d().userSavedData.customizations.boosters.size(), 1u);
}

TEST_F(AccessorsBehaviourTest, CropMultiplierLogsTheOldAndTheNewValue) {
    // Sets a known old value. The log is cleared after it, so the line must come from the change
    // to 2.
    m->set_CropMultiplier(1.5f);
    engine::Debug::ClearCapture();
    m->set_CropMultiplier(2.0f);
    EXPECT_TRUE(Logged("CropMulitpler : 1.5 2"));
    EXPECT_EQ(StoredAt("userData", "/customizations/cropMultiplier"), 2.0);
}

TEST_F(AccessorsBehaviourTest, TrainStackKindsAndTheirProducts) {
    // Each train stack has one product, so the same table gives the expected answer in both
    // directions.
    const std::pair<StackType, ItemType> trains[] = {
        {StackType::train, ItemType::milkBottle},    {StackType::trainGoat, ItemType::milkGoat},
        {StackType::trainCow, ItemType::milkCow},    {StackType::trainChickenEgg, ItemType::egg},
        {StackType::trainSheepWool, ItemType::wool}, {StackType::trainOstrichEgg, ItemType::ostrichegg},
    };
    // Goes through the kinds by number, so those outside the table are checked too and must give
    // none.
    for (std::size_t i = 0; i < 21; ++i) {
        const auto kind = static_cast<StackType>(i);
        ItemType expected = ItemType::none;  // trainDH included
        for (const auto& [k, item] : trains)
            if (k == kind) expected = item;
        EXPECT_EQ(TypeConversion::itemStack_SellerConversion(kind), expected) << Name(kind);
    }
    // An item that no train carries must map to the general stack.
    for (std::size_t i = 0; i < 25; ++i) {
        const auto item = static_cast<ItemType>(i);
        StackType expected = StackType::general;  // milkCamelDH included
        for (const auto& [kind, product] : trains)
            if (product == item) expected = kind;
        EXPECT_EQ(TypeConversion::itemStack_SellerConversion(item), expected) << Name(item);
    }
}

TEST_F(AccessorsBehaviourTest, UserRecordWithoutACustomisationPartAnswersZeroAndIsGivenOne) {
    PrefManager::set_userData(R"({"xp":3,"customizations":null})");
    m->LoadDeviceRecords();
    EXPECT_EQ(m->xp(), 3);
    using M = GameSavedDataManager;
    // All these getters must cope with the missing part and answer 0.
    for (auto get :
         {&M::HadiSkin, &M::HindSkin, &M::AmirSkin, &M::CamelSkin, &M::GoatSkin, &M::ChickenSkin, &M::CowSkin,
          &M::dhCamelSkin, &M::ostrichSkin, &M::CamelAccessory, &M::ProfileFrame, &M::BarnBuildingSkin})
        EXPECT_EQ((m->*get)(), 0);
    EXPECT_EQ(m->CropMultiplier(), 0.0f);
    EXPECT_EQ(m->XpMultiplier(), 0.0f);
    EXPECT_EQ(m->AnimalYieldMultiplier(), 0.0f);
    // With no multiplier to read, the gain counts as it is: 3 + 1 is 4.
    m->set_xp(1);
    EXPECT_EQ(m->xp(), 4);

    // The first setter that needs the part creates it, with an empty booster list that is stored
    // as an array and not as null.
    m->set_GoatSkin(2);
    EXPECT_EQ(StoredAt("userData", "/customizations/GoatSkinIndex"), 2);
    EXPECT_EQ(StoredAt("userData", "/customizations/boosters"), OrderedJson::array());

    // Wrong kinds of saved values give defaults, not a crash.
    PrefManager::set_userData(R"({"customizations":{"boosters":7,"hadiSkinIndex":"x","xpMulitplier":null}})");
    PrefManager::set_animalData(R"({"animalsDataList":[{"animalType":"nope","animalIndex":1}]})");
    m->LoadDeviceRecords();
    EXPECT_EQ(m->HadiSkin(), 0);
    // The damaged record has no xp and its null multiplier reads as 0, so the total is 0 + 10.
    m->set_xp(10);
    EXPECT_EQ(m->xp(), 10);
    // A missing animal is created with 1, as the keyed getters show for a sheep. The 0 here means
    // the damaged entry was found, with its unknown type read as camel and its absent fed state as
    // 0.
    EXPECT_EQ(m->getAnimalState(1, AnimalType::camel), 0);
    // The number saved in place of the list must have become an empty list that can still grow.
    m->AddBooster(std::make_shared<XpKind>());
    EXPECT_EQ(d().userSavedData.customizations.boosters.size(), 1u);

    // An absurd saved multiplier still gives a total within range.
    m->set_XpMultiplier(1e30f);
    m->set_xp(5);
    EXPECT_EQ(m->xp(), std::numeric_limits<int>::max());
}

}  // namespace
