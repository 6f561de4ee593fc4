#pragma once
// The end of a machine's cycle, called by the event at the end of its cycle animation: the
// machine goes idle, its product lands on the output table (two while the cheese booster runs,
// on the cheese maker only), and onMachineAnimationEnd lets the machine start its next cycle.
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
}
class CheeseDoubleBooster;
class StackHandler;

class MachineAnimationEvent : public engine::Component {
  public:
    static constexpr const char* kOnAnimationComplete = "OnAnimationComplete";

    engine::Ref<CheeseDoubleBooster> cheeseBooster;  // set on the cheese maker only
    engine::Ref<StackHandler> dateStack;             // the output table; its storingType is the product
    engine::Ref<engine::Transform> machinePoint;     // where products appear
    engine::Ref<engine::Animator> animator;          // found on this object when not set
    engine::Event<> onMachineAnimationEnd;

    void Awake() override;
    void OnAnimationComplete();

  private:
    void PlaceProduct();
};
