/*
 * Passes progress queries and writes on to function slots that are filled from outside. Queries go
 * through AskOr, which answers a fallback when the slot is empty, and writes through Tell, which
 * drops them; both report the empty slot through SayMissingOnce.
 */
#include "core/SaveManagerLinks.h"

#include <set>
#include <string>

#include "engine/Debug.h"

namespace {

// The set lasts as long as the process and Reset leaves it alone, so a slot reported once stays
// quiet even after the slots are emptied again.
void SayMissingOnce(const char* what) {
    static std::set<std::string> said;
    if (said.insert(what).second)
        engine::Debug::LogWarningf("Saved progress: {} has no save manager yet; its default is used", what);
}

// R is deduced from the fallback, so a slot's answer is converted to the fallback's type.
template <class R, class F, class... A>
R AskOr(const F& f, const char* what, R fallback, A... args) {
    if (!f) {
        SayMissingOnce(what);
        return fallback;
    }
    return f(args...);
}

template <class F, class... A>
void Tell(const F& f, const char* what, A... args) {
    if (!f) {
        SayMissingOnce(what);
        return;
    }
    f(args...);
}

}  // namespace

int SaveManagerLinks::AreaUnlockStatus(mapArea area) {
    return AskOr(GetAreaUnlockStatus, "GetAreaUnlockStatus", 0, area);
}
int SaveManagerLinks::UpgradeUnlockStatus(UpgradeID id) {
    return AskOr(getUpgradeUnlockStatue, "getUpgradeUnlockStatue", 0, id);
}
void SaveManagerLinks::SetUpgradeUnlocked(UpgradeID id) {
    Tell(setUpgradeUnlockStatue, "setUpgradeUnlockStatue", id);
}
int SaveManagerLinks::Level() {
    return AskOr(level, "level", 0);
}
int SaveManagerLinks::PlayedTutorialSteps() {
    return AskOr(TutorialsPlayedCount, "TutorialsPlayedCount", 0);
}
int SaveManagerLinks::TutorialCompleted() {
    return AskOr(tutorialCompleted, "tutorialCompleted", 0);
}
// One slot serves all three stats, so its label names the three fields together and the warning
// appears once for them all, not once per stat.
int SaveManagerLinks::OldUpgradeLevel(PlayerStat stat) {
    return AskOr(oldUpgradeLevel, "speedUp/capacityUp/herdingUp", 0, stat);
}
void SaveManagerLinks::AddOldUpgradeLevel(PlayerStat stat, int amount) {
    Tell(addOldUpgradeLevel, "speedUp/capacityUp/herdingUp setters", stat, amount);
}
void SaveManagerLinks::AddFirstCharacterUpgradeLevel(PlayerStat stat, int amount) {
    Tell(addFirstCharacterUpgradeLevel, "SetPlayer*UpgradeStatus", stat, amount);
}

// A slot added to the struct must be emptied here too, or it would keep calling into the previous
// owner.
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
