/*
 * Runs the lifetime of saved boosters: the constructor fixes start and end, ProcessSaved picks the
 * saved records to check, and Process marks a record completed and, for a plain Booster, takes it
 * out of the save. The type table at the end ties saved type names to classes.
 */
#include "core/Booster.h"

#include <memory>
#include <algorithm>
#include <vector>

#include "core/AnimalYieldBooster.h"
#include "core/CropBooster.h"
#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/XpBooster.h"
#include "engine/Debug.h"
#include "engine/json/Json.h"

Booster::Booster(int hours) {
    // One clock reading serves both times: started at 10:00 with 3 hours, the booster ends at
    // 13:00.
    startTime = TimeDifferenceManager::UtcNow();
    endTime = startTime.AddHours(hours);
}

void Booster::Process() {
    // The end itself counts, so 13:00 exactly is completed. The flag is worked out anew on each
    // call.
    isCompleted = TimeDifferenceManager::UtcNow() >= endTime;
    // The exact type matters: a derived kind stops here and leaves its cleanup to its own
    // override.
    if (!isCompleted || typeid(*this) != typeid(Booster)) return;
    // Only this entry: other untyped entries may not have ended yet.
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    auto& list = save->data().userSavedData.customizations.boosters;
    const auto before = list.size();
    // Compares addresses, not values. This drops the list's share of the object, so the caller
    // must hold its own, as ProcessSaved does.
    std::erase_if(list, [this](const std::shared_ptr<Booster>& b) { return b.get() == this; });
    if (list.size() == before) return;
    engine::Debug::Log("Booster: a saved booster of no known kind has ended; dropped");
    save->savePrefData(SaveDataTypes::userData);
}

void Booster::TimeFields(engine::JsonFields& f) {
    f("startTime", startTime)("endTime", endTime)("isCompleted", isCompleted);
}

void Booster::Fields(engine::JsonFields& f) {
    TimeFields(f);
    // Reading asks for the member in any case; writing includes it only if a value was read, even
    // 0, so other entries do not gain one.
    if (f.reading() || savedMultiplier_) f("multiplier", savedMultiplier_);
}

void Booster::ProcessSaved() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    // Chosen first, processed after: processing drops records from the list being walked.
    std::vector<std::shared_ptr<Booster>> untyped, newest;
    for (const std::shared_ptr<Booster>& b : save->data().userSavedData.customizations.boosters) {
        if (!b) continue;
        if (typeid(*b) == typeid(Booster)) {
            untyped.push_back(b);
            continue;
        }
        // For a list of crop, experience, crop, the second crop takes the first one's slot,
        // leaving two records to process.
        auto same = std::find_if(newest.begin(), newest.end(), [&](const auto& n) { return typeid(*n) == typeid(*b); });
        if (same != newest.end())
            *same = b;  // later in the list is newer
        else
            newest.push_back(b);
    }
    for (const std::shared_ptr<Booster>& b : untyped) b->Process();
    for (const std::shared_ptr<Booster>& b : newest) b->Process();
}

const engine::JsonTypeTable<Booster>& JsonTypes(Booster*) {
    static const auto table = engine::JsonTypeTable<Booster>()
                                  .Add<Booster>("Booster")
                                  .Add<CropBooster>("CropBooster")
                                  .Add<XpBooster>("XpBooster")
                                  .Add<AnimalYieldBooster>("AnimalYieldBooster")
                                  .ReadUntaggedAs("Booster");
    return table;
}
