#include "core/SaveManagerLinks.h"

#include <set>
#include <string>

#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"

namespace {

void SayMissingOnce(const char* what) {
    static std::set<std::string> said;
    if (said.insert(what).second)
        engine::Debug::LogWarningf("Saved progress: {} has no save manager yet; its default is used", what);
}

GameSavedDataManager* Saves() { return GameSavedDataManager::Get(); }

// A slot set by hand (tests) wins; otherwise the live save manager answers; with neither, the
// default is used and the gap is logged once.
template <class R, class F, class Live, class... A>
R AskOr(const F& f, Live live, const char* what, R fallback, A... args) {
    if (f) return f(args...);
    if (GameSavedDataManager* s = Saves()) return live(*s, args...);
    SayMissingOnce(what);
    return fallback;
}

template <class F, class Live, class... A>
void Tell(const F& f, Live live, const char* what, A... args) {
    if (f) return f(args...);
    if (GameSavedDataManager* s = Saves()) return live(*s, args...);
    SayMissingOnce(what);
}

int OldField(GameSavedDataManager& s, SaveManagerLinks::PlayerStat stat) {
    using Stat = SaveManagerLinks::PlayerStat;
    return stat == Stat::speed ? s.speedUp() : stat == Stat::stacking ? s.capacityUp() : s.herdingUp();
}

}  // namespace

int SaveManagerLinks::AreaUnlockStatus(mapArea area) {
    return AskOr(GetAreaUnlockStatus, [](GameSavedDataManager& s, mapArea a) { return s.GetAreaUnlockStatus(a); },
                 "GetAreaUnlockStatus", 0, area);
}
int SaveManagerLinks::UpgradeUnlockStatus(UpgradeID id) {
    return AskOr(getUpgradeUnlockStatue,
                 [](GameSavedDataManager& s, UpgradeID u) { return s.getUpgradeUnlockStatue(u); },
                 "getUpgradeUnlockStatue", 0, id);
}
void SaveManagerLinks::SetUpgradeUnlocked(UpgradeID id) {
    Tell(setUpgradeUnlockStatue, [](GameSavedDataManager& s, UpgradeID u) { s.setUpgradeUnlockStatue(u); },
         "setUpgradeUnlockStatue", id);
}
int SaveManagerLinks::Level() {
    return AskOr(level, [](GameSavedDataManager& s) { return s.level(); }, "level", 0);
}
int SaveManagerLinks::PlayedTutorialSteps() {
    return AskOr(TutorialsPlayedCount, [](GameSavedDataManager& s) { return s.TutorialsPlayedCount(); },
                 "TutorialsPlayedCount", 0);
}
int SaveManagerLinks::TutorialCompleted() {
    return AskOr(tutorialCompleted, [](GameSavedDataManager& s) { return s.tutorialCompleted(); },
                 "tutorialCompleted", 0);
}
int SaveManagerLinks::OldUpgradeLevel(PlayerStat stat) {
    return AskOr(oldUpgradeLevel, [](GameSavedDataManager& s, PlayerStat st) { return OldField(s, st); },
                 "speedUp/capacityUp/herdingUp", 0, stat);
}
void SaveManagerLinks::AddOldUpgradeLevel(PlayerStat stat, int amount) {
    Tell(addOldUpgradeLevel,
         [](GameSavedDataManager& s, PlayerStat st, int n) {
             if (st == PlayerStat::speed) s.set_speedUp(n);
             else if (st == PlayerStat::stacking) s.set_capacityUp(n);
             else s.set_herdingUp(n);
         },
         "speedUp/capacityUp/herdingUp setters", stat, amount);
}
void SaveManagerLinks::AddFirstCharacterUpgradeLevel(PlayerStat stat, int amount) {
    Tell(addFirstCharacterUpgradeLevel,
         [](GameSavedDataManager& s, PlayerStat st, int n) {
             if (st == PlayerStat::speed) s.SetPlayerSpeedUpgradeStatus(PlayerNames::hadi, n);
             else if (st == PlayerStat::stacking) s.SetPlayerStackingUpgradeStatus(PlayerNames::hadi, n);
             else s.SetPlayerHerdingUpgradeStatus(PlayerNames::hadi, n);
         },
         "SetPlayer*UpgradeStatus", stat, amount);
}

void SaveManagerLinks::Reset() {
    GetAreaUnlockStatus = nullptr;
    getUpgradeUnlockStatue = nullptr;
    setUpgradeUnlockStatue = nullptr;
    level = nullptr;
    TutorialsPlayedCount = nullptr;
    tutorialCompleted = nullptr;
    oldUpgradeLevel = nullptr;
    addOldUpgradeLevel = nullptr;
    addFirstCharacterUpgradeLevel = nullptr;
}
