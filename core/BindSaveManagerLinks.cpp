/*
 * Fills the function slots of SaveManagerLinks with lambdas that forward to the save manager.
 * Reads go through Ask, which returns a fallback when there is no manager, and writes go through
 * Tell, which then drops them silently. No lambda holds the manager, so binding may happen before
 * it exists, and binding again just assigns the slots anew.
 */
#include "core/BindSaveManagerLinks.h"

#include "core/GameSavedDataManager.h"
#include "core/PlayerNames.h"
#include "core/SaveManagerLinks.h"

namespace {

using Stat = SaveManagerLinks::PlayerStat;

// R is deduced from the fallback alone, so the 0 passed below makes each answer an int. A caller
// cannot tell a missing manager from a real 0.
template <class R, class F>
R Ask(R fallback, F f) {
    GameSavedDataManager* m = GameSavedDataManager::Get();
    return m ? f(*m) : fallback;
}

template <class F>
void Tell(F f) {
    if (GameSavedDataManager* m = GameSavedDataManager::Get()) f(*m);
}

}  // namespace

void BindSaveManagerLinks() {
    SaveManagerLinks::GetAreaUnlockStatus = [](mapArea a) {
        return Ask(0, [a](GameSavedDataManager& m) { return m.GetAreaUnlockStatus(a); });
    };
    SaveManagerLinks::getUpgradeUnlockStatue = [](UpgradeID id) {
        return Ask(0, [id](GameSavedDataManager& m) { return m.getUpgradeUnlockStatue(id); });
    };
    SaveManagerLinks::setUpgradeUnlockStatue = [](UpgradeID id) {
        Tell([id](GameSavedDataManager& m) { m.setUpgradeUnlockStatue(id); });
    };
    SaveManagerLinks::level = [] { return Ask(0, [](GameSavedDataManager& m) { return m.level(); }); };
    SaveManagerLinks::TutorialsPlayedCount = [] {
        return Ask(0, [](GameSavedDataManager& m) { return m.TutorialsPlayedCount(); });
    };
    SaveManagerLinks::tutorialCompleted = [] {
        return Ask(0, [](GameSavedDataManager& m) { return m.tutorialCompleted(); });
    };
    // A stat that is neither speed nor stacking counts as herding, here and in the two setters
    // below; a new stat would land there unless all three get a branch for it.
    SaveManagerLinks::oldUpgradeLevel = [](Stat s) {
        return Ask(0, [s](GameSavedDataManager& m) {
            return s == Stat::speed ? m.speedUp() : s == Stat::stacking ? m.capacityUp() : m.herdingUp();
        });
    };
    SaveManagerLinks::addOldUpgradeLevel = [](Stat s, int n) {
        Tell([s, n](GameSavedDataManager& m) {
            if (s == Stat::speed)
                m.set_speedUp(n);
            else if (s == Stat::stacking)
                m.set_capacityUp(n);
            else
                m.set_herdingUp(n);
        });
    };
    // Unlike the slot above, these writes are keyed by player and go to hadi whichever character
    // is in play.
    SaveManagerLinks::addFirstCharacterUpgradeLevel = [](Stat s, int n) {
        Tell([s, n](GameSavedDataManager& m) {
            if (s == Stat::speed)
                m.SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, n);
            else if (s == Stat::stacking)
                m.SetPlayerStackingUpgradeStatus(PlayerNames::hadi, n);
            else
                m.SetPlayerHerdingUpgradeStatus(PlayerNames::hadi, n);
        });
    };
}
