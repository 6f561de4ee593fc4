#pragma once
// The one balance table of every living thing on the farm: work times (whole seconds), walking
// speeds (navigation-agent units per second) and crop grow times (seconds). Parsed once, when the
// farm scene is created, from the cached remote data set; readers copy what they need when they
// start, so a changed data set takes effect at the next farm-scene load.
#include <string>

#include "engine/Component.h"

// Member list in declaration order: 17 integers, then 26 floats. X(type, name).
#define BRIMVALE_ANIMAL_DETAILS_MEMBERS(X) \
    X(int, shCamelMilkingTime)             \
    X(int, dhCamelMilkingTime)             \
    X(int, goatMilkingTime)                \
    X(int, cowMilkingTime)                 \
    X(int, sheepSheeringTime)              \
    X(int, chickenEggProductionTime)       \
    X(int, ostrichEggProductionTime)       \
    X(int, shCamelEatingTime)              \
    X(int, dhCamelEatingTime)              \
    X(int, goatEatingTime)                 \
    X(int, cowEatingTime)                  \
    X(int, sheepEatingTime)                \
    X(int, chickenEatingTime)              \
    X(int, ostrichEatingTime)              \
    X(int, DatesTreeTime)                  \
    X(int, OlivesTreeTime)                 \
    X(int, DatesAmountPerShake)            \
    X(float, shCamelFreeSpeed)             \
    X(float, shCamelMilkingSpeed)          \
    X(float, shCamelFeedingSpeed)          \
    X(float, dhCamelFreeSpeed)             \
    X(float, dhCamelMilkingSpeed)          \
    X(float, dhCamelFeedingSpeed)          \
    X(float, goatFreeSpeed)                \
    X(float, goatMilkingSpeed)             \
    X(float, goatFeedingSpeed)             \
    X(float, cowFreeSpeed)                 \
    X(float, cowMilkingSpeed)              \
    X(float, cowFeedingSpeed)              \
    X(float, sheepFreeSpeed)               \
    X(float, sheepMilkingSpeed)            \
    X(float, sheepFeedingSpeed)            \
    X(float, chickenFreeSpeed)             \
    X(float, chickenProcessSpeed)          \
    X(float, chickenFeedingSpeed)          \
    X(float, ostrichFreeSpeed)             \
    X(float, ostrichProcessSpeed)          \
    X(float, ostrichFeedingSpeed)          \
    X(float, CornCropTime)                 \
    X(float, WaterMelonCropTime)           \
    X(float, CabageCropTime)               \
    X(float, wheatTime)                    \
    X(float, TomatoTime)

class AnimalDetailsManager : public engine::Component {
  public:
    struct AnimalDetails {
#define BRIMVALE_DECLARE_MEMBER(type, name) type name = 0;
        BRIMVALE_ANIMAL_DETAILS_MEMBERS(BRIMVALE_DECLARE_MEMBER)
#undef BRIMVALE_DECLARE_MEMBER

        // A fresh record from the JSON text: members by name, missing ones 0, unknown ones
        // ignored. Empty or unreadable text gives all zeros and a log line naming the key.
        static AnimalDetails FromText(const std::string& text);
    };

    static constexpr const char* Animals_Details_DATA_TITLE_KEY = "AnimalsAndCropDetailsDataV4";
    static constexpr const char* Animals_Details_DATA_VERSION = "AnimalsDetailsDataVersionV41";
    static constexpr const char* Animals_Details_DATA_JSON = "AnimalsDetailsDataJsonV41";

    // The live manager (not owned); a later manager replaces an earlier one.
    static AnimalDetailsManager* instance;

    AnimalDetails detailsAboutAnimals;

    void Awake() override;
    void OnDestroy() override;
    // Reads the cached text into detailsAboutAnimals.
    void AssignData();
};
