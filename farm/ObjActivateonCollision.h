#pragma once
// Shows an object while the player stands in the zone and, with activateUI, opens the front-end
// menu when the player enters.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

class ObjActivateonCollision : public engine::Component {
  public:
    engine::Ref<engine::GameObject> objToActivate;
    bool activateUI = false;
    bool isPopUp = false;  // no behaviour

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
