/*
 * Turns JSON text cached in the player preferences into one record of plain numbers. Awake
 * publishes the instance and then fills the record through AssignData, which hands the text to
 * Parse. Parse is static and touches no instance, so it works on any text. A later change of the
 * preference shows only once AssignData runs again.
 */
#include "core/AnimalDetailsManager.h"

#include "core/BalanceJson.h"
#include "engine/store/PlayerPrefs.h"

engine::Ref<AnimalDetailsManager> AnimalDetailsManager::instance;

void AnimalDetailsManager::Awake() {
    instance = this;
    AssignData();
}

void AnimalDetailsManager::AssignData() {
    detailsAboutAnimals = Parse(engine::PlayerPrefs::GetString(Animals_Details_DATA_JSON, ""));
}

AnimalDetailsManager::AnimalDetails AnimalDetailsManager::Parse(const std::string& text) {
    AnimalDetails d;
    const auto doc = balance_json::Parse(text, Animals_Details_DATA_JSON);
    // The reason is already logged by now; the caller gets a record of zeros and no other sign of
    // failure.
    if (!doc) return d;
    const balance_json::Json& j = *doc;
    using balance_json::Get;
// The identifier itself becomes the JSON key: BRIMVALE_MEMBER(cowEatingTime) reads "cowEatingTime"
// into d.cowEatingTime. Renaming a field therefore breaks its match with the data, and a new field
// stays 0 until it gets a line here. A fraction given for an int member is cut, so 12.7 is stored
// as 12.
#define BRIMVALE_MEMBER(m) Get(j, #m, d.m)
    BRIMVALE_MEMBER(shCamelMilkingTime);
    BRIMVALE_MEMBER(dhCamelMilkingTime);
    BRIMVALE_MEMBER(goatMilkingTime);
    BRIMVALE_MEMBER(cowMilkingTime);
    BRIMVALE_MEMBER(sheepSheeringTime);
    BRIMVALE_MEMBER(chickenEggProductionTime);
    BRIMVALE_MEMBER(ostrichEggProductionTime);
    BRIMVALE_MEMBER(shCamelEatingTime);
    BRIMVALE_MEMBER(dhCamelEatingTime);
    BRIMVALE_MEMBER(goatEatingTime);
    BRIMVALE_MEMBER(cowEatingTime);
    BRIMVALE_MEMBER(sheepEatingTime);
    BRIMVALE_MEMBER(chickenEatingTime);
    BRIMVALE_MEMBER(ostrichEatingTime);
    BRIMVALE_MEMBER(DatesTreeTime);
    BRIMVALE_MEMBER(OlivesTreeTime);
    BRIMVALE_MEMBER(DatesAmountPerShake);
    BRIMVALE_MEMBER(shCamelFreeSpeed);
    BRIMVALE_MEMBER(shCamelMilkingSpeed);
    BRIMVALE_MEMBER(shCamelFeedingSpeed);
    BRIMVALE_MEMBER(dhCamelFreeSpeed);
    BRIMVALE_MEMBER(dhCamelMilkingSpeed);
    BRIMVALE_MEMBER(dhCamelFeedingSpeed);
    BRIMVALE_MEMBER(goatFreeSpeed);
    BRIMVALE_MEMBER(goatMilkingSpeed);
    BRIMVALE_MEMBER(goatFeedingSpeed);
    BRIMVALE_MEMBER(cowFreeSpeed);
    BRIMVALE_MEMBER(cowMilkingSpeed);
    BRIMVALE_MEMBER(cowFeedingSpeed);
    BRIMVALE_MEMBER(sheepFreeSpeed);
    BRIMVALE_MEMBER(sheepMilkingSpeed);
    BRIMVALE_MEMBER(sheepFeedingSpeed);
    BRIMVALE_MEMBER(chickenFreeSpeed);
    BRIMVALE_MEMBER(chickenProcessSpeed);
    BRIMVALE_MEMBER(chickenFeedingSpeed);
    BRIMVALE_MEMBER(ostrichFreeSpeed);
    BRIMVALE_MEMBER(ostrichProcessSpeed);
    BRIMVALE_MEMBER(ostrichFeedingSpeed);
    BRIMVALE_MEMBER(CornCropTime);
    BRIMVALE_MEMBER(WaterMelonCropTime);
    BRIMVALE_MEMBER(CabageCropTime);
    BRIMVALE_MEMBER(wheatTime);
    BRIMVALE_MEMBER(TomatoTime);
#undef BRIMVALE_MEMBER
    return d;
}
