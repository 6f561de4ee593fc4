/*
 * Plain values with their JSON mapping: Fields hands each member to the JSON layer under its own
 * key, so a new member must be added there to become part of the record.
 */
#pragma once
// Cosmetic choices and booster state, nested in the user record.
#include <memory>
#include <vector>

#include "core/Booster.h"
#include "engine/json/JsonFields.h"

class PlayerCustomization {
public:
    int GoatSkinIndex = 0;
    int ChickenSkinIndex = 0;
    int DhCamelSkinIndex = 0;
    int OstrichSkin = 0;
    int cowSkinIndex = 0;
    int hadiSkinIndex = 0;
    int hindSkinIndex = 0;
    int AmirSkinIndex = 0;
    int barnBuildingSkinIndex = 0;
    int camelAccessoryIndex = 0;
    int camelSkinIndex = 0;
    int profileFrameIndex = 0;
    std::vector<std::shared_ptr<Booster>> boosters;  // started timed boosters; shared with their owners
    // 0 is a marker, not a neutral factor: multiplying by it unchecked would give 0 instead of the
    // normal yield.
    float cropMultiplier = 0;                        // 0 while no booster of that kind runs
    float xpMulitplier = 0;
    float animalYieldMultiplier = 0;

    // Clears the crop and experience multipliers.
    void PlayerController() {
        // An ordinary method, not a constructor. It leaves animalYieldMultiplier and the boosters
        // list as they are.
        cropMultiplier = 0;
        xpMulitplier = 0;
    }

    // The strings are the keys of stored records, so misspelled ones such as "xpMulitplier" must
    // stay as they are for existing data to be found.
    void Fields(engine::JsonFields& f) {
        f("GoatSkinIndex", GoatSkinIndex);
        f("ChickenSkinIndex", ChickenSkinIndex);
        f("DhCamelSkinIndex", DhCamelSkinIndex);
        f("OstrichSkin", OstrichSkin);
        f("cowSkinIndex", cowSkinIndex);
        f("hadiSkinIndex", hadiSkinIndex);
        f("hindSkinIndex", hindSkinIndex);
        f("AmirSkinIndex", AmirSkinIndex);
        f("barnBuildingSkinIndex", barnBuildingSkinIndex);
        f("camelAccessoryIndex", camelAccessoryIndex);
        f("camelSkinIndex", camelSkinIndex);
        f("profileFrameIndex", profileFrameIndex);
        f("boosters", boosters);
        f("cropMultiplier", cropMultiplier);
        f("xpMulitplier", xpMulitplier);
        f("animalYieldMultiplier", animalYieldMultiplier);
    }
};
