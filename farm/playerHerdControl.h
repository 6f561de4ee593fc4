#pragma once
// The ordered herd that follows a carrier. The player (or a helper) walks into free, fed and
// watered animals; they line up behind at herdPoints, are handed over from the front
// (retrieveHerd) and released all at once (detachCamel).
//
// The player's herd takes an animal while it holds at most maxHeadCount, so it fills to
// maxHeadCount + 1; the scene gives at least that many follow points.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class HerdBehavior;
class PlayerController;
class StackHandler;

class playerHerdControl : public engine::Component {
  public:
    static constexpr float kCheckInterval = 0.5f;  // seconds between pick-up checks while staying

    bool isPlayer = false;                         // haptic pulses, full popup, guide line
    std::vector<engine::Ref<HerdBehavior>> herds;  // front first
    int maxHeadCount = 0;
    std::vector<engine::Ref<engine::Transform>> herdPoints;  // follow points, in order behind
    bool isherder = false;                                   // a herder helper's herd: no trigger pick-ups
    engine::Ref<PlayerController> playerController;
    engine::Ref<StackHandler> playerStack;
    float _perfomanceDelayer = 0;  // time of the next check (since the scene loaded), seconds

    // Not farming and not in crop mode.
    bool canHerd() const;
    void HerdAnimal(HerdBehavior& animal);
    // The helper's form of adding: same checks and follow point, no pulse, re-assignment or popup.
    void herdForHerder(HerdBehavior& animal);
    // Animal i follows herdPoints[i] and (re)starts herding.
    void UpdateHerds();
    // Removes and returns the front animal; nullptr for an empty herd.
    HerdBehavior* retrieveHerd();
    void detachCamel();
    void CheckIfCapacityIsFull(bool fake);
    void SetLineRenderer(bool active);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void Update() override;

  private:
    void PickUp(engine::Collider& other);
    static bool Joinable(const HerdBehavior& animal);
    engine::Transform* Point(size_t index) const;
    void Pulse() const;
};
