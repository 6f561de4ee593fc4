// Counters, timers and store-special accessors.
#include "core/GameSavedDataManager.h"

namespace {
// Record kinds handed to PlainSet and StampedSet, which need to be told which record a field
// belongs to. MemorySet is called without one.
constexpr SaveDataTypes kCounters = SaveDataTypes::countersData;
constexpr SaveDataTypes kSpecials = SaveDataTypes::storeSpecialData;
}  // namespace

using SavedText = GameSavedDataManager::SavedText;

int GameSavedDataManager::DailyReward() const {
    return counters().DailyReward;
}

// The argument is an amount to add, not the new value. With calls of 1 the counter goes 0, 1, 2 up
// to 6, and the call after that returns it to 0.
void GameSavedDataManager::set_DailyReward(int value) {
    GameCountersData& c = counters();
    // The test looks at the value before the addition, so a counter of 5 still moves on to 6. Only
    // a counter already past 5 falls through to the restart below.
    if (c.DailyReward <= 5) {
        MemorySet(c.DailyReward, c.DailyReward + value);
        return;
    }
    // The claim after the last day restarts the week and earns a puzzle piece, at most four.
    MemorySet(c.DailyReward, 0);
    // With a value of 1, a count of 3 becomes 4, and at 4 further restarts leave it there. The day
    // counter has been reset either way.
    if (c.puzzleCount <= 3) MemorySet(c.puzzleCount, c.puzzleCount + value);
}

int GameSavedDataManager::puzzleCount() const {
    return counters().puzzleCount;
}
int GameSavedDataManager::freeRewardRVIndex() const {
    return counters().freeRewardRVIndex;
}
// Adds to the stored index, so passing 0 changes nothing; going back to the start takes the
// negative of the current index.
void GameSavedDataManager::set_freeRewardRVIndex(int value) {
    MemorySet(counters().freeRewardRVIndex, counters().freeRewardRVIndex + value);
}
SavedText GameSavedDataManager::DailyDay() const {
    return counters().DailyDay;
}
// Replaces the text instead of adding to it, as the other text setters here do. A counters record
// created by loadData_Func starts with "0" in this field.
void GameSavedDataManager::set_DailyDay(SavedText value) {
    MemorySet(counters().DailyDay, std::move(value));
}
SavedText GameSavedDataManager::freeRewardTimer() const {
    return counters().freeRewardTimer;
}
void GameSavedDataManager::set_freeRewardTimer(SavedText value) {
    MemorySet(counters().freeRewardTimer, std::move(value));
}
SavedText GameSavedDataManager::ChickenBarn1() const {
    return counters().chickenBarn1;
}
void GameSavedDataManager::set_ChickenBarn1(SavedText value) {
    MemorySet(counters().chickenBarn1, std::move(value));
}
SavedText GameSavedDataManager::ChickenBarn2() const {
    return counters().chickenBarn2;
}
void GameSavedDataManager::set_ChickenBarn2(SavedText value) {
    MemorySet(counters().chickenBarn2, std::move(value));
}
SavedText GameSavedDataManager::ChickenBarn3() const {
    return counters().chickenBarn3;
}
void GameSavedDataManager::set_ChickenBarn3(SavedText value) {
    MemorySet(counters().chickenBarn3, std::move(value));
}
SavedText GameSavedDataManager::OstrichBarn1() const {
    return counters().ostrichBarn1;
}
void GameSavedDataManager::set_OstrichBarn1(SavedText value) {
    MemorySet(counters().ostrichBarn1, std::move(value));
}
SavedText GameSavedDataManager::OstrichBarn2() const {
    return counters().ostrichBarn2;
}
void GameSavedDataManager::set_OstrichBarn2(SavedText value) {
    MemorySet(counters().ostrichBarn2, std::move(value));
}
SavedText GameSavedDataManager::OstrichBarn3() const {
    return counters().ostrichBarn3;
}
void GameSavedDataManager::set_OstrichBarn3(SavedText value) {
    MemorySet(counters().ostrichBarn3, std::move(value));
}
// Stored in the counters record as freeSpinTimer, so look for that member when following the saved
// data.
SavedText GameSavedDataManager::spinRewardTimer() const {
    return counters().freeSpinTimer;
}
void GameSavedDataManager::set_spinRewardTimer(SavedText value) {
    MemorySet(counters().freeSpinTimer, std::move(value));
}
int GameSavedDataManager::spinRewardClaimed() const {
    return counters().spinRewarded;
}
// Overwrites the stored value, unlike set_PremiumSpins below, which adds to it.
void GameSavedDataManager::set_spinRewardClaimed(int value) {
    MemorySet(counters().spinRewarded, value);
}
int GameSavedDataManager::PremiumSpins() const {
    return counters().premiumSpins;
}
// The argument is a change: with 3 spins stored, passing 2 gives 5 and passing -1 gives 2. No
// lower limit is applied here, so a caller that spends spins must check the balance first.
void GameSavedDataManager::set_PremiumSpins(int value) {
    PlainSet(counters().premiumSpins, counters().premiumSpins + value, kCounters);
}
// Despite the similar names, this text and dailySpecialGems live in the counters record, while
// dailySpecialTimer below belongs to the store-special record. The two records are saved and
// merged separately, each by its own SaveTime.
SavedText GameSavedDataManager::dailySpecialCoins() const {
    return counters().dailySpecialCoins;
}
void GameSavedDataManager::set_dailySpecialCoins(SavedText value) {
    MemorySet(counters().dailySpecialCoins, std::move(value));
}
SavedText GameSavedDataManager::dailySpecialGems() const {
    return counters().dailySpecialGems;
}
void GameSavedDataManager::set_dailySpecialGems(SavedText value) {
    MemorySet(counters().dailySpecialGems, std::move(value));
}

SavedText GameSavedDataManager::dailySpecialTimer() const {
    return specials().dailySpecialTimer;
}
// Uses StampedSet with the store-special kind, as the two claim setters do, whereas the index
// setters use MemorySet.
void GameSavedDataManager::set_dailySpecialTimer(SavedText value) {
    StampedSet(specials().dailySpecialTimer, std::move(value), kSpecials);
}
int GameSavedDataManager::dailyCoinIndex() const {
    return specials().dailyCoinIndex;
}
// An index is replaced outright. The value is not checked for range here, and -1 is what
// loadData_Func sets when no record exists.
void GameSavedDataManager::set_dailyCoinIndex(int value) {
    MemorySet(specials().dailyCoinIndex, value);
}
int GameSavedDataManager::dailyUpgradeIndex() const {
    return specials().dailyUpgradeIndex;
}
void GameSavedDataManager::set_dailyUpgradeIndex(int value) {
    MemorySet(specials().dailyUpgradeIndex, value);
}
int GameSavedDataManager::dailyGemIndex() const {
    return specials().dailyGemIndex;
}
void GameSavedDataManager::set_dailyGemIndex(int value) {
    MemorySet(specials().dailyGemIndex, value);
}
int GameSavedDataManager::dailyCoinclaim() const {
    return specials().dailyCoinclaim;
}
// Replaces the claim value rather than counting up, so a caller that counts claims passes the new
// total.
void GameSavedDataManager::set_dailyCoinclaim(int value) {
    StampedSet(specials().dailyCoinclaim, value, kSpecials);
}
int GameSavedDataManager::dailyUpgradeclaim() const {
    return specials().dailyUpgradeclaim;
}
void GameSavedDataManager::set_dailyUpgradeclaim(int value) {
    StampedSet(specials().dailyUpgradeclaim, value, kSpecials);
}
