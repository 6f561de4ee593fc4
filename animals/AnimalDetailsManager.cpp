/*
 * Loads the balance record from cached JSON when the component wakes and publishes the manager
 * through a static pointer, which is cleared only by the manager it still points to.
 */
#include "animals/AnimalDetailsManager.h"

#include "core/BalanceJson.h"
#include "engine/store/PlayerPrefs.h"

AnimalDetailsManager* AnimalDetailsManager::instance = nullptr;

AnimalDetailsManager::AnimalDetails AnimalDetailsManager::AnimalDetails::FromText(const std::string& text) {
    AnimalDetails r;
    if (auto doc = balance_json::Parse(text, Animals_Details_DATA_JSON)) {
// The member's own spelling is the JSON key, so renaming a member changes which value it reads.
#define BRIMVALE_READ_MEMBER(type, name) balance_json::Get(*doc, #name, r.name);
        BRIMVALE_ANIMAL_DETAILS_MEMBERS(BRIMVALE_READ_MEMBER)
#undef BRIMVALE_READ_MEMBER
    }
    return r;
}

void AnimalDetailsManager::Awake() {
    instance = this;
    AssignData();
}

void AnimalDetailsManager::OnDestroy() {
    // Nothing may read a manager that went with its scene.
    if (instance == this) instance = nullptr;
}

void AnimalDetailsManager::AssignData() {
    detailsAboutAnimals = AnimalDetails::FromText(engine::PlayerPrefs::GetString(Animals_Details_DATA_JSON));
}
