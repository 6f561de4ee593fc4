/*
 * Ties the saved crop multiplier to a booster's life: the constructor writes it, Create also lists
 * the record, and Process clears it once the booster has completed.
 */
#include "core/CropBooster.h"

#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "engine/json/Json.h"

CropBooster::CropBooster(int duration, float multiplier) : Booster(duration), multiplier(multiplier) {
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->set_CropMultiplier(multiplier);
    else
        MissingReference("GameSavedDataManager.CropMultiplier");
}

std::shared_ptr<CropBooster> CropBooster::Create(int duration, float multiplier) {
    auto booster = std::make_shared<CropBooster>(duration, multiplier);
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->AddBooster(booster);
    return booster;
}

void CropBooster::Process() {
    Booster::Process();
    // Checked after the base step, which advances the booster; until completion the multiplier and
    // the record are left alone.
    if (!isCompleted) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    save->set_CropMultiplier(0);
    save->RemoveBooster(*this, true);
}

void CropBooster::Fields(engine::JsonFields& f) {
    TimeFields(f);
    f("multiplier", multiplier);
}
