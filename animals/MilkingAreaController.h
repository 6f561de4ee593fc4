#pragma once
// The milking area: the hand-over queues and the milking stations behind them.
//
// Animals handed over at the zone (HerdPicker) join the milking queue, whose front animal walks
// to the lowest free station, or wait on the staying points while the queue is full; the waiting
// line moves up into the queue at most once every 4 s of scene time. A station milks one animal
// at a time (one routine per milking): a whole-second countdown of T lasts T + 1 ticks, a running
// milk booster halves it once, and gems or a rewarded advertisement end it at its next tick. The
// products go onto the kind's milk table and the animal leaves through the station's gate, hungry.
//
// Station 0 always works; each hired milking helper opens one more (at most four), bringing its
// fences and extra queue points. Queues, records and totals live in memory only. Every referenced
// object (animals, points, popups, tables) is a scene object the area does not own.
#include <array>
#include <deque>
#include <string>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "core/MilkingAnimalState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class HerdBehavior;
class MilkingDoors;
class StackHandler;

class MilkingAreaController : public engine::Component {
  public:
    static constexpr int kMaxStations = 4;
    static constexpr double kAdmissionPacing = 4.0;  // scene seconds between admissions
    static constexpr int kDirectSkipPrice = 2;       // gems

    // Fences hidden, or shown, when a helper station opens.
    struct Fence {
        std::vector<engine::Ref<engine::GameObject>> milkingFences;
    };
    // Queue points a helper station adds.
    struct Points {
        std::vector<engine::Ref<engine::Transform>> MilkingPoint;
    };

    // Joined by the ostrich nests; never raised here.
    static inline engine::Event<> AppStateChanged_Milking;

    engine::Ref<engine::Transform> milkAreaEntry;  // where the herd's guide line ends

    // ---- queue side ----
    engine::Ref<engine::GameObject> maxCountOnMilkingArea;                  // sign: both lines full
    int totalCamels = 0, totalDhCamels = 0, totalGoats = 0, totalCows = 0;  // on their way to milking
    std::vector<engine::Ref<engine::Transform>> stayingPoints;              // waiting line, front first
    std::vector<engine::Ref<engine::Transform>> waitPointTransform;         // queue points, 0 = front
    std::deque<engine::Ref<HerdBehavior>> herdinWaiting;                    // waiting line
    std::deque<engine::Ref<HerdBehavior>> herdInQueue;                      // milking queue, front first
    int MaxCamels = 2;                                                      // milking queue capacity
    double enqueueTimeDelay = 0;  // scene seconds: earliest next admission from the waiting line
    std::vector<MilkingAnimalState> animalStateList;  // one per animal in either line

    // ---- stations, indexed by station number ----
    std::vector<engine::Ref<engine::Transform>> milkingPoint;      // stand point and facing
    std::vector<engine::Ref<engine::Transform>> exitSpotForCamel;  // where a milked animal walks
    std::vector<engine::Ref<MilkingDoors>> gates;
    std::vector<engine::Ref<engine::GameObject>> milkHelper;  // milker figure ("IsMilking")
    std::vector<engine::Ref<engine::GameObject>> milkingPopup;
    std::vector<engine::Ref<engine::Text>> milkingTimer;    // "22S"
    std::vector<engine::Ref<engine::Image>> filler;         // 0..1
    std::vector<engine::Ref<engine::Text>> gemsText;        // skip price
    std::vector<engine::Ref<engine::Text>> bottleAmmpount;  // "X1" / "X2"
    std::vector<engine::Ref<engine::Image>> iconOnPopups;
    std::vector<int> numberOfGems = std::vector<int>(kMaxStations, 0);     // skip price of the milking
    std::vector<int> milkTimer = std::vector<int>(kMaxStations, 0);        // whole seconds left; -1 ends
    std::vector<bool> ismilking = std::vector<bool>(kMaxStations, false);  // busy

    // ---- area-wide ----
    std::array<std::string, 4> bottlesSprite;  // icons: camel, goat, cow, two-humped camel
    int camelgemsAmmount = 0, DhCamelGemsAmmount = 0, GoatGemsAmmount = 0, CowGemsAmmount = 0;  // gems
    engine::Ref<StackHandler> milkStack, goatStack, cowStack;
    int milkerAmount = 1;                                                                 // working stations
    int milkingTime = 22, milkingDhTime = 22, milkingGoatTime = 22, milkingCowTime = 22;  // seconds
    std::vector<engine::Ref<engine::GameObject>> boostParticles;
    std::vector<Fence> milkingAreaFences, milkingAreaFencesToActivate;  // one per helper station
    std::vector<Points> ExtraQueuePointsForAnimals;                     // one per helper station
    int count = 0;  // milkings started during the first tutorial
    int skipmilkerIndexRV = 0;
    std::vector<engine::Ref<engine::Transform>> zonePoints;  // hire offer of the next milking helper
    engine::Ref<engine::Transform> ArrowPointMilkingArea;

    // ---- queue operations ----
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

    // ---- stations and set-up ----
    // Counts the animals present and takes the milking times from the tuning record.
    void manualStart();
    // Opens the first milkHelperAmount helper stations' fences and queue points (each once).
    void setUpMilkingArea(int milkHelperAmount);
    // Station count and queue capacity; camelsAmount has no effect.
    void setCamelsandMillkers(int camelsAmount, int milkersAmount);
    // The helper set-up run at start and after each upgrade purchase: n hired milking helpers
    // open n helper stations, n + 1 in all.
    void applyMilkHelpers();
    // One milking at station milkerIndex.
    engine::Routine milkingProcess(engine::Ref<HerdBehavior> herdBehavior, int milkerIndex);
    // The milk booster pad's run started (true) or ended (false): the booster look.
    void BoosterStateChange(bool boosterState);
    // Gem buttons of a station's popup: the milking's price, or the fixed 2 gems.
    void skipTimeWithGem(int index);
    void skipTimeWithGemDirectly(int index);
    // Advertisement button: a rewarded advertisement ends the station's milking.
    void WatchAdMilker(int selectedMilkerToSkip);
    void watchADtoSkip();

    void Update() override;

  private:
    engine::Routine RVAdIenumADtoSkip();
    void StampCloseTime();
    void RemoveRecord(const HerdBehavior& herd);
    int* TotalOf(AnimalType type);
    bool SkipAllowed() const;
    bool ValidStation(int index, const char* operation) const;
    void SetTimerText(int station, int seconds);
    // MilkBooster.IsBoosterActive on the hub's pad; false without one.
    static bool MilkBoosterActive();

    std::vector<bool> pointsAdded_;  // per helper station: its queue points are in
};
