#pragma once
// The hunting sword's reach: a hunted animal touching it is caught and killed while the player
// swings. One hunt at a time: from contact to
// the next possible hunt takes 3.5 s, and the joystick is hidden for the first 3 s.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

class HuntBehaviour;

class AnimalDamageInteractor : public engine::Component {
  public:
    static constexpr float kPlaceSeconds = 0.5f;  // the caught animal is turned and moved over this

    engine::Ref<engine::Transform> animalTransform;  // where the caught animal is placed
    engine::Ref<engine::GameObject> Sword;
    engine::Ref<HuntBehaviour> Hunt;  // the animal being killed; empty when idle

    void OnTriggerEnter(engine::Collider& other) override;

  private:
    engine::Routine waitTimeToKill(engine::Ref<HuntBehaviour> animal);
    static void PlayerTrigger(const char* name);
    static void SetJoystickShown(bool shown);
};
