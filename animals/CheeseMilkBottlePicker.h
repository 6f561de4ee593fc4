#pragma once
// One arm of the cheese maker's rotor. An empty arm that meets a bottle on the tray takes it; an
// arm carrying a bottle that meets the machine's drop collider slides it into the machine.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/physics/Collider.h"

class CheeseMakerMachine;

class CheeseMilkBottlePicker : public engine::Component {
  public:
    static constexpr float kSlideSeconds = 0.5f;

    engine::Ref<engine::GameObject> dummyBottle;      // the bottle the arm carries
    engine::Ref<engine::GameObject> dummyMoveBottle;  // the bottle sliding into the machine
    engine::Ref<CheeseMakerMachine> cheeseMakerMachine;
    engine::Ref<engine::Collider> dropCollider;
    int DropColliderInstanceID = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
