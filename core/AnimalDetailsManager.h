#pragma once
// The tuning record of every living thing on the farm, parsed once from the cached data set
// "AnimalsAndCropDetailsDataV4" (preference "AnimalsDetailsDataJsonV41") when the component is
// created. Readers copy the members they need when they start. Times in seconds, speeds in world
// units per second. Members the text lacks stay 0; unknown members are ignored.
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

class AnimalDetailsManager : public engine::Component {
  public:
    struct AnimalDetails {
        int shCamelMilkingTime = 0, dhCamelMilkingTime = 0, goatMilkingTime = 0, cowMilkingTime = 0;
        int sheepSheeringTime = 0, chickenEggProductionTime = 0, ostrichEggProductionTime = 0;
        int shCamelEatingTime = 0, dhCamelEatingTime = 0, goatEatingTime = 0, cowEatingTime = 0;
        int sheepEatingTime = 0, chickenEatingTime = 0, ostrichEatingTime = 0;
        int DatesTreeTime = 0, OlivesTreeTime = 0, DatesAmountPerShake = 0;
        float shCamelFreeSpeed = 0, shCamelMilkingSpeed = 0, shCamelFeedingSpeed = 0;
        float dhCamelFreeSpeed = 0, dhCamelMilkingSpeed = 0, dhCamelFeedingSpeed = 0;
        float goatFreeSpeed = 0, goatMilkingSpeed = 0, goatFeedingSpeed = 0;
        float cowFreeSpeed = 0, cowMilkingSpeed = 0, cowFeedingSpeed = 0;
        float sheepFreeSpeed = 0, sheepMilkingSpeed = 0, sheepFeedingSpeed = 0;
        float chickenFreeSpeed = 0, chickenProcessSpeed = 0, chickenFeedingSpeed = 0;
        float ostrichFreeSpeed = 0, ostrichProcessSpeed = 0, ostrichFeedingSpeed = 0;
        float CornCropTime = 0, WaterMelonCropTime = 0, CabageCropTime = 0, wheatTime = 0, TomatoTime = 0;
    };

    static constexpr const char* Animals_Details_DATA_TITLE_KEY = "AnimalsAndCropDetailsDataV4";
    static constexpr const char* Animals_Details_DATA_VERSION = "AnimalsDetailsDataVersionV41";
    static constexpr const char* Animals_Details_DATA_JSON = "AnimalsDetailsDataJsonV41";

    static engine::Ref<AnimalDetailsManager> instance;
    AnimalDetails detailsAboutAnimals;

    void Awake() override;
    void AssignData();
    // Parses the text into a fresh record (members start at 0).
    static AnimalDetails Parse(const std::string& text);
};
