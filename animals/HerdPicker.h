#pragma once
// The hand-over zone of the milking or the shearing area: in every physics step it takes the
// front animal of each carrier standing in it, one animal per carrier and step. A zone takes
// only the kinds its area works (milk kinds here, sheep at the shearing zone), so a mixed herd
// keeps the others instead of stalling the queue.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class MilkingAreaController;
class playerHerdControl;
class SheepAreaController;

class HerdPicker : public engine::Component {
  public:
    bool sheepHerdPicker = false;                              // the shearing area's zone
    engine::Ref<MilkingAreaController> milkingAreaController;  // empty: GameManager's at use
    engine::Ref<SheepAreaController> sheepAreaController;      // empty: GameManager's at use

    void OnTriggerStay(engine::Collider& other) override;

  private:
    // Carriers served in the current physics step: a carrier with several colliders in the zone
    // still hands over one animal per step.
    int64_t step_ = -1;
    std::vector<const playerHerdControl*> served_;
};
