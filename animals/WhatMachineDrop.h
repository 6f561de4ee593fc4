#pragma once
// The intake of the flour mill and the olive press, told apart by the item kind it takes. An
// olive helper that walks in hands over its vacuum's olives; the count of waiting items is kept
// under saveID. The jump into the machine and the machine's cycle are not built yet.
#include <string>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DatesCollector;

class WhatMachineDrop : public engine::Component {
  public:
    std::string saveID = "WhatMachineDrop";
    ItemType type = ItemType::olives;
    int DatesCollected = 0;
    engine::Ref<DatesCollector> datesCollector;  // the last olive helper's vacuum

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
