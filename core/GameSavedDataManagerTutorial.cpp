// Tutorial, upgrade-level and unlock accessors.
#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"

namespace {
// These three tags tell the save helpers which record to write, so each goes with one accessor:
// kTutorial with tutorial(), kUpgrades with upgrades(), kUnlocks with data().upgradeUnlockData.
// They share one type, so a setter that changes a field in one record and passes the tag of
// another still compiles, and the changed record is then not the one named for saving.
constexpr SaveDataTypes kTutorial = SaveDataTypes::tutorialData;
constexpr SaveDataTypes kUpgrades = SaveDataTypes::upgradeData;
constexpr SaveDataTypes kUnlocks = SaveDataTypes::upgradeUnlock;
// Only SetPlayerLevel enforces this ceiling. The helper levels that are added to through
// StampedSet are not compared with it, so raising it changes the per-player levels alone.
constexpr int kMaxPlayerLevel = 5;
}  // namespace

int GameSavedDataManager::tutorialCompleted() const {
    return tutorial().tutorialCompleted;
}
// Replaces the stored value rather than adding to it, as do the other tutorial setters here: with
// 2 stored, a call with 1 leaves 1. StampedSet gets the field by reference together with the
// record's tag, so the change and the choice of record travel in one call.
void GameSavedDataManager::set_tutorialCompleted(int value) {
    StampedSet(tutorial().tutorialCompleted, value, kTutorial);
}

int GameSavedDataManager::NarativeCompleted() const {
    return tutorial().narativeCompleted;
}
void GameSavedDataManager::set_NarativeCompleted(int value) {
    StampedSet(tutorial().narativeCompleted, value, kTutorial);
}

int GameSavedDataManager::TutorialsPlayedCount() const {
    return tutorial().tutorialsPlayed;
}
// A count, yet the caller passes the new total, not a step: to go from 3 to 4 it must read
// TutorialsPlayedCount() and pass 4. Passing 1 would put the count back to 1. This setter uses
// PlainSet where its neighbours above use StampedSet; the choice is made field by field, so check
// it when copying a setter.
void GameSavedDataManager::set_TutorialsPlayedCount(int value) {
    PlainSet(tutorial().tutorialsPlayed, value, kTutorial);
}

int GameSavedDataManager::TaskCounter() const {
    return tutorial().tasksCount;
}
void GameSavedDataManager::set_TaskCounter(int value) {
    PlainSet(tutorial().tasksCount, value, kTutorial);
}

int GameSavedDataManager::ChickenEggTutorialPlayed() const {
    return tutorial().chickenEggTutorial;
}
void GameSavedDataManager::set_ChickenEggTutorialPlayed(int value) {
    PlainSet(tutorial().chickenEggTutorial, value, kTutorial);
}

int GameSavedDataManager::BarnSkinTutorial() const {
    return tutorial().BarnSkinTutorial;
}
void GameSavedDataManager::set_BarnSkinTutorial(int value) {
    PlainSet(tutorial().BarnSkinTutorial, value, kTutorial);
}

int GameSavedDataManager::DatesTutorialPlayed() const {
    return tutorial().datesTutorial;
}
void GameSavedDataManager::set_DatesTutorialPlayed(int value) {
    PlainSet(tutorial().datesTutorial, value, kTutorial);
}

int GameSavedDataManager::ChickenAreaUnlocked() const {
    return tutorial().chickenAreaUnlocked;
}
// This field is not one of the steps reached through setTutorialTask, as StepFlag has no case for
// it. The named setter is the one to use; the same holds for the dustbin and silo values below.
void GameSavedDataManager::set_ChickenAreaUnlocked(int value) {
    PlainSet(tutorial().chickenAreaUnlocked, value, kTutorial);
}

int GameSavedDataManager::dustbinTutorial() const {
    return tutorial().dustbinTutorial;
}
void GameSavedDataManager::set_dustbinTutorial(int value) {
    StampedSet(tutorial().dustbinTutorial, value, kTutorial);
}

int GameSavedDataManager::siloTutorial() const {
    return tutorial().siloTutorial;
}
void GameSavedDataManager::set_siloTutorial(int value) {
    StampedSet(tutorial().siloTutorial, value, kTutorial);
}

namespace {
// The writable step flag of id; nullptr for the read-only steps and unknown ids.
int* StepFlag(TutorialData& t, TutorialID id) {
    // Returning an address lets the getter and the setter share one table of ids, so a new
    // writable step needs one case here and both see it. The pointer leads into the record passed
    // in and is good only while that record stays in place; both callers use it at once and do not
    // keep it.
    switch (id) {
        case TutorialID::start:
            return &t.start;
        case TutorialID::milkArea:
            return &t.milkArea;
        case TutorialID::herdingTutorial:
            return &t.herdingTutorial;
        case TutorialID::forceMilkin:
            return &t.forceMilkin;
        case TutorialID::sellingArea:
            return &t.sellingArea;
        case TutorialID::milkStacking:
            return &t.milkStacking;
        case TutorialID::orderSelling:
            return &t.orderSelling;
        case TutorialID::coinsCollection:
            return &t.coinsCollection;
        case TutorialID::checkCrop:
            return &t.checkCrop;
        case TutorialID::cropsUnlock:
            return &t.cropsUnlock;
        case TutorialID::cropsHarvest:
            return &t.cropsHarvest;
        case TutorialID::trough:
            return &t.trough;
        case TutorialID::seedBuying:
            return &t.seedBuying;
        case TutorialID::forceSeeding:
            return &t.forceSeeding;
        case TutorialID::inventory:
            return &t.inventory;
        case TutorialID::upgradeBuying:
            return &t.upgradeBuying;
        case TutorialID::forceUpgrading:
            return &t.forceUpgrading;
        // speedUpgrade and forceUpgradeSpeed have no case and end here, which is what keeps
        // setTutorialTask from changing them; getTutorialTask reads them by itself. Giving either
        // one a case would make it writable.
        default:
            return nullptr;
    }
}
}  // namespace

// Looks the id up in three stages: the writable steps through StepFlag, then the two read-only
// ones, then an error log and 0. A null pointer is the sign to go on, not a zero flag, so a step
// that is stored as 0 is returned at the first stage and logs nothing.
int GameSavedDataManager::getTutorialTask(TutorialID id) {
    TutorialData& t = tutorial();
    if (const int* flag = StepFlag(t, id)) return *flag;
    if (id == TutorialID::speedUpgrade) return t.speedUpgrade;
    if (id == TutorialID::forceUpgradeSpeed) return t.forceUpgradeSpeed;
    // The name is looked up only on this failure path. The log shows it if there is one, else the
    // number, so an unnamed id with the value 99 is logged as 99 and can still be traced.
    const auto name = JsonEnumNames(id).Name(id);
    engine::Debug::LogErrorf("caseNotMatch for Id {}",
                             name ? std::string(*name) : std::to_string(static_cast<int>(id)));
    // The caller cannot tell this 0 from a step whose stored value is 0; only the log line sets
    // them apart.
    return 0;
}

// The value is assigned first and the record saved after, so the save sees the new flag.
// StampedSave runs whatever StepFlag returned: for speedUpgrade or an unknown id no field changes,
// no error is logged here, and the save call is still made.
void GameSavedDataManager::setTutorialTask(TutorialID id, int value) {
    if (int* flag = StepFlag(tutorial(), id)) *flag = value;
    StampedSave(kTutorial);
}

// Levels: add, stamped; keeping them within 0 to 5 is the callers' duty.

int GameSavedDataManager::speedUp() const {
    return upgrades().speedUp;
}
// The argument is a change, not a level, though the name reads like a plain setter. At level 2,
// passing 1 gives 3; passing 3 in the hope of level 3 gives 5. The sum is worked out from the old
// level before StampedSet overwrites the field.
void GameSavedDataManager::set_speedUp(int value) {
    StampedSet(upgrades().speedUp, upgrades().speedUp + value, kUpgrades);
}

int GameSavedDataManager::capacityUp() const {
    return upgrades().capacityUp;
}
void GameSavedDataManager::set_capacityUp(int value) {
    StampedSet(upgrades().capacityUp, upgrades().capacityUp + value, kUpgrades);
}

int GameSavedDataManager::herdingUp() const {
    return upgrades().herdingUp;
}
void GameSavedDataManager::set_herdingUp(int value) {
    StampedSet(upgrades().herdingUp, upgrades().herdingUp + value, kUpgrades);
}

int GameSavedDataManager::speedSHelperUp() const {
    return upgrades().speedSHelperUp;
}
// The field appears twice, once as the target and once as the base of the sum, and both must be
// the same one. If the base were capacitySHelperUp, with speed at 1 and capacity at 4, adding 1
// would set the speed to 5 instead of 2.
void GameSavedDataManager::set_speedSHelperUp(int value) {
    StampedSet(upgrades().speedSHelperUp, upgrades().speedSHelperUp + value, kUpgrades);
}

int GameSavedDataManager::capacitySHelperUp() const {
    return upgrades().capacitySHelperUp;
}
void GameSavedDataManager::set_capacitySHelperUp(int value) {
    StampedSet(upgrades().capacitySHelperUp, upgrades().capacitySHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedSHelperUp2() const {
    return upgrades().speedSHelperUp2;
}
void GameSavedDataManager::set_speedSHelperUp2(int value) {
    StampedSet(upgrades().speedSHelperUp2, upgrades().speedSHelperUp2 + value, kUpgrades);
}

int GameSavedDataManager::capacitySHelperUp2() const {
    return upgrades().capacitySHelperUp2;
}
void GameSavedDataManager::set_capacitySHelperUp2(int value) {
    StampedSet(upgrades().capacitySHelperUp2, upgrades().capacitySHelperUp2 + value, kUpgrades);
}

int GameSavedDataManager::speedSelling3Helper() const {
    return upgrades().speedSelling3Helper;
}
void GameSavedDataManager::set_speedSelling3Helper(int value) {
    StampedSet(upgrades().speedSelling3Helper, upgrades().speedSelling3Helper + value, kUpgrades);
}

int GameSavedDataManager::capacitySelling3Helper() const {
    return upgrades().capacitySelling3Helper;
}
void GameSavedDataManager::set_capacitySelling3Helper(int value) {
    StampedSet(upgrades().capacitySelling3Helper, upgrades().capacitySelling3Helper + value, kUpgrades);
}

int GameSavedDataManager::speedCHelperUp() const {
    return upgrades().speedCHelperUp;
}
void GameSavedDataManager::set_speedCHelperUp(int value) {
    StampedSet(upgrades().speedCHelperUp, upgrades().speedCHelperUp + value, kUpgrades);
}

int GameSavedDataManager::capacityCHelperUp() const {
    return upgrades().capacityCHelperUp;
}
// A negative argument lowers the level: 3 with -1 gives 2. There is no floor, so 0 with -1 makes
// -1; a caller that lowers a level has to read it first.
void GameSavedDataManager::set_capacityCHelperUp(int value) {
    StampedSet(upgrades().capacityCHelperUp, upgrades().capacityCHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedCHelperUp2() const {
    return upgrades().speedCHelperUp2;
}
void GameSavedDataManager::set_speedCHelperUp2(int value) {
    StampedSet(upgrades().speedCHelperUp2, upgrades().speedCHelperUp2 + value, kUpgrades);
}

int GameSavedDataManager::capacityCHelperUp2() const {
    return upgrades().capacityCHelperUp2;
}
void GameSavedDataManager::set_capacityCHelperUp2(int value) {
    StampedSet(upgrades().capacityCHelperUp2, upgrades().capacityCHelperUp2 + value, kUpgrades);
}

int GameSavedDataManager::speedCHelperUp3() const {
    return upgrades().speedCHelperUp3;
}
void GameSavedDataManager::set_speedCHelperUp3(int value) {
    StampedSet(upgrades().speedCHelperUp3, upgrades().speedCHelperUp3 + value, kUpgrades);
}

int GameSavedDataManager::capacityCHelperUp3() const {
    return upgrades().capacityCHelperUp3;
}
void GameSavedDataManager::set_capacityCHelperUp3(int value) {
    StampedSet(upgrades().capacityCHelperUp3, upgrades().capacityCHelperUp3 + value, kUpgrades);
}

int GameSavedDataManager::speedCHelperUp4() const {
    return upgrades().speedCHelperUp4;
}
void GameSavedDataManager::set_speedCHelperUp4(int value) {
    StampedSet(upgrades().speedCHelperUp4, upgrades().speedCHelperUp4 + value, kUpgrades);
}

int GameSavedDataManager::capacityCHelperUp4() const {
    return upgrades().capacityCHelperUp4;
}
void GameSavedDataManager::set_capacityCHelperUp4(int value) {
    StampedSet(upgrades().capacityCHelperUp4, upgrades().capacityCHelperUp4 + value, kUpgrades);
}

int GameSavedDataManager::speedCHelperUp5() const {
    return upgrades().speedCHelperUp5;
}
void GameSavedDataManager::set_speedCHelperUp5(int value) {
    StampedSet(upgrades().speedCHelperUp5, upgrades().speedCHelperUp5 + value, kUpgrades);
}

int GameSavedDataManager::capacityCHelperUp5() const {
    return upgrades().capacityCHelperUp5;
}
void GameSavedDataManager::set_capacityCHelperUp5(int value) {
    StampedSet(upgrades().capacityCHelperUp5, upgrades().capacityCHelperUp5 + value, kUpgrades);
}

int GameSavedDataManager::speedTomatoCropHelper() const {
    return upgrades().speedTomatoHelper;
}
// The accessor and its field have different names: the stored one is speedTomatoHelper, without
// Crop. The wheat and olive speeds follow the same pattern, so search for the field name as well
// to find the uses of the value.
void GameSavedDataManager::set_speedTomatoCropHelper(int value) {
    StampedSet(upgrades().speedTomatoHelper, upgrades().speedTomatoHelper + value, kUpgrades);
}

int GameSavedDataManager::capacityTomaatoHelper() const {
    return upgrades().capacityTomatoHelper;
}
void GameSavedDataManager::set_capacityTomaatoHelper(int value) {
    StampedSet(upgrades().capacityTomatoHelper, upgrades().capacityTomatoHelper + value, kUpgrades);
}

int GameSavedDataManager::speedWheatCropHelper() const {
    return upgrades().speedWheatHelper;
}
void GameSavedDataManager::set_speedWheatCropHelper(int value) {
    StampedSet(upgrades().speedWheatHelper, upgrades().speedWheatHelper + value, kUpgrades);
}

int GameSavedDataManager::capacityWheatHelper() const {
    return upgrades().capacityWheatHelper;
}
void GameSavedDataManager::set_capacityWheatHelper(int value) {
    StampedSet(upgrades().capacityWheatHelper, upgrades().capacityWheatHelper + value, kUpgrades);
}

int GameSavedDataManager::speedOliveCropHelper() const {
    return upgrades().speedOliveHelper;
}
void GameSavedDataManager::set_speedOliveCropHelper(int value) {
    StampedSet(upgrades().speedOliveHelper, upgrades().speedOliveHelper + value, kUpgrades);
}

int GameSavedDataManager::capacityOliveHelper() const {
    return upgrades().capacityOliveHelper;
}
void GameSavedDataManager::set_capacityOliveHelper(int value) {
    StampedSet(upgrades().capacityOliveHelper, upgrades().capacityOliveHelper + value, kUpgrades);
}

int GameSavedDataManager::speedHuntingHelper() const {
    return upgrades().speedHuntingHelper;
}
void GameSavedDataManager::set_speedHuntingHelper(int value) {
    StampedSet(upgrades().speedHuntingHelper, upgrades().speedHuntingHelper + value, kUpgrades);
}

int GameSavedDataManager::capacityHuntingHelper() const {
    return upgrades().capacityHuntingHelper;
}
void GameSavedDataManager::set_capacityHuntingHelper(int value) {
    StampedSet(upgrades().capacityHuntingHelper, upgrades().capacityHuntingHelper + value, kUpgrades);
}

int GameSavedDataManager::speedHHelperUp() const {
    return upgrades().speedHHelperUp;
}
void GameSavedDataManager::set_speedHHelperUp(int value) {
    StampedSet(upgrades().speedHHelperUp, upgrades().speedHHelperUp + value, kUpgrades);
}

int GameSavedDataManager::herdingHHelperUp() const {
    return upgrades().herdingHHelperUp;
}
void GameSavedDataManager::set_herdingHHelperUp(int value) {
    StampedSet(upgrades().herdingHHelperUp, upgrades().herdingHHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedGHelperUp() const {
    return upgrades().speedGHelperUp;
}
void GameSavedDataManager::set_speedGHelperUp(int value) {
    StampedSet(upgrades().speedGHelperUp, upgrades().speedGHelperUp + value, kUpgrades);
}

int GameSavedDataManager::herdingGHelperUp() const {
    return upgrades().herdingGHelperUp;
}
void GameSavedDataManager::set_herdingGHelperUp(int value) {
    StampedSet(upgrades().herdingGHelperUp, upgrades().herdingGHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedDhHelperUp() const {
    return upgrades().speedDhHelperUp;
}
void GameSavedDataManager::set_speedDhHelperUp(int value) {
    StampedSet(upgrades().speedDhHelperUp, upgrades().speedDhHelperUp + value, kUpgrades);
}

int GameSavedDataManager::herdingDhHelperUp() const {
    return upgrades().herdingDhHelperUp;
}
void GameSavedDataManager::set_herdingDhHelperUp(int value) {
    StampedSet(upgrades().herdingDhHelperUp, upgrades().herdingDhHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedCowHelperUp() const {
    return upgrades().speedCowHelperUp;
}
void GameSavedDataManager::set_speedCowHelperUp(int value) {
    StampedSet(upgrades().speedCowHelperUp, upgrades().speedCowHelperUp + value, kUpgrades);
}

int GameSavedDataManager::herdingCowHelperUp() const {
    return upgrades().herdingCowHelperUp;
}
void GameSavedDataManager::set_herdingCowHelperUp(int value) {
    StampedSet(upgrades().herdingCowHelperUp, upgrades().herdingCowHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedSheepHelperUp() const {
    return upgrades().speedSheepHelperUp;
}
void GameSavedDataManager::set_speedSheepHelperUp(int value) {
    StampedSet(upgrades().speedSheepHelperUp, upgrades().speedSheepHelperUp + value, kUpgrades);
}

int GameSavedDataManager::herdingSheepHelperUp() const {
    return upgrades().herdingSheepHelperUp;
}
void GameSavedDataManager::set_herdingSheepHelperUp(int value) {
    StampedSet(upgrades().herdingSheepHelperUp, upgrades().herdingSheepHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedChickenHelperUp() const {
    return upgrades().speedChickenHelperUp;
}
void GameSavedDataManager::set_speedChickenHelperUp(int value) {
    StampedSet(upgrades().speedChickenHelperUp, upgrades().speedChickenHelperUp + value, kUpgrades);
}

int GameSavedDataManager::capacityChickenHelperUp() const {
    return upgrades().CapacityChickenHelperUp;
}
void GameSavedDataManager::set_capacityChickenHelperUp(int value) {
    StampedSet(upgrades().CapacityChickenHelperUp, upgrades().CapacityChickenHelperUp + value, kUpgrades);
}

int GameSavedDataManager::speedOstrichHelperUp() const {
    return upgrades().speedOstrichHelperUp;
}
void GameSavedDataManager::set_speedOstrichHelperUp(int value) {
    StampedSet(upgrades().speedOstrichHelperUp, upgrades().speedOstrichHelperUp + value, kUpgrades);
}

int GameSavedDataManager::capacityOstrichHelperUp() const {
    return upgrades().CapacityOstrichHelperUp;
}
void GameSavedDataManager::set_capacityOstrichHelperUp(int value) {
    StampedSet(upgrades().CapacityOstrichHelperUp, upgrades().CapacityOstrichHelperUp + value, kUpgrades);
}

// Gives a reference into the upgrade record, not a copy, so SetPlayerLevel can change a level
// through it and the getters read the live value. It does no saving: whoever writes through it
// must stamp and save the record, as SetPlayerLevel does.
PlayerUpgradesdata& GameSavedDataManager::PlayerLevels(PlayerNames player) {
    return upgrades().playerUpgrades[player];
}

int GameSavedDataManager::GetPlayerSpeedUpgradeStatus(PlayerNames player) {
    return PlayerLevels(player).speed;
}
int GameSavedDataManager::GetPlayerStackingUpgradeStatus(PlayerNames player) {
    return PlayerLevels(player).stackingCapacity;
}
int GameSavedDataManager::GetPlayerHerdingUpgradeStatus(PlayerNames player) {
    return PlayerLevels(player).herdingCapacity;
}

// levelOf picks which of the player's levels to change, so the three public setters share one body
// and one ceiling. quantity is added, not assigned: 2 with 1 gives 3. Only the top is limited; a
// negative quantity can take a level below 0, and callers must prevent that.
void GameSavedDataManager::SetPlayerLevel(PlayerNames player, int PlayerUpgradesdata::*levelOf,
                                          int quantity) {
    // A reference, so that the addition reaches the record and a level corrected by the nested
    // call is the one seen here too; a copy would leave the stored level unchanged.
    int& current = PlayerLevels(player).*levelOf;
    current += quantity;
    upgrades().SaveTime = TimeDifferenceManager::UtcNow();
    // Past the ceiling the same setter takes it back to 5 and writes; the record is then
    // written once more below.
    if (current > kMaxPlayerLevel) SetPlayerLevel(player, levelOf, kMaxPlayerLevel - current);
    // At level 4 with 3 added, current is 7, so the nested call adds 5 - 7 = -2, stores 5 and
    // saves. Its own test, 5 > 5, fails, so the nesting stops after one step, and this line saves
    // the same 5 again.
    savePrefData(kUpgrades);
}

void GameSavedDataManager::SetPlayerSpeedUpgradeStatus(PlayerNames player, int quantity) {
    SetPlayerLevel(player, &PlayerUpgradesdata::speed, quantity);
}
void GameSavedDataManager::SetPlayerStackingUpgradeStatus(PlayerNames player, int quantity) {
    SetPlayerLevel(player, &PlayerUpgradesdata::stackingCapacity, quantity);
}
void GameSavedDataManager::SetPlayerHerdingUpgradeStatus(PlayerNames player, int quantity) {
    SetPlayerLevel(player, &PlayerUpgradesdata::herdingCapacity, quantity);
}

// There is no value to pass: the call stores 1, and no method here sets it back. Repeating it for
// the same id leaves the 1 in place and goes through StampedSet again.
void GameSavedDataManager::setUpgradeUnlockStatue(UpgradeID id) {
    StampedSet(data().upgradeUnlockData.upgradeUnlocked[id], 1, kUnlocks);
}
int GameSavedDataManager::getUpgradeUnlockStatue(UpgradeID id) {
    return data().upgradeUnlockData.upgradeUnlocked[id];
}
