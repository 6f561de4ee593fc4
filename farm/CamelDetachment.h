#pragma once
// A zone that releases the player's whole herd while the player stands in it. With specialcase
// set it does nothing until the tutorial is finished.
#include "engine/Component.h"

class CamelDetachment : public engine::Component {
  public:
    bool specialcase = false;

    void OnTriggerStay(engine::Collider& other) override;
};
