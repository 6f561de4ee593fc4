#pragma once
// One herd animal. Only what the player's herd uses is in place: its kind, its state, whether
// it can be herded, and switching between following a herd point and roaming. Roaming, feeding,
// milking and the following step itself come with the animals' own work and say so in the log.
#include <memory>

#include "animals/HerdState.h"
#include "core/AnimalType.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class Grid;

class HerdBehavior : public engine::Component {
  public:
    // The herding state object: one frame of following herdingPoint.
    struct HerdingBehavior {
        void OnUpdate();
    };

    AnimalType animalType = AnimalType::camel;
    HerdState currentState = HerdState::free;
    HerdingBehavior herdingBehavior;
    float herdingSpeed = 5;  // following speed, world units per second
    bool isFed = true, isWatered = true;
    bool isLocked = true;  // its pen is not bought yet
    engine::Ref<engine::Transform> herdingPoint;
    int camelID = 0;                  // key of its saved fed state
    std::shared_ptr<::Grid> Grid;     // its pen's roaming grid

    // Free, fed, watered and not locked.
    bool canHerd() const { return currentState == HerdState::free && isFed && isWatered && !isLocked; }
    // Follows followPoint at the carrier's pace + 10.
    void SetHerdingBehavior(engine::Transform* followPoint, bool isHerder);
    // Back to roaming, marked fed.
    void SetFreeBehavior();
    // Not fed nor watered; saves the fed state 0 (written when savePref, else memory only).
    void setHungry(bool savePref);
    // Looks for the next need (a trough, then roaming).
    void setFeedingBehavior();
};
