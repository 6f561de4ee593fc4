#pragma once
// The milking area: the hand-over queues and the milking stations behind them.
#include <deque>
#include <vector>

#include "core/MilkingAnimalState.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class HerdBehavior;

class MilkingAreaController : public engine::Component {
  public:
    engine::Ref<engine::Transform> milkAreaEntry;  // where the herd's guide line ends

    // ---- queue side ----
    engine::Ref<engine::GameObject> maxCountOnMilkingArea;  // sign: both lines full
    int totalCamels = 0, totalDhCamels = 0, totalGoats = 0, totalCows = 0;  // on their way to milking
    std::vector<engine::Ref<engine::Transform>> stayingPoints;      // waiting line, front first
    std::vector<engine::Ref<engine::Transform>> waitPointTransform;  // queue points, 0 = front
    std::deque<engine::Ref<HerdBehavior>> herdinWaiting;            // waiting line
    std::deque<engine::Ref<HerdBehavior>> herdInQueue;              // milking queue, front first
    int MaxCamels = 2;                                               // milking queue capacity
    double enqueueTimeDelay = 0;  // scene seconds: earliest next admission from the waiting line
    std::vector<MilkingAnimalState> animalStateList;  // one per animal in either line

    // Room in the milking queue and no admission pacing in force.
    bool canEnqueue() const;
    // Room on the staying points.
    bool canEnqueueStaying() const;
    // Puts the animal at the back of the milking queue (or back to its place when queued already).
    void enqueueCamel(HerdBehavior& herdBehavior);
    // Puts the animal at the back of the waiting line and lines the waiting animals up again.
    void EnqueueWaiting(HerdBehavior& herdBehavior);
    // Hands the front animal to the lowest free station; asked every frame by the front animal.
    void dequeueCamel();
    // Numbers the queued animals' places again from the front.
    void updateQueue();
    // An animal with the same camelID is in the milking queue.
    bool AlreadyPresent(const HerdBehavior& herd) const;
    // Place of the queued animal with the same camelID; 0 when there is none.
    int ReturnIndex(const HerdBehavior& herd) const;

    // Counts the animals present and takes the milking times from the tuning record.
    void manualStart();
};
