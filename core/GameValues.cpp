/*
 * Turns the saved unlock flags into small counts and an animal rank, with nothing cached between
 * calls. Each counter passes a fixed list of upgrade or area ids to one of two Unlocked overloads,
 * which asks the save manager about them one by one. Some counters add 1 to the result, so they
 * can't fall below 1 even when no save manager exists; the herder, seller and farmer counters
 * start from 0.
 */
#include "core/GameValues.h"

#include <initializer_list>

#include "core/GameSavedDataManager.h"

namespace {

// Fetched again for each query and may be null, so callers test the result before using it.
GameSavedDataManager* Saves() {
    return GameSavedDataManager::Get("GameValues");
}

// Only a status of exactly 1 counts; other values add nothing. An id listed twice would be counted
// twice, so the lists must stay free of repeats.
int Unlocked(std::initializer_list<UpgradeID> ids) {
    GameSavedDataManager* saves = Saves();
    int n = 0;
    if (saves)
        for (UpgradeID id : ids) n += saves->getUpgradeUnlockStatue(id) == 1 ? 1 : 0;
    return n;
}

// The same count for areas. The element type of the braced list picks the overload, so one list
// can't mix upgrades and areas.
int Unlocked(std::initializer_list<mapArea> areas) {
    GameSavedDataManager* saves = Saves();
    int n = 0;
    if (saves)
        for (mapArea a : areas) n += saves->GetAreaUnlockStatus(a) == 1 ? 1 : 0;
    return n;
}

}  // namespace

// No base of 1 here: with goatHelper and cowHerderHelper bought the result is 2, with nothing
// bought 0.
int GameValues::herderUnlocked() const {
    return Unlocked({UpgradeID::herdingHelper, UpgradeID::goatHelper, UpgradeID::cowHerderHelper,
                     UpgradeID::DhCamelHerderHelper, UpgradeID::sheepHerderHelper,
                     UpgradeID::chickenEggHelper, UpgradeID::ostrichEggHelper});
}
int GameValues::sellerUnlocked() const {
    return Unlocked({UpgradeID::saleHelper, UpgradeID::saleHelper2});
}
int GameValues::farmerUnlocked() const {
    return Unlocked({UpgradeID::cropHelper, UpgradeID::cropHelper2, UpgradeID::cropHelper3});
}
// The added 1 stands for a place that needs no upgrade: milker1 and milker3 bought give 1 + 2 = 3.
int GameValues::milkerUnlocked() const {
    return 1 + Unlocked({UpgradeID::milker1, UpgradeID::milker2, UpgradeID::milker3});
}
int GameValues::shearerUnlocked() const {
    return 1 + Unlocked({UpgradeID::SheeingHelper1, UpgradeID::SheeingHelper2, UpgradeID::SheeingHelper3});
}
// The dhCamelArea ids are counted here and again in camelDHAreaUnlocked. With shCamelArea1 and
// dhCamelArea1 open, this returns 3 and the other returns 2, so adding the two would count
// dhCamelArea1 twice.
int GameValues::camelAreaUnlocked() const {
    return 1 + Unlocked({mapArea::shCamelArea1, mapArea::shCamelArea2, mapArea::shCamelArea3,
                         mapArea::shCamelArea4, mapArea::shCamelArea5, mapArea::dhCamelArea1,
                         mapArea::dhCamelArea2, mapArea::dhCamelArea3});
}
int GameValues::camelDHAreaUnlocked() const {
    return 1 + Unlocked({mapArea::dhCamelArea1, mapArea::dhCamelArea2, mapArea::dhCamelArea3});
}
int GameValues::cowAreaUnlocked() const {
    return 1 + Unlocked({mapArea::cowArea1, mapArea::cowArea2, mapArea::cowArea3});
}
int GameValues::goatAreaUnlocked() const {
    return 1 + Unlocked({mapArea::goatsArea1, mapArea::goatsArea2, mapArea::goatsArea3});
}
int GameValues::sheepAreaUnlocked() const {
    return 1 + Unlocked({mapArea::sheepArea1, mapArea::sheepArea2, mapArea::sheepArea3, mapArea::sheepArea4});
}
int GameValues::chickenAreaUnlocked() const {
    return 1 + Unlocked({mapArea::chickenArea1, mapArea::chickenArea2, mapArea::chickenArea3,
                         mapArea::chickenArea4});
}
int GameValues::ostrichAreaUnlocked() const {
    return 1 + Unlocked({mapArea::ostrichArea1, mapArea::ostrichArea2, mapArea::ostrichArea3,
                         mapArea::ostrichArea4});
}
int GameValues::wheatCropUnlocked() const {
    return 1 + Unlocked({mapArea::wheatArea1, mapArea::wheatArea2});
}
int GameValues::cornCropUnlocked() const {
    return 1 + Unlocked({mapArea::cornArea1, mapArea::cornArea2, mapArea::cornArea3});
}
int GameValues::cabbageCropUnlocked() const {
    return 1 + Unlocked({mapArea::cabbageArea1, mapArea::cabbageArea2});
}

// The tests run from the highest rank down and the first hit wins, so gaps below don't matter:
// ostrichArea1 and chickenArea1 open give 5 even with the cow area closed.
int GameValues::GetAreaTypeUnlockStatus() const {
    GameSavedDataManager* saves = Saves();
    // The null test sits inside the lambda, so without a save manager each test fails and the
    // result is 0.
    auto on = [saves](mapArea a) { return saves && saves->GetAreaUnlockStatus(a) == 1; };
    if (on(mapArea::ostrichArea1)) return 5;
    if (on(mapArea::cowArea1)) return 4;
    if (on(mapArea::sheepArea1)) return 3;
    if (on(mapArea::goatsArea1)) return 2;
    if (on(mapArea::chickenArea1)) return 1;
    return 0;
}
