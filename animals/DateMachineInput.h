#pragma once
// The date packer's intake. A date or olive helper that walks in hands over its vacuum's fruit;
// the count of delivered, unpacked dates is kept under saveID. The trays and the packing cycle
// are not built yet.
#include <string>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class DatesCollector;

class DateMachineInput : public engine::Component {
  public:
    std::string saveID = "DateMachineInput";
    engine::Ref<DatesCollector> datesCollector;  // the last carrier's vacuum
    ItemType type = ItemType::singleDate;
    int DatesCollected = 0;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
