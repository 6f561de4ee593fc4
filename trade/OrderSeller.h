#pragma once
// The loading zone at a train. While a carrier stands inside, one item per physics step moves
// from its stack onto the wagon stack of the item's product. Counts are written only when the
// visit stalls (nothing to give, no wagon for the product, the wagon full) or ends, and then only
// for wagons that received items, so the save record is not rewritten per item.
#include <cstdint>
#include <map>
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/Object.h"

class StackHandler;
class TrainManager;

class OrderSeller : public engine::Component {
  public:
    std::vector<engine::Ref<StackHandler>> stackHandlerRefs;  // the wagon stacks
    engine::Ref<TrainManager> trainManager;                  // checks its orders after every item

    void Start() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // Items moved into the product's wagon since the last save (0 for an unknown product).
    int PendingCount(ItemType type) const;

  private:
    void Save();
    std::map<ItemType, engine::Ref<StackHandler>> _stackHandlers;
    std::map<ItemType, int> _counters;
    int64_t _lastStep = -1;  // the physics step of the last visit handled
};
