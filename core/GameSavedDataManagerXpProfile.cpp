// Experience, profile and user-record accessors, and the device-only local record.
#include <algorithm>
#include <cmath>
#include <limits>

#include "core/GameSavedDataManager.h"

namespace {
constexpr SaveDataTypes kUser = SaveDataTypes::userData;
}

int GameSavedDataManager::xp() const {
    return user().xp;
}

// value is a gain, which may be negative, and not a new total. The sum is put in the record before
// the leaderboard call, which reads it back from there and so passes on the whole total, not the
// gain.
void GameSavedDataManager::set_xp(int value) {
    // Without a booster (multiplier 0) the plain gain; with one, only whole multiples count, so
    // 1.5 gives the plain gain. Worked in double so that no saved multiplier can overflow.
    const float multiplier = XpMultiplier();
    // A multiplier that is infinite or not a number counts as no booster. Without this test it
    // could spread into the total, and turning a NaN into an int is undefined.
    const bool boosted = std::isfinite(multiplier) && multiplier != 0.0f;
    // trunc drops the fraction before multiplying: a gain of 10 with 2.9 gives 10 * 2 = 20, not
    // 29.
    const double gain = boosted ? value * std::trunc(static_cast<double>(multiplier)) : value;
    const double total = static_cast<double>(user().xp) + gain;
    // The clamp must come before the cast, since casting a double outside the int range is
    // undefined. A double holds each 32-bit int exactly, so the limits are exact: 2147483600 plus
    // 100 is held at 2147483647.
    user().xp = static_cast<int>(std::clamp(total, static_cast<double>(std::numeric_limits<int>::min()),
                                            static_cast<double>(std::numeric_limits<int>::max())));
    UpdateLeaderboard(user().xp);
    StampedSave(kUser);
    RefreshHud();
}

// Replaces the total, so 0 clears it, whereas set_xp(0) leaves it as it is. It applies no
// multiplier and does not itself call UpdateLeaderboard or RefreshHud.
void GameSavedDataManager::set_resetXP(int value) {
    StampedSet(user().xp, value, kUser);
}
int GameSavedDataManager::level() const {
    return user().level;
}
// Adds to the level, so 1 takes level 7 to 8; xp is neither checked nor changed here.
void GameSavedDataManager::set_level(int value) {
    StampedSet(user().level, user().level + value, kUser);
}
engine::DateTime GameSavedDataManager::UserDataSaveTime() const {
    return user().SaveTime;
}

int GameSavedDataManager::DailyMissionCount() const {
    return user().dailyMissionsCount;
}
void GameSavedDataManager::set_DailyMissionCount(int value) {
    StampedSet(user().dailyMissionsCount, value, kUser);
}
int GameSavedDataManager::TasksCount() const {
    return user().tasksCount;
}
void GameSavedDataManager::set_TasksCount(int value) {
    StampedSet(user().tasksCount, value, kUser);
}
int GameSavedDataManager::LeaderboardVersion() const {
    return user().leaderboardVersion;
}
void GameSavedDataManager::set_LeaderboardVersion(int value) {
    PlainSet(user().leaderboardVersion, value, kUser);
}

int GameSavedDataManager::seasonPassXp() const {
    return user().seasonPassXp;
}
void GameSavedDataManager::set_seasonPassXp(int value) {
    PlainSet(user().seasonPassXp, user().seasonPassXp + value, kUser);
}

void GameSavedDataManager::SetSeasonPassSavedData(const std::string& key, const std::string& data) {
    PlainSet(user().savedDataSeasonPass[key], data, kUser);
}

// A missing key gives nullopt, which differs from a key whose saved text is empty. find also
// leaves the map as it was, where the subscript used by the setter would add the key.
GameSavedDataManager::SavedText GameSavedDataManager::GetSeasonPassSavedData(const std::string& key) const {
    const auto& saved = user().savedDataSeasonPass;
    const auto it = saved.find(key);
    if (it == saved.end()) return std::nullopt;
    return it->second;
}

GameSavedDataManager::SavedText GameSavedDataManager::SeasonPassData() const {
    return user().seasonPassContent;
}
void GameSavedDataManager::set_SeasonPassData(SavedText value) {
    PlainSet(user().seasonPassContent, std::move(value), kUser);
}
GameSavedDataManager::SavedText GameSavedDataManager::SeasonPassClaimedData() const {
    return user().seasonPassClaimedData;
}
void GameSavedDataManager::set_SeasonPassClaimedData(SavedText value) {
    PlainSet(user().seasonPassClaimedData, std::move(value), kUser);
}

GameSavedDataManager::SavedText GameSavedDataManager::playerName() const {
    return user().playerName;
}

// The name is moved into the record before saveName, which is then given the record's copy, since
// value should not be read after the move. An absent name is passed on as an empty string, while
// the record keeps it as absent.
void GameSavedDataManager::set_playerName(SavedText value) {
    MemorySet(user().playerName, std::move(value));
    saveName(user().playerName.value_or(""));
}

GameSavedDataManager::SavedText GameSavedDataManager::FarmName() const {
    return user().farmName;
}
void GameSavedDataManager::set_FarmName(SavedText value) {
    PlainSet(user().farmName, std::move(value), kUser);
}
int GameSavedDataManager::ProfileImagenumber() const {
    return user().ProfileImageNumber;
}
void GameSavedDataManager::set_ProfileImagenumber(int value) {
    PlainSet(user().ProfileImageNumber, value, kUser);
}
GameSavedDataManager::SavedText GameSavedDataManager::LoginDeviceGUID() const {
    return user().loginDeviceGUID;
}
void GameSavedDataManager::set_LoginDeviceGUID(SavedText value) {
    PlainSet(user().loginDeviceGUID, std::move(value), kUser);
}
int GameSavedDataManager::FaceBooklogin() const {
    return user().facebookLogin;
}
void GameSavedDataManager::set_FaceBooklogin(int value) {
    PlainSet(user().facebookLogin, value, kUser);
}
GameSavedDataManager::SavedText GameSavedDataManager::FacebookAuthKey() const {
    return user().facebookAuthKey;
}
void GameSavedDataManager::set_FacebookAuthKey(SavedText value) {
    PlainSet(user().facebookAuthKey, std::move(value), kUser);
}
GameSavedDataManager::SavedText GameSavedDataManager::RewardedTokenData() const {
    return user().rewardedTokenData;
}
void GameSavedDataManager::set_RewardedTokenData(SavedText value) {
    PlainSet(user().rewardedTokenData, std::move(value), kUser);
}
int GameSavedDataManager::locationionContinent() const {
    return user().locationContinent;
}
void GameSavedDataManager::set_locationionContinent(int) {}

int GameSavedDataManager::currentBottleCounter() const {
    return data().localGameData.milkBottleCounter;
}
// Adds to the counter, so the way back to 0 is to pass the current count negated: at 6, pass -6.
// LocalSet takes no record tag, unlike the user-record setters above.
void GameSavedDataManager::set_currentBottleCounter(int value) {
    LocalSet(data().localGameData.milkBottleCounter, data().localGameData.milkBottleCounter + value);
}
int GameSavedDataManager::bottleCounterIndex() const {
    return data().localGameData.milkBottleCounterindex;
}
void GameSavedDataManager::set_bottleCounterIndex(int value) {
    LocalSet(data().localGameData.milkBottleCounterindex,
             data().localGameData.milkBottleCounterindex + value);
}
