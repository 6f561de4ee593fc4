#pragma once
// The shearing area. In place: the point where the herd's guide line ends for sheep, the queue
// calls of its hand-over zone, and the queue side a queued sheep's milking state walks and calls;
// the queue itself comes with the shearing area and says so.
#include <deque>
#include <vector>

#include "core/NotBuiltYet.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class HerdBehavior;

class SheepAreaController : public engine::Component {
  public:
    engine::Ref<engine::Transform> dropPoint;
    // Element i + 1 is where the hire tab of the (i+1)-th shearing helper stands.
    std::vector<engine::Ref<engine::Transform>> zonePoints;
    std::vector<engine::Ref<engine::Transform>> QueuePoints;  // index 0 at the front
    std::deque<engine::Ref<HerdBehavior>> herdInQueue;        // the shearing queue, front first

    // Room in the shearing queue; false until the queue is built.
    bool canEnqueue() const;
    // Room on the staying points; false until the queue is built.
    bool canEnqueueStaying() const;
    void enqueueSheep(HerdBehavior& herdBehavior);
    void EnqueueWaiting(HerdBehavior& herdBehavior);
    // Hands the front sheep to the first free station.
    void dequeueSheep() { NotBuiltYet("SheepAreaController.dequeueSheep"); }
    // Numbers the queued sheep's places again from the front.
    void updateQueue() { NotBuiltYet("SheepAreaController.updateQueue"); }
    // The wool booster's look and pace, on at the start of a run and off at its end.
    void BoosterStateChange(bool) { NotBuiltYet("SheepAreaController.BoosterStateChange"); }
};
