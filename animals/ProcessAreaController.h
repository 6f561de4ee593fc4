#pragma once
// A laying area with slots: the ostrich nests, a chicken coop (every fourth egg makes a tray) or
// the sheep shed. Every 6 s it sends a fed, ready bird onto each free unlocked slot; after the
// laying time the bird's products go onto the area's table and the bird leaves, hungry.
#include <array>
#include <memory>
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

class AutoHerdBehavior;
class StackHandler;
namespace engine {
class Material;
}

class ProcessAreaController : public engine::Component {
  public:
    static constexpr int kSlots = 3;
    static constexpr float kDispatchInterval = 6;  // seconds
    template <class T>
    using PerSlot = std::array<T, kSlots>;

    std::shared_ptr<engine::Material> ostrichMaterial;
    PerSlot<engine::Ref<engine::GameObject>> boostParticles;
    engine::Ref<engine::GameObject> exitobstacle;  // sheep shed only
    PerSlot<engine::Ref<engine::GameObject>> HelpersForShaving;  // products start at the figure
    PerSlot<engine::Ref<engine::GameObject>> Plus;
    PerSlot<engine::Ref<engine::GameObject>> tapToUpgrade;
    int coopindex = 0;
    AnimalType animalType = AnimalType::chicken;
    ItemType productType = ItemType::egg;
    std::vector<engine::Ref<AutoHerdBehavior>> autoHerds;  // scene order: first ready goes first
    PerSlot<engine::Ref<engine::Transform>> processPoint;
    engine::Ref<engine::Transform> exitPoint;
    PerSlot<bool> isProcessing{};
    // Which slots work; slots 1 and 2 of the nests follow the bought coops.
    PerSlot<bool> isUnlocked{true, false, false};
    PerSlot<engine::Ref<engine::GameObject>> processPopup;
    PerSlot<engine::Ref<engine::Text>> processTimerTxtForSheep;
    int processTime = 10;  // seconds
    PerSlot<int> processTimer{};
    engine::Ref<StackHandler> productStack;
    engine::Ref<engine::Transform> EggTrayPoint;
    PerSlot<engine::Ref<AutoHerdBehavior>> oncoop;
    std::vector<engine::Ref<engine::GameObject>> eggs;  // the coop's loose eggs
    float processFireRate = 0;                          // next dispatch (level time)
    int counter = 0;                                    // coop: loose eggs towards the next tray

    void Start() override;
    void Update() override;

    // True when the kind's area is owned: the old area id or the current first area.
    bool isOperatable() const;
    // Shows the area.
    void manualStart();
    AutoHerdBehavior* getReadyHerd() const;
    // Shows each slot's upgrade sign exactly while it is unlocked, busy and counting down.
    void CheckCoopLockOrNot();
    // The ostrich egg booster's pace, on at the start of a run and off at its end.
    void BoosterStateChange(bool boosterState);
    // Golden birds while the golden-egg booster runs; plain again when it ends.
    void ActivateGoldenEggs(bool activate);

  private:
    engine::Routine processIenum(engine::Ref<AutoHerdBehavior> herdBehavior, int processorIndex);
    void Produce(int slot);
};
