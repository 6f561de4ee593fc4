/*
 * Keeps a timed multiplier in two places, the save record's multiplier and the saved booster list:
 * construction sets the first, Create adds to the second, and Process undoes both once the base
 * class marks the record completed.
 */
#include "core/AnimalYieldBooster.h"

#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "engine/json/Json.h"

AnimalYieldBooster::AnimalYieldBooster(int duration, float multiplier) : Booster(duration), multiplier(multiplier) {
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->set_AnimalYieldMultiplier(multiplier);
    else
        MissingReference("GameSavedDataManager.AnimalYieldMultiplier");
}

std::shared_ptr<AnimalYieldBooster> AnimalYieldBooster::Create(int duration, float multiplier) {
    auto booster = std::make_shared<AnimalYieldBooster>(duration, multiplier);
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->AddBooster(booster);
    return booster;
}

void AnimalYieldBooster::Process() {
    // Sets isCompleted, which the next line depends on; the base's own list removal is skipped
    // because this object is not a plain Booster.
    Booster::Process();
    if (!isCompleted) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    save->set_AnimalYieldMultiplier(0);
    save->RemoveBooster(*this, true);
}

void AnimalYieldBooster::Fields(engine::JsonFields& f) {
    TimeFields(f);
    f("multiplier", multiplier);
}
