/*
 * Applies an experience multiplier for as long as the booster lasts. Construction sets it in the
 * saved data, Create also registers the booster there, and Process resets it and unregisters once
 * the base class reports completion.
 */
#include "core/XpBooster.h"

#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "engine/json/Json.h"

XpBooster::XpBooster(int duration, float multiplier) : Booster(duration), multiplier(multiplier) {
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->set_XpMultiplier(multiplier);
    else
        MissingReference("GameSavedDataManager.XpMultiplier");
}

std::shared_ptr<XpBooster> XpBooster::Create(int duration, float multiplier) {
    auto booster = std::make_shared<XpBooster>(duration, multiplier);
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->AddBooster(booster);
    return booster;
}

void XpBooster::Process() {
    Booster::Process();
    if (!isCompleted) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    save->set_XpMultiplier(0);
    // Comes last, since the save may release its shared pointer to this booster here.
    save->RemoveBooster(*this, true);
}

void XpBooster::Fields(engine::JsonFields& f) {
    TimeFields(f);
    f("multiplier", multiplier);
}
