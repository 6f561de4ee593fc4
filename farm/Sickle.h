#pragma once
// On the collider of a harvesting tool: every crop patch the tool touches is harvested.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "farm/ICropInteractable.h"

class Sickle : public engine::Component {
  public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (auto* patch = other.gameObject().GetComponent<ICropInteractable>()) patch->Harvest();
    }
};
