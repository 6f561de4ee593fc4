#pragma once
// The shearing area: sheep handed over at its zone (HerdPicker) join the shearing queue, or wait on
// the waiting points (at most five) while it is full; the waiting line moves up at most once every
// 4 s of scene time. The front sheep walks to the lowest free station, where a whole-second
// countdown of T lasts T + 1 ticks while its wool shrinks; a running wool booster halves it once,
// and gems or a rewarded advertisement end it at its next tick. The shorn sheep leaves hungry for
// the troughs, and its wool basket rides the belt to the sewing machine, which sews each basket
// into one product on the table, one cycle at a time.
//
// Station 0 always works; each hired shearing helper opens one more. Queues, stations, baskets and
// the machine live in memory only: only the table saves its count. Every referenced object is a
// scene object the area does not own.
#include <deque>
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
class Image;
class Text;
}  // namespace engine
class HerdBehavior;
class StackHandler;

class SheepAreaController : public engine::Component {
  public:
    static constexpr int kMaxWaiting = 5;            // sheep on the waiting points at most
    static constexpr double kAdmissionPacing = 4.0;  // scene seconds between admissions
    static constexpr float kStationWalkSpeed = 1.5f;
    static constexpr float kBasketSpeed = 5;  // world units per second
    static constexpr float kWoolShrunk = 99;  // blend-shape weight of a fully shorn fleece
    static constexpr const char* kSewingState = "SewingProcess";

    // ---- stations, indexed by station number ----
    std::vector<engine::Ref<engine::GameObject>> helperForShaving;  // shearer figure ("IsMilking")
    std::vector<engine::Ref<engine::Transform>> processPoints;      // stand point and facing
    // Element i + 1 is where the hire tab of the (i+1)-th shearing helper stands.
    std::vector<engine::Ref<engine::Transform>> zonePoints;
    std::vector<int> shavingTimerr;                         // whole seconds left; -1 ends it
    std::vector<engine::Ref<engine::Text>> shavingTimerText;  // "20S"
    ItemType productType = ItemType::wool;
    std::vector<bool> isShaving;  // busy
    engine::Ref<engine::Transform> exitPoint;
    std::vector<engine::Ref<engine::GameObject>> popUpsOfHelpers;

    // ---- queue side ----
    std::vector<engine::Ref<engine::Transform>> waitingPoints;  // waiting line, front first
    std::vector<engine::Ref<engine::Transform>> QueuePoints;    // index 0 at the front
    int processTime = 0;                                        // shearing time, seconds
    engine::Ref<StackHandler> productStack;
    std::deque<engine::Ref<HerdBehavior>> herdinWaiting;  // waiting line
    std::deque<engine::Ref<HerdBehavior>> herdInQueue;    // the shearing queue, front first
    int MaxSheeps = 2;                                    // shearing queue capacity
    int shaversAmount = 1;                                // working stations
    double enqueueTimeDelay = 0;  // scene seconds: earliest next admission from the waiting line
    int gemsToSkipTime = 0;       // gem price of a skip
    std::vector<engine::Ref<engine::Text>> gemsText;
    std::vector<engine::Ref<engine::Image>> fillers;  // 0..1

    // ---- belt and sewing machine ----
    engine::Ref<engine::Animator> machineAnimator;  // plays the sewing cycle
    std::vector<engine::Ref<engine::Transform>> dataPoints;  // where each station's basket starts
    engine::Ref<engine::Transform> endPoint;                 // machine input
    engine::Ref<engine::Transform> animatePointToTable;      // where a finished product appears
    int count = 0;                                           // baskets waiting at the machine
    engine::Ref<engine::Animator> breatheAnimator, beltAnimator;  // bool "Breathe"
    std::vector<engine::Ref<engine::GameObject>> boostParticles;
    bool machineWorking = false;
    int skipmilkerIndexRV = 0;

    engine::Ref<engine::Transform> dropPoint;  // where the herd's guide line ends for sheep

    void Start() override;
    void Update() override;

    // ---- queue operations ----
    // Room in the shearing queue and no admission pacing in force.
    bool canEnqueue() const;
    // Room on the waiting points (at most five sheep).
    bool canEnqueueStaying() const;
    // Puts the sheep at the back of the shearing queue (or back to its place when queued already).
    void enqueueSheep(HerdBehavior& herdBehavior);
    // Puts the sheep at the back of the waiting line and lines the waiting sheep up again.
    void EnqueueWaiting(HerdBehavior& herdBehavior);
    // Hands the front sheep to the lowest free station; asked every frame by the front sheep.
    void dequeueSheep();
    // Numbers the queued sheep's places again from the front.
    void updateQueue();
    // A sheep with the same camelID is in the shearing queue.
    bool AlreadyPresent(const HerdBehavior& herd) const;
    // Place of the queued sheep with the same camelID; 0 when there is none.
    int ReturnIndex(const HerdBehavior& herd) const;

    // ---- stations, machine and set-up ----
    // One shearing at station shaverIndex.
    engine::Routine shavingProcess(engine::Ref<HerdBehavior> herdBehavior, int shaverIndex);
    // A shearing ended: its wool basket rides the belt to the machine.
    void AddItemsInMachine(int index);
    // Starts a sewing cycle when a basket waits and the machine is idle.
    void AutoWorkMachineSheepWool();
    // End of a sewing cycle: one product onto the table, and the next basket starts.
    void AnimationCompleted();
    // Station count and queue capacity; sheepAmount has no effect.
    void setSheepsandShaverss(int sheepAmount, int ShaversAmount);
    // The wool booster pad's run started (true) or ended (false): the booster look.
    void BoosterStateChange(bool boosterState);
    // The station popup's buttons: gems, or a rewarded advertisement, end its shearing.
    void skipTimeWithGem(int index);
    void WatchAdMilker(int selectedMilkerToSkip);
    void watchADtoSkip();

  private:
    engine::Routine RVAdIenumADtoSkip();
    bool SkipAllowed() const;
    bool ValidStation(int index, const char* operation) const;
    void SetBreathe(bool on);
    // WoolBooster.IsBoosterActive on the hub's pad; false without one.
    static bool WoolBoosterActive();
};
