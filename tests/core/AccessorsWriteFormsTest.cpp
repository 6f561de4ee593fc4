// Every accessor: whether it adds or replaces, and how its change reaches the device store.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/core/AccessorsTestSupport.h"

namespace {

using core_test::Name;
using engine::OrderedJson;

using M = GameSavedDataManager;
using SavedText = M::SavedText;

// Checks a long table of accessors with one loop. Rows() describes each accessor by how to call
// it, how to read it back, where its value lies in the stored JSON, and how the change should
// reach the store. The test calls each accessor twice, compares the getter's answer with the add
// or replace rule, and then inspects the store according to the row's form. The rows share one
// save manager and one store and run in table order, so what a row leaves behind is the starting
// point of later rows on the same record.
enum class Op { Add, Set };
// stamped: written with SaveTime = now; plain: written, SaveTime kept; memory: the store is
// unchanged until the flusher; local: "localData", which has no SaveTime.
enum class Form { Stamped, Plain, Memory, Local };

// Hides the different value types behind functions on int and JSON, so that accessors for numbers,
// fractions and text fit one table and one loop. It stays a plain aggregate, which lets a row be
// written as a braced list in the order of these fields.
struct Row {
    // Shown in the trace of a failing check. Where one method has two rows, as setAnimalState has,
    // the name also says which variant is meant.
    std::string name;
    // Takes the plain step number. R turns it into the accessor's own type, while the rows built
    // by K pass it on themselves.
    std::function<void(M&, int)> set;
    // Returns JSON, so the getter's answer and the stored field can be compared with the same
    // expected value, and an absent text can be held as null.
    std::function<OrderedJson(M&)> get;
    // Called for replacing rows alone, since the result of an adding row depends on where it
    // started. For a float accessor stores(2) is 2.5, for a text one "t2".
    std::function<OrderedJson(int)> stores;  // what set(n) leaves for a replacing accessor
    // The preference key of the record that holds the field. It is also used to take the text
    // before the change and to look up SaveTime, which sits at the top of that record.
    std::string key;
    // A JSON pointer, so nested fields work as well: "/customizations/hadiSkinIndex" goes into an
    // object, and "/animalsDataList/0/animalFed" into the first element of a list. The spelling
    // must match the saved field exactly, even where it differs from the accessor's name.
    std::string pointer;  // the field within the stored record
    // Chooses the expected value after the calls with 1 and 2: start + 3 for Add, stores(2) for
    // Set.
    Op op;
    // Chooses which checks are made on the store once memory is known to be right.
    Form form;
    // The call that brings a memory-only change to the store. Rows of form Memory must supply it,
    // and the test stops if one does not. The other forms are written by the setter itself and
    // leave it empty, which the default allows.
    std::function<void(M&)> flush = {};
};

template <class T>
T Make(int n) {
    // The branches must be chosen at compile time. With an ordinary if, all of them would have to
    // compile for each T, and a text cannot be returned as a float nor made from an int by a cast.
    if constexpr (std::is_same_v<T, float>) {
        // The half makes a lost fraction visible: step 2 gives 2.5, and an accessor that went
        // through int would return 2. Halves are exact in binary, so comparing with == is sound.
        return static_cast<float>(n) + 0.5f;
    } else if constexpr (std::is_same_v<T, SavedText>) {
        // Step 2 gives "t2", which differs from step 1, so a setter that keeps its first text is
        // noticed.
        return "t" + std::to_string(n);
    } else {
        // Whole-number accessors get the step itself, which is what lets an adding row end exactly
        // 3 above its start.
        return static_cast<T>(n);
    }
}

template <class T>
Row R(std::string name, T (M::*get)() const, void (M::*set)(T), std::string key, std::string pointer, Op op,
      Form form, std::function<void(M&)> flush = {}) {
    // T is deduced from the getter and the setter together, so a pair with different value types
    // does not compile. The lambdas keep the member pointers by value, because they are called
    // long after this function has returned. Make and ToValue are used on both sides: the expected
    // value takes the same conversion to JSON as the getter's answer, so a row needs no expected
    // value of its own.
    return Row{std::move(name),
               [set](M& m, int n) { (m.*set)(Make<T>(n)); },
               [get](M& m) { return engine::Json::ToValue((m.*get)()); },
               [](int n) { return engine::Json::ToValue(Make<T>(n)); },
               std::move(key),
               std::move(pointer),
               op,
               form,
               std::move(flush)};
}

// An accessor that is not a getter and setter pair.
Row K(std::string name, std::function<void(M&, int)> set, std::function<int(M&)> get, std::string key,
      std::string pointer, Op op, Form form, std::function<void(M&)> flush = {}) {
    // For calls that need fixed arguments, such as a character or an area, next to the value that
    // varies. The values are int throughout, so the step number is itself the expected value of a
    // replacing row and no Make is needed.
    return Row{std::move(name),
               std::move(set),
               [get](M& m) { return OrderedJson(get(m)); },
               [](int n) { return OrderedJson(n); },
               std::move(key),
               std::move(pointer),
               op,
               form,
               std::move(flush)};
}

// Builds a flusher that writes one whole record. It serves the rows whose memory-only changes are
// flushed with savePrefData instead of a save method of their own.
std::function<void(M&)> Writes(SaveDataTypes t) {
    // The record kind is captured by value, as the returned function is called after the parameter
    // is gone.
    return [t](M& m) { m.savePrefData(t); };
}

// The order is part of the table. The xp row must come before the XpMultiplier row, which leaves
// the multiplier at 2.5: with that in place, gains of 1 and 2 would count double and add 6, not 3.
std::vector<Row> Rows() {
    constexpr Op A = Op::Add, S = Op::Set;
    constexpr Form St = Form::Stamped, Pl = Form::Plain, Me = Form::Memory, Lo = Form::Local;
    // Shared by the counter rows. Each of them flushes the whole counters record, so a later row
    // starts from a store that already holds the earlier values.
    const auto counters = Writes(SaveDataTypes::countersData);
    // The player name needs this, because its own setter does not write the user record.
    const auto user = Writes(SaveDataTypes::userData);
    // These three call the save methods the manager offers for a group of fields, so a row also
    // proves that the method covers its field. A new train field that SaveTableData leaves out
    // would fail in its own row.
    const auto tables = [](M& m) { m.SaveTableData(); };
    const auto storage = [](M& m) { m.SaveStorageData(); };
    const auto specials = [](M& m) { m.saveStoreSpecials(); };
    // The keys are spelled out and not taken from PrefKey, so renaming a key in the manager makes
    // the rows fail. Saves already on a device are found by these names.
    const std::string U = "userData", C = "countersData", SS = "storeSpecialData", G = "gameValueData",
                      ST = "storageData", T = "tutorialData", UP = "upgradeData";
    // Steps 1 and 2 are small enough to keep clear of the special rules. From a fresh 0, the daily
    // reward reaches day 3 without wrapping, and a player level reaches 3, below its limit of 5.
    // The keyed rows work on one entry each, so its list index stays 0. The saved and in-memory
    // rows for an animal or a feed area use the same entry, and the second row finds what the
    // first one stored.
    std::vector<Row> rows = {
        // experience and profile (before the experience multiplier is set below)
        R("xp", &M::xp, &M::set_xp, U, "/xp", A, St),
        R("level", &M::level, &M::set_level, U, "/level", A, St),
        R("DailyMissionCount", &M::DailyMissionCount, &M::set_DailyMissionCount, U, "/dailyMissionsCount", S,
          St),
        R("TasksCount", &M::TasksCount, &M::set_TasksCount, U, "/tasksCount", S, St),
        R("LeaderboardVersion", &M::LeaderboardVersion, &M::set_LeaderboardVersion, U, "/leaderboardVersion",
          S, Pl),
        R("seasonPassXp", &M::seasonPassXp, &M::set_seasonPassXp, U, "/seasonPassXp", A, Pl),
        R("SeasonPassData", &M::SeasonPassData, &M::set_SeasonPassData, U, "/seasonPassContent", S, Pl),
        R("SeasonPassClaimedData", &M::SeasonPassClaimedData, &M::set_SeasonPassClaimedData, U,
          "/seasonPassClaimedData", S, Pl),
        R("playerName", &M::playerName, &M::set_playerName, U, "/playerName", S, Me, user),
        R("FarmName", &M::FarmName, &M::set_FarmName, U, "/farmName", S, Pl),
        R("ProfileImagenumber", &M::ProfileImagenumber, &M::set_ProfileImagenumber, U, "/ProfileImageNumber",
          S, Pl),
        R("LoginDeviceGUID", &M::LoginDeviceGUID, &M::set_LoginDeviceGUID, U, "/loginDeviceGUID", S, Pl),
        R("FaceBooklogin", &M::FaceBooklogin, &M::set_FaceBooklogin, U, "/facebookLogin", S, Pl),
        R("FacebookAuthKey", &M::FacebookAuthKey, &M::set_FacebookAuthKey, U, "/facebookAuthKey", S, Pl),
        R("RewardedTokenData", &M::RewardedTokenData, &M::set_RewardedTokenData, U, "/rewardedTokenData", S,
          Pl),
        R("currentBottleCounter", &M::currentBottleCounter, &M::set_currentBottleCounter, "localData",
          "/milkBottleCounter", A, Lo),
        R("bottleCounterIndex", &M::bottleCounterIndex, &M::set_bottleCounterIndex, "localData",
          "/milkBottleCounterindex", A, Lo),
        {"SetSeasonPassSavedData",
         [](M& m, int n) { m.SetSeasonPassSavedData("pass1", "t" + std::to_string(n)); },
         [](M& m) { return engine::Json::ToValue(m.GetSeasonPassSavedData("pass1")); },
         [](int n) { return OrderedJson("t" + std::to_string(n)); }, U, "/savedDataSeasonPass/pass1", S, Pl},
        K(
            "resetXP", [](M& m, int n) { m.set_resetXP(n); }, [](M& m) { return m.xp(); }, U, "/xp", S, St),
        // counters
        R("DailyReward", &M::DailyReward, &M::set_DailyReward, C, "/DailyReward", A, Me, counters),
        R("freeRewardRVIndex", &M::freeRewardRVIndex, &M::set_freeRewardRVIndex, C, "/freeRewardRVIndex", A,
          Me, counters),
        R("DailyDay", &M::DailyDay, &M::set_DailyDay, C, "/DailyDay", S, Me, counters),
        R("freeRewardTimer", &M::freeRewardTimer, &M::set_freeRewardTimer, C, "/freeRewardTimer", S, Me,
          counters),
        R("ChickenBarn1", &M::ChickenBarn1, &M::set_ChickenBarn1, C, "/chickenBarn1", S, Me, counters),
        R("ChickenBarn2", &M::ChickenBarn2, &M::set_ChickenBarn2, C, "/chickenBarn2", S, Me, counters),
        R("ChickenBarn3", &M::ChickenBarn3, &M::set_ChickenBarn3, C, "/chickenBarn3", S, Me, counters),
        R("OstrichBarn1", &M::OstrichBarn1, &M::set_OstrichBarn1, C, "/ostrichBarn1", S, Me, counters),
        R("OstrichBarn2", &M::OstrichBarn2, &M::set_OstrichBarn2, C, "/ostrichBarn2", S, Me, counters),
        R("OstrichBarn3", &M::OstrichBarn3, &M::set_OstrichBarn3, C, "/ostrichBarn3", S, Me, counters),
        R("spinRewardTimer", &M::spinRewardTimer, &M::set_spinRewardTimer, C, "/freeSpinTimer", S, Me,
          counters),
        R("spinRewardClaimed", &M::spinRewardClaimed, &M::set_spinRewardClaimed, C, "/spinRewarded", S, Me,
          counters),
        R("PremiumSpins", &M::PremiumSpins, &M::set_PremiumSpins, C, "/premiumSpins", A, Pl),
        R("dailySpecialCoins", &M::dailySpecialCoins, &M::set_dailySpecialCoins, C, "/dailySpecialCoins", S,
          Me, counters),
        R("dailySpecialGems", &M::dailySpecialGems, &M::set_dailySpecialGems, C, "/dailySpecialGems", S, Me,
          counters),
        // store specials
        R("dailySpecialTimer", &M::dailySpecialTimer, &M::set_dailySpecialTimer, SS, "/dailySpecialTimer", S,
          St),
        R("dailyCoinIndex", &M::dailyCoinIndex, &M::set_dailyCoinIndex, SS, "/dailyCoinIndex", S, Me,
          specials),
        R("dailyUpgradeIndex", &M::dailyUpgradeIndex, &M::set_dailyUpgradeIndex, SS, "/dailyUpgradeIndex", S,
          Me, specials),
        R("dailyGemIndex", &M::dailyGemIndex, &M::set_dailyGemIndex, SS, "/dailyGemIndex", S, Me, specials),
        R("dailyCoinclaim", &M::dailyCoinclaim, &M::set_dailyCoinclaim, SS, "/dailyCoinclaim", S, St),
        R("dailyUpgradeclaim", &M::dailyUpgradeclaim, &M::set_dailyUpgradeclaim, SS, "/dailyUpgradeclaim", S,
          St),
        // game values
        R("selectedCharacter", &M::selectedCharacter, &M::set_selectedCharacter, G, "/selectedCharater", S,
          St),
        R("selectedFence", &M::selectedFence, &M::set_selectedFence, G, "/selectedFence", S, St),
        R("selectedTrain", &M::selectedTrain, &M::set_selectedTrain, G, "/selectedTrain", S, St),
        R("selectedTree", &M::selectedTree, &M::set_selectedTree, G, "/selectedTree", S, St),
        R("selectedInventoryBuildingSkin", &M::selectedInventoryBuildingSkin,
          &M::set_selectedInventoryBuildingSkin, G, "/selectedInventoryBuildingSkin", S, St),
        R("ChickenEggsInArea", &M::ChickenEggsInArea, &M::set_ChickenEggsInArea, G,
          "/chickenEggsInAreaCounter", A, St),
        R("milkTable", &M::milkTable, &M::set_milkTable, G, "/milkTable", S, St),
        R("coinTable", &M::coinTable, &M::set_coinTable, G, "/coinTable", S, St),
        R("coinTable2", &M::coinTable2, &M::set_coinTable2, G, "/coinTable2", S, St),
        R("goatMilkTable", &M::goatMilkTable, &M::set_goatMilkTable, G, "/goatMilkTable", S, St),
        R("cowMilkTable", &M::cowMilkTable, &M::set_cowMilkTable, G, "/cowMilkTable", S, St),
        R("chickenEggTable", &M::chickenEggTable, &M::set_chickenEggTable, G, "/ChickenEggTable", S, St),
        R("sheepWoolTable", &M::sheepWoolTable, &M::set_sheepWoolTable, G, "/SheepWoolTable", S, St),
        R("OstrichEggTable", &M::OstrichEggTable, &M::set_OstrichEggTable, G, "/OstrichEggTable", S, St),
        R("CornCropTable", &M::CornCropTable, &M::set_CornCropTable, G, "/cornCropTable", S, St),
        R("WheatCropTable", &M::WheatCropTable, &M::set_WheatCropTable, G, "/wheatCropTable", S, St),
        R("cabageCropTable", &M::cabageCropTable, &M::set_cabageCropTable, G, "/cabageCropTable", S, St),
        R("milkDHTable", &M::milkDHTable, &M::set_milkDHTable, G, "/milkDHTable", S, St),
        R("TrainTable", &M::TrainTable, &M::set_TrainTable, G, "/trainTable", S, Me, tables),
        R("trainTableGoat", &M::trainTableGoat, &M::set_trainTableGoat, G, "/trainTableGoat", S, Me, tables),
        R("trainTableCow", &M::trainTableCow, &M::set_trainTableCow, G, "/trainTableCow", S, Me, tables),
        R("trainTableChickenEgg", &M::trainTableChickenEgg, &M::set_trainTableChickenEgg, G,
          "/trainTableChickenEgg", S, Me, tables),
        R("trainTableSheepWool", &M::trainTableSheepWool, &M::set_trainTableSheepWool, G,
          "/trainTableSheepWool", S, Me, tables),
        R("trainTableOstrichEgg", &M::trainTableOstrichEgg, &M::set_trainTableOstrichEgg, G,
          "/trainTableOstrichEgg", S, Me, tables),
        R("trainTableDH", &M::trainTableDH, &M::set_trainTableDH, G, "/trainTableDH", S, Me, tables),
        R("trainOrder", &M::trainOrder, &M::set_trainOrder, G, "/trainOrder", S, Me, tables),
        R("trainOrderGoat", &M::trainOrderGoat, &M::set_trainOrderGoat, G, "/trainOrderGoat", S, Me, tables),
        R("trainOrderCow", &M::trainOrderCow, &M::set_trainOrderCow, G, "/trainOrderCow", S, Me, tables),
        R("trainOrderChickenEgg", &M::trainOrderChickenEgg, &M::set_trainOrderChickenEgg, G,
          "/trainOrderChickenEgg", S, Me, tables),
        R("trainOrderSheepWool", &M::trainOrderSheepWool, &M::set_trainOrderSheepWool, G,
          "/trainOrderSheepWool", S, Me, tables),
        R("trainOrderOstrichEgg", &M::trainOrderOstrichEgg, &M::set_trainOrderOstrichEgg, G,
          "/trainOrderOstrichEgg", S, Me, tables),
        R("trainOrderDH", &M::trainOrderDH, &M::set_trainOrderDH, G, "/trainOrderDH", S, Me, tables),
        R("buyPrice", &M::buyPrice, &M::set_buyPrice, G, "/buyPrice", S, Me, [](M& m) { m.saveBuyPrice(); }),
        R("wheatCropState", &M::wheatCropState, &M::set_wheatCropState, G, "/wheatCropState", S, St),
        R("cornCropState", &M::cornCropState, &M::set_cornCropState, G, "/cornCropState", S, St),
        R("cabageCropState", &M::cabageCropState, &M::set_cabageCropState, G, "/cabageCropState", S, St),
        // storage
        R("universalSeed", &M::universalSeed, &M::set_universalSeed, ST, "/universalSeed", A, St),
        K(
            "assignCornWheat wheat", [](M& m, int n) { m.assignCornWheat(n, 0); },
            [](M& m) { return m.data().storageSavedData.wheatSeed; }, ST, "/wheatSeed", A, St),
        K(
            "assignCornWheat corn", [](M& m, int n) { m.assignCornWheat(0, n); },
            [](M& m) { return m.data().storageSavedData.cornSeed; }, ST, "/cornSeed", A, St),
        R("wheatStored", &M::wheatStored, &M::set_wheatStored, ST, "/wheatStore", A, Me, storage),
        R("cornStored", &M::cornStored, &M::set_cornStored, ST, "/cornStore", A, Me, storage),
        R("cabbageStored", &M::cabbageStored, &M::set_cabbageStored, ST, "/cabbageStore", A, Me, storage),
        R("milkStored", &M::milkStored, &M::set_milkStored, ST, "/milkStored", A, Me, storage),
        R("goatMilkStored", &M::goatMilkStored, &M::set_goatMilkStored, ST, "/goatMilkStored", A, Me,
          storage),
        R("cowMilkStored", &M::cowMilkStored, &M::set_cowMilkStored, ST, "/cowMilkStored", A, Me, storage),
        R("chickenEggStored", &M::chickenEggStored, &M::set_chickenEggStored, ST, "/chickenEggStored", A, Me,
          storage),
        R("sheepWoolStored", &M::sheepWoolStored, &M::set_sheepWoolStored, ST, "/sheepWoolStored", A, Me,
          storage),
        R("ostrichEggStored", &M::ostrichEggStored, &M::set_ostrichEggStored, ST, "/ostrichEggStored", A, Me,
          storage),
        // tutorial
        R("tutorialCompleted", &M::tutorialCompleted, &M::set_tutorialCompleted, T, "/tutorialCompleted", S,
          St),
        R("NarativeCompleted", &M::NarativeCompleted, &M::set_NarativeCompleted, T, "/narativeCompleted", S,
          St),
        R("TutorialsPlayedCount", &M::TutorialsPlayedCount, &M::set_TutorialsPlayedCount, T,
          "/tutorialsPlayed", S, Pl),
        R("TaskCounter", &M::TaskCounter, &M::set_TaskCounter, T, "/tasksCount", S, Pl),
        R("ChickenEggTutorialPlayed", &M::ChickenEggTutorialPlayed, &M::set_ChickenEggTutorialPlayed, T,
          "/chickenEggTutorial", S, Pl),
        R("BarnSkinTutorial", &M::BarnSkinTutorial, &M::set_BarnSkinTutorial, T, "/BarnSkinTutorial", S, Pl),
        R("DatesTutorialPlayed", &M::DatesTutorialPlayed, &M::set_DatesTutorialPlayed, T, "/datesTutorial", S,
          Pl),
        R("ChickenAreaUnlocked", &M::ChickenAreaUnlocked, &M::set_ChickenAreaUnlocked, T,
          "/chickenAreaUnlocked", S, Pl),
        R("dustbinTutorial", &M::dustbinTutorial, &M::set_dustbinTutorial, T, "/dustbinTutorial", S, St),
        R("siloTutorial", &M::siloTutorial, &M::set_siloTutorial, T, "/siloTutorial", S, St),
        K(
            "setTutorialTask", [](M& m, int n) { m.setTutorialTask(TutorialID::inventory, n); },
            [](M& m) { return m.getTutorialTask(TutorialID::inventory); }, T, "/inventory", S, St),
        // player levels per character
        K(
            "SetPlayerSpeedUpgradeStatus",
            [](M& m, int n) { m.SetPlayerSpeedUpgradeStatus(PlayerNames::hind, n); },
            [](M& m) { return m.GetPlayerSpeedUpgradeStatus(PlayerNames::hind); }, UP,
            "/playerUpgrades/hind/speed", A, St),
        K(
            "SetPlayerStackingUpgradeStatus",
            [](M& m, int n) { m.SetPlayerStackingUpgradeStatus(PlayerNames::hind, n); },
            [](M& m) { return m.GetPlayerStackingUpgradeStatus(PlayerNames::hind); }, UP,
            "/playerUpgrades/hind/stackingCapacity", A, St),
        K(
            "SetPlayerHerdingUpgradeStatus",
            [](M& m, int n) { m.SetPlayerHerdingUpgradeStatus(PlayerNames::Amir, n); },
            [](M& m) { return m.GetPlayerHerdingUpgradeStatus(PlayerNames::Amir); }, UP,
            "/playerUpgrades/Amir/herdingCapacity", A, St),
        // keyed entries
        K(
            "setAreaPricePaidStatus", [](M& m, int n) { m.setAreaPricePaidStatus(mapArea::crop1, n); },
            [](M& m) { return m.GetAreaPricePaidStatus(mapArea::crop1); }, "areaUnlockData",
            "/areaUnlocked/crop1/pricepaid", S, St),
        K(
            "setAnimalState saved", [](M& m, int n) { m.setAnimalState(7, n, AnimalType::goat, true); },
            [](M& m) { return m.getAnimalState(7, AnimalType::goat); }, "animalData",
            "/animalsDataList/0/animalFed", S, St),
        K(
            "setAnimalState in memory", [](M& m, int n) { m.setAnimalState(7, n, AnimalType::goat, false); },
            [](M& m) { return m.getAnimalState(7, AnimalType::goat); }, "animalData",
            "/animalsDataList/0/animalFed", S, Me, [](M& m) { m.saveAnimalPref(); }),
        K(
            "setfeedArea saved", [](M& m, int n) { m.setfeedArea(3, n, true); },
            [](M& m) { return m.getFeedArea(3); }, "feedArea", "/feedAreaDataList/0/feedCount", S, St),
        K(
            "setfeedArea in memory", [](M& m, int n) { m.setfeedArea(3, n, false); },
            [](M& m) { return m.getFeedArea(3); }, "feedArea", "/feedAreaDataList/0/feedCount", S, Me,
            [](M& m) { m.SaveFeedingAreaPref(); }),
        K(
            "setCropdata", [](M& m, int n) { m.setCropdata(1, 2, 3, n, "0"); },
            [](M& m) { return m.getCropData(1, 2).cropStackAmount; }, "cropData",
            "/cropDataList/0/cropStackAmount", S, St),
        // customisation and boosters
        R("HadiSkin", &M::HadiSkin, &M::set_HadiSkin, U, "/customizations/hadiSkinIndex", S, Pl),
        R("HindSkin", &M::HindSkin, &M::set_HindSkin, U, "/customizations/hindSkinIndex", S, Pl),
        R("AmirSkin", &M::AmirSkin, &M::set_AmirSkin, U, "/customizations/AmirSkinIndex", S, Pl),
        R("CamelSkin", &M::CamelSkin, &M::set_CamelSkin, U, "/customizations/camelSkinIndex", S, Pl),
        R("GoatSkin", &M::GoatSkin, &M::set_GoatSkin, U, "/customizations/GoatSkinIndex", S, Pl),
        R("ChickenSkin", &M::ChickenSkin, &M::set_ChickenSkin, U, "/customizations/ChickenSkinIndex", S, Pl),
        R("CowSkin", &M::CowSkin, &M::set_CowSkin, U, "/customizations/cowSkinIndex", S, Pl),
        R("dhCamelSkin", &M::dhCamelSkin, &M::set_dhCamelSkin, U, "/customizations/DhCamelSkinIndex", S, Pl),
        R("ostrichSkin", &M::ostrichSkin, &M::set_ostrichSkin, U, "/customizations/OstrichSkin", S, Pl),
        R("CamelAccessory", &M::CamelAccessory, &M::set_CamelAccessory, U,
          "/customizations/camelAccessoryIndex", S, Pl),
        R("ProfileFrame", &M::ProfileFrame, &M::set_ProfileFrame, U, "/customizations/profileFrameIndex", S,
          Pl),
        R("BarnBuildingSkin", &M::BarnBuildingSkin, &M::set_BarnBuildingSkin, U,
          "/customizations/barnBuildingSkinIndex", S, Pl),
        R("CropMultiplier", &M::CropMultiplier, &M::set_CropMultiplier, U, "/customizations/cropMultiplier",
          S, Pl),
        R("AnimalYieldMultiplier", &M::AnimalYieldMultiplier, &M::set_AnimalYieldMultiplier, U,
          "/customizations/animalYieldMultiplier", S, Pl),
        R("XpMultiplier", &M::XpMultiplier, &M::set_XpMultiplier, U, "/customizations/xpMulitplier", S, Pl),
    };
    // The 38 helper levels: add, stamped.
    struct Level {
        // Becomes the name of the row, so a failure names the accessor even where the stored field
        // is called something else.
        const char* name;
        // The fixed int type is what allows one plain array here. Rows with other value types need
        // the template R directly.
        int (M::*get)() const;
        // Takes the amount to add, not the new level, in line with Op::Add given to all of these
        // rows.
        void (M::*set)(int);
        // Kept apart from the name because the two can differ: speedTomatoCropHelper is stored as
        // "speedTomatoHelper", and capacityChickenHelperUp as "CapacityChickenHelperUp" with a
        // capital. JSON keys are case-sensitive, so a near match would read as absent.
        const char* field;
    };
    // A new level needs one line here, provided that it adds, has no upper limit below 3, and
    // stamps upgradeData when it writes. A level that behaves otherwise belongs among the rows
    // above with its own form.
    const Level levels[] = {
        {"speedUp", &M::speedUp, &M::set_speedUp, "speedUp"},
        {"capacityUp", &M::capacityUp, &M::set_capacityUp, "capacityUp"},
        {"herdingUp", &M::herdingUp, &M::set_herdingUp, "herdingUp"},
        {"speedSHelperUp", &M::speedSHelperUp, &M::set_speedSHelperUp, "speedSHelperUp"},
        {"capacitySHelperUp", &M::capacitySHelperUp, &M::set_capacitySHelperUp, "capacitySHelperUp"},
        {"speedSHelperUp2", &M::speedSHelperUp2, &M::set_speedSHelperUp2, "speedSHelperUp2"},
        {"capacitySHelperUp2", &M::capacitySHelperUp2, &M::set_capacitySHelperUp2, "capacitySHelperUp2"},
        {"speedSelling3Helper", &M::speedSelling3Helper, &M::set_speedSelling3Helper, "speedSelling3Helper"},
        {"capacitySelling3Helper", &M::capacitySelling3Helper, &M::set_capacitySelling3Helper,
         "capacitySelling3Helper"},
        {"speedCHelperUp", &M::speedCHelperUp, &M::set_speedCHelperUp, "speedCHelperUp"},
        {"capacityCHelperUp", &M::capacityCHelperUp, &M::set_capacityCHelperUp, "capacityCHelperUp"},
        {"speedCHelperUp2", &M::speedCHelperUp2, &M::set_speedCHelperUp2, "speedCHelperUp2"},
        {"capacityCHelperUp2", &M::capacityCHelperUp2, &M::set_capacityCHelperUp2, "capacityCHelperUp2"},
        {"speedCHelperUp3", &M::speedCHelperUp3, &M::set_speedCHelperUp3, "speedCHelperUp3"},
        {"capacityCHelperUp3", &M::capacityCHelperUp3, &M::set_capacityCHelperUp3, "capacityCHelperUp3"},
        {"speedCHelperUp4", &M::speedCHelperUp4, &M::set_speedCHelperUp4, "speedCHelperUp4"},
        {"capacityCHelperUp4", &M::capacityCHelperUp4, &M::set_capacityCHelperUp4, "capacityCHelperUp4"},
        {"speedCHelperUp5", &M::speedCHelperUp5, &M::set_speedCHelperUp5, "speedCHelperUp5"},
        {"capacityCHelperUp5", &M::capacityCHelperUp5, &M::set_capacityCHelperUp5, "capacityCHelperUp5"},
        {"speedTomatoCropHelper", &M::speedTomatoCropHelper, &M::set_speedTomatoCropHelper,
         "speedTomatoHelper"},
        {"capacityTomaatoHelper", &M::capacityTomaatoHelper, &M::set_capacityTomaatoHelper,
         "capacityTomatoHelper"},
        {"speedWheatCropHelper", &M::speedWheatCropHelper, &M::set_speedWheatCropHelper, "speedWheatHelper"},
        {"capacityWheatHelper", &M::capacityWheatHelper, &M::set_capacityWheatHelper, "capacityWheatHelper"},
        {"speedOliveCropHelper", &M::speedOliveCropHelper, &M::set_speedOliveCropHelper, "speedOliveHelper"},
        {"capacityOliveHelper", &M::capacityOliveHelper, &M::set_capacityOliveHelper, "capacityOliveHelper"},
        {"speedHuntingHelper", &M::speedHuntingHelper, &M::set_speedHuntingHelper, "speedHuntingHelper"},
        {"capacityHuntingHelper", &M::capacityHuntingHelper, &M::set_capacityHuntingHelper,
         "capacityHuntingHelper"},
        {"speedHHelperUp", &M::speedHHelperUp, &M::set_speedHHelperUp, "speedHHelperUp"},
        {"herdingHHelperUp", &M::herdingHHelperUp, &M::set_herdingHHelperUp, "herdingHHelperUp"},
        {"speedGHelperUp", &M::speedGHelperUp, &M::set_speedGHelperUp, "speedGHelperUp"},
        {"herdingGHelperUp", &M::herdingGHelperUp, &M::set_herdingGHelperUp, "herdingGHelperUp"},
        {"speedDhHelperUp", &M::speedDhHelperUp, &M::set_speedDhHelperUp, "speedDhHelperUp"},
        {"herdingDhHelperUp", &M::herdingDhHelperUp, &M::set_herdingDhHelperUp, "herdingDhHelperUp"},
        {"speedCowHelperUp", &M::speedCowHelperUp, &M::set_speedCowHelperUp, "speedCowHelperUp"},
        {"herdingCowHelperUp", &M::herdingCowHelperUp, &M::set_herdingCowHelperUp, "herdingCowHelperUp"},
        {"speedSheepHelperUp", &M::speedSheepHelperUp, &M::set_speedSheepHelperUp, "speedSheepHelperUp"},
        {"herdingSheepHelperUp", &M::herdingSheepHelperUp, &M::set_herdingSheepHelperUp,
         "herdingSheepHelperUp"},
        {"speedChickenHelperUp", &M::speedChickenHelperUp, &M::set_speedChickenHelperUp,
         "speedChickenHelperUp"},
        {"capacityChickenHelperUp", &M::capacityChickenHelperUp, &M::set_capacityChickenHelperUp,
         "CapacityChickenHelperUp"},
        {"speedOstrichHelperUp", &M::speedOstrichHelperUp, &M::set_speedOstrichHelperUp,
         "speedOstrichHelperUp"},
        {"capacityOstrichHelperUp", &M::capacityOstrichHelperUp, &M::set_capacityOstrichHelperUp,
         "CapacityOstrichHelperUp"},
    };
    // Each entry becomes an ordinary row. The names are copied into strings and the member
    // pointers into lambdas, so nothing in the result refers to the local array.
    for (const Level& l : levels)
        rows.push_back(R(l.name, l.get, l.set, UP, std::string("/") + l.field, A, St));
    return rows;
}

// Adds nothing to the shared fixture but gives these tests a suite name of their own. SetUp runs
// once per test and not once per row, which is why the rows see each other's changes.
class AccessorsWriteFormsTest : public core_test::AccessorsTest {};

// Each accessor is called with 1 and then 2: an adding one ends 3 above where it started, a
// replacing one at 2. The store must then show the change as the accessor's write form says.
TEST_F(AccessorsWriteFormsTest, EveryAccessorAddsOrReplacesAndWritesInItsForm) {
    // The rows run in table order on the same manager. A failed EXPECT lets the loop go on to the
    // next row, so one run can report several broken accessors.
    for (const Row& row : Rows()) {
        // The checks below are the same lines for each row, so without this trace a failure would
        // not tell which accessor it belongs to.
        SCOPED_TRACE(row.name);
        // Leaves the stamps of earlier rows behind. A stamped write must now show this new minute,
        // and a plain write must not. On a clock that stood still, a plain row that follows a
        // stamped one on the same record would seem to have stamped it.
        NextMinute();
        // Read before the getter and the setters run, so that a write by either of them would be
        // seen in a memory-only row.
        const std::string before = Text(row.key);
        // Earlier rows may have changed the field, so the start is read and not taken to be 0. For
        // resetXP, for example, the total still holds what the xp row added.
        const OrderedJson start = row.get(*m);
        // One call would not be enough. From a start of 0, a single 1 gives 1 for adding and for
        // replacing alike, while 1 and then 2 give 3 or 2.
        row.set(*m, 1);
        row.set(*m, 2);
        // The start is converted to int for adding rows alone, all of which hold whole numbers. A
        // replacing row may start from a text or from null, which has no int value, so it must not
        // reach that conversion.
        const OrderedJson expected = row.op == Op::Add ? OrderedJson(start.get<int>() + 3) : row.stores(2);
        // Checks memory first. The same expected value is then looked for in the store, so a
        // failure here points at the setter or getter and a failure further down at the writing.
        EXPECT_EQ(row.get(*m), expected);

        switch (row.form) {
            case Form::Memory:
                // Must come before the flush, which changes the text. The whole record is
                // compared, so a write that left this one field out but stored others would be
                // noticed too.
                EXPECT_EQ(Text(row.key), before) << "a memory-only change reached the store";
                // Calling an empty std::function throws. The ASSERT ends the test with a clear
                // message about the table row before that can happen.
                ASSERT_TRUE(row.flush);
                row.flush(*m);
                // The pointer is resolved in the freshly written text, so this also shows that the
                // flusher belongs to the right record. A flusher for another record would leave
                // the old value or none here.
                EXPECT_EQ(StoredAt(row.key, row.pointer), expected) << "the flusher did not write it";
                break;
            case Form::Stamped:
                EXPECT_EQ(StoredAt(row.key, row.pointer), expected);
                // Both calls fall into the minute begun above and the clock is not moved again
                // before this check, so the stamp must equal the present time exactly.
                EXPECT_EQ(StoredAt(row.key, "/SaveTime"), NowStamp());
                break;
            case Form::Plain:
                EXPECT_EQ(StoredAt(row.key, row.pointer), expected);
                // An older stamp or no stamp at all is accepted. What matters is that the present
                // minute does not appear, since the setter wrote the record without touching
                // SaveTime.
                EXPECT_NE(StoredAt(row.key, "/SaveTime"), NowStamp()) << "a plain write stamped the record";
                break;
            case Form::Local:
                // Comes first for a reason: it proves that the record exists and holds the value.
                // A record that had not been written would have no SaveTime either and would
                // satisfy the next check on its own.
                EXPECT_EQ(StoredAt(row.key, row.pointer), expected);
                // Looks for the key itself. StoredAt answers null both for an absent field and for
                // one stored as null, so it could not tell that the record has no such field.
                EXPECT_FALSE(Stored(row.key).contains("SaveTime"));
                break;
        }
    }
}

}  // namespace
