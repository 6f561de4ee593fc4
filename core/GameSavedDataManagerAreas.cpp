// Map area, animal, feed-area, crop-entry, customisation and booster accessors.
#include <algorithm>
#include <typeinfo>

#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"

namespace {
// Reads and changes the parts of the saved records that are looked up by key or sit inside the
// user record: areas, animals, feed areas, crop entries, customisation and boosters. The keyed
// accessors go through a private finder that returns a reference into the record and adds a
// default entry when the key is new, so even a read can grow a record in memory. Setters then
// change the entry through one of the write forms, which decide whether the change is stamped and
// written at once or waits in memory for a flusher. Customisation and booster changes share the
// user record and are written without a new stamp.
constexpr SaveDataTypes kUser = SaveDataTypes::userData;
}  // namespace

// The index operator creates the entry for an area not seen before, which is why the two area
// getters cannot be const.
AreaData& GameSavedDataManager::Area(mapArea area) {
    return data().areaUnlockData.areaUnlocked[area];
}

void GameSavedDataManager::setAreaUnlockStatue(mapArea area) {
    // The whole entry is replaced, so unlocking also clears the coins paid: an area at {0, 150}
    // becomes {1, 0}.
    StampedSet(Area(area), AreaData{1, 0}, SaveDataTypes::areaUnlockData);
}
int GameSavedDataManager::GetAreaUnlockStatus(mapArea area) {
    return Area(area).lockStatus;
}
int GameSavedDataManager::GetAreaPricePaidStatus(mapArea area) {
    return Area(area).pricepaid;
}

void GameSavedDataManager::setAreaPricePaidStatus(mapArea area, int amountPaid) {
    Area(area).pricepaid = amountPaid;
    // The stamp has to come before the save, so that the written and sent copies carry the new
    // time; the sign-in merge picks the newer copy by it.
    data().areaUnlockData.SaveTime = TimeDifferenceManager::UtcNow();
    saveCloudData(SaveDataTypes::areaUnlockData);
}

// Index and type together form the key, so index 2 of two different types gives two entries. Use
// the returned reference at once, because a later lookup may append to the same list.
AnimalData& GameSavedDataManager::Animal(int index, AnimalType type) {
    auto& list = data().animalSavedData.animalsDataList;
    auto it = std::find_if(list.begin(), list.end(), [&](const AnimalData& a) {
        return a.animalIndex == index && a.animalType == type;
    });
    if (it != list.end()) return *it;
    // Unseen animals count as fed.
    return list.emplace_back(AnimalData{type, index, 1});
}

void GameSavedDataManager::setAnimalState(int index, int fed, AnimalType type, bool savePref) {
    if (savePref) {
        StampedSet(Animal(index, type).animalFed, fed, SaveDataTypes::animalData);
    } else {
        // SaveTime stays as it was here; a caller changing many animals can pass false for each
        // and write the record once at the end.
        MemorySet(Animal(index, type).animalFed, fed);
    }
}
int GameSavedDataManager::getAnimalState(int index, AnimalType type) {
    return Animal(index, type).animalFed;
}

// Finds the entry by its area index alone; a new area starts with a feed count of 0.
FeedAreaData& GameSavedDataManager::Feed(int areaIndex) {
    auto& list = data().feedSavedData.feedAreaDataList;
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const FeedAreaData& f) { return f.areaIndex == areaIndex; });
    if (it != list.end()) return *it;
    return list.emplace_back(FeedAreaData{areaIndex, 0});
}

void GameSavedDataManager::setfeedArea(int areaIndex, int feedCount, bool savePref) {
    if (savePref) {
        StampedSet(Feed(areaIndex).feedCount, feedCount, SaveDataTypes::feedArea);
    } else {
        MemorySet(Feed(areaIndex).feedCount, feedCount);
    }
}
int GameSavedDataManager::getFeedArea(int areaIndex) {
    return Feed(areaIndex).feedCount;
}

// An entry is identified by crop index and group index together, so the same crop index can occur
// once in each group.
cropData& GameSavedDataManager::Crop(int cropIndex, int groupIndex) {
    auto& list = data().cropsSavedData.cropDataList;
    auto it = std::find_if(list.begin(), list.end(), [&](const cropData& c) {
        return c.cropIndex == cropIndex && c.cropGroupIndex == groupIndex;
    });
    if (it != list.end()) return *it;
    cropData fresh;
    fresh.cropIndex = cropIndex;
    fresh.cropGroupIndex = groupIndex;
    // A new entry gets a timer that is present but empty, which differs from the null a caller can
    // store through setCropdata.
    fresh.cropTimer = std::string();
    return list.emplace_back(std::move(fresh));
}

void GameSavedDataManager::setCropdata(int cropIndex, int groupIndex, int stage, int stackCount,
                                       SavedText timer) {
    // Stage and timer are set first because the last step stamps and writes the record, so a
    // single write carries all three values. The stage number is cast without a range check, so
    // callers must pass a valid CropStages value.
    cropData& c = Crop(cropIndex, groupIndex);
    c.cropStage = static_cast<CropStages>(stage);
    c.cropTimer = std::move(timer);
    StampedSet(c.cropStackAmount, stackCount, SaveDataTypes::cropData);
}

cropData GameSavedDataManager::getCropData(int cropIndex, int groupIndex) {
    engine::Debug::Log("Get Crop Data");
    // Returned by value: changing the result does not touch the record, and setCropdata is the way
    // to store a change. The lookup itself may still add a fresh entry.
    return Crop(cropIndex, groupIndex);
}

// Customisation: the part is always present (a missing one reads as a fresh part), so the
// getters answer 0 for a record that came without one.

int GameSavedDataManager::HadiSkin() const {
    return custom().hadiSkinIndex;
}
void GameSavedDataManager::set_HadiSkin(int value) {
    // PlainSet leaves SaveTime alone, as in the other customisation setters below, so this change
    // does not make the device copy count as newer in the sign-in merge.
    PlainSet(custom().hadiSkinIndex, value, kUser);
}

int GameSavedDataManager::HindSkin() const {
    return custom().hindSkinIndex;
}
void GameSavedDataManager::set_HindSkin(int value) {
    PlainSet(custom().hindSkinIndex, value, kUser);
}

int GameSavedDataManager::AmirSkin() const {
    return custom().AmirSkinIndex;
}
void GameSavedDataManager::set_AmirSkin(int value) {
    PlainSet(custom().AmirSkinIndex, value, kUser);
}

int GameSavedDataManager::CamelSkin() const {
    return custom().camelSkinIndex;
}
void GameSavedDataManager::set_CamelSkin(int value) {
    PlainSet(custom().camelSkinIndex, value, kUser);
}

int GameSavedDataManager::GoatSkin() const {
    return custom().GoatSkinIndex;
}
void GameSavedDataManager::set_GoatSkin(int value) {
    PlainSet(custom().GoatSkinIndex, value, kUser);
}

int GameSavedDataManager::ChickenSkin() const {
    return custom().ChickenSkinIndex;
}
void GameSavedDataManager::set_ChickenSkin(int value) {
    PlainSet(custom().ChickenSkinIndex, value, kUser);
}

int GameSavedDataManager::CowSkin() const {
    return custom().cowSkinIndex;
}
void GameSavedDataManager::set_CowSkin(int value) {
    PlainSet(custom().cowSkinIndex, value, kUser);
}

int GameSavedDataManager::dhCamelSkin() const {
    return custom().DhCamelSkinIndex;
}
void GameSavedDataManager::set_dhCamelSkin(int value) {
    PlainSet(custom().DhCamelSkinIndex, value, kUser);
}

int GameSavedDataManager::ostrichSkin() const {
    return custom().OstrichSkin;
}
void GameSavedDataManager::set_ostrichSkin(int value) {
    PlainSet(custom().OstrichSkin, value, kUser);
}

int GameSavedDataManager::CamelAccessory() const {
    return custom().camelAccessoryIndex;
}
void GameSavedDataManager::set_CamelAccessory(int value) {
    PlainSet(custom().camelAccessoryIndex, value, kUser);
}

int GameSavedDataManager::ProfileFrame() const {
    return custom().profileFrameIndex;
}
void GameSavedDataManager::set_ProfileFrame(int value) {
    PlainSet(custom().profileFrameIndex, value, kUser);
}

int GameSavedDataManager::BarnBuildingSkin() const {
    return custom().barnBuildingSkinIndex;
}
void GameSavedDataManager::set_BarnBuildingSkin(int value) {
    PlainSet(custom().barnBuildingSkinIndex, value, kUser);
}

float GameSavedDataManager::CropMultiplier() const {
    return custom().cropMultiplier;
}
void GameSavedDataManager::set_CropMultiplier(float value) {
    // Logged before the assignment, while the field still holds the old value.
    engine::Debug::Logf("CropMulitpler : {} {}", custom().cropMultiplier, value);
    PlainSet(custom().cropMultiplier, value, kUser);
}
float GameSavedDataManager::AnimalYieldMultiplier() const {
    return custom().animalYieldMultiplier;
}
void GameSavedDataManager::set_AnimalYieldMultiplier(float value) {
    PlainSet(custom().animalYieldMultiplier, value, kUser);
}
float GameSavedDataManager::XpMultiplier() const {
    return custom().xpMulitplier;
}
void GameSavedDataManager::set_XpMultiplier(float value) {
    PlainSet(custom().xpMulitplier, value, kUser);
}

namespace {
// Compares the exact runtime class, so a booster of a derived class is a different kind. Null
// entries are dropped as well, and that test must come first because typeid of a dereferenced null
// pointer throws. The object behind kind must stay alive for the whole pass, even when its own
// list entry is erased.
void DropKind(std::vector<std::shared_ptr<Booster>>& list, const Booster& kind) {
    std::erase_if(list, [&](const std::shared_ptr<Booster>& b) { return !b || typeid(*b) == typeid(kind); });
}
}  // namespace

void GameSavedDataManager::AddBooster(std::shared_ptr<Booster> booster) {
    if (!booster) {
        engine::Debug::LogWarning("AddBooster: no booster given; nothing added");
        return;
    }
    auto& list = custom().boosters;
    // The search compares pointers, not contents. With A1 and A2 of one class and B1 of another,
    // adding A1 again turns [A1, A2, B1] into [B1, A1], while adding a new A3 gives [A1, A2, B1,
    // A3]. The local pointer keeps the booster alive while its list entry is dropped.
    if (std::find(list.begin(), list.end(), booster) != list.end()) DropKind(list, *booster);
    list.push_back(std::move(booster));
    savePrefData(kUser);
}

// Matches by class, so the given object need not be in the list itself. Without save, the removal
// reaches the device with the next write of the user record.
void GameSavedDataManager::RemoveBooster(const Booster& booster, bool save) {
    DropKind(custom().boosters, booster);
    if (save) savePrefData(kUser);
}
