#pragma once
// The shearing area. The point where the herd's guide line ends for sheep and the queue calls of
// its hand-over zone are in place; the queue itself comes with the shearing area and says so.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class HerdBehavior;

class SheepAreaController : public engine::Component {
  public:
    engine::Ref<engine::Transform> dropPoint;

    // Room in the shearing queue; false until the queue is built.
    bool canEnqueue() const;
    // Room on the staying points; false until the queue is built.
    bool canEnqueueStaying() const;
    void enqueueSheep(HerdBehavior& herdBehavior);
    void EnqueueWaiting(HerdBehavior& herdBehavior);
};
