#pragma once
// A laying bird (chicken or ostrich). Only what the area buyer needs is in place: its lock, its
// id, its roaming box and becoming hungry; the bird's walks to troughs and nests come with its
// own work and say so in the log.
#include "core/AnimalType.h"
#include "engine/Component.h"

class AutoHerdBehavior : public engine::Component {
  public:
    AnimalType animalType = AnimalType::chicken;
    // Roaming box in world x and z (world units).
    float areaXpositive = 0, areaZpositve = 0, areaXNegative = 0, areaZNegative = 0;
    bool isFed = true, isWatered = true;
    bool isLocked = true;  // its area is not bought yet
    int animalID = 0;      // key of its saved fed state

    // Not fed nor watered; saves the fed state 0 (written when savePref, else memory only).
    void setHungry(bool savePref);
    // Looks for the next need (a trough, then roaming).
    void setFeedingBehavior();
};
