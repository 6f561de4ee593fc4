#pragma once
// A laying area with slots: the ostrich nests, a chicken coop (every fourth egg makes a tray) or
// the sheep shed. Every 6 s it sends a fed, ready bird onto each free unlocked slot; after the
// laying time the bird's products go onto the area's table and the bird leaves, hungry.
#include <array>
#include <memory>
#include <string>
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

    // The player's panel over a tapped slot.
    static constexpr int kCapacityPrice = 200;  // coins per egg of the current capacity
    static constexpr int kTopCapacity = 5;
    static constexpr int kCoopSkipGems = 3;
    static constexpr int kNestSkipGems = 8;
    static constexpr int kShedSkipGems = 4;
    static constexpr int kOstrichSkipGems = 24;
    static constexpr int kGrowChickGems = 12;
    static constexpr int kGrowOstrichGems = 24;
    static constexpr double kGrowDays = 4;
    engine::Ref<engine::GameObject> arrow;  // between the current and the next capacity
    engine::Ref<engine::GameObject> done;   // the top capacity is reached
    engine::Ref<engine::GameObject> notDone;
    engine::Ref<engine::Text> upgradeEggsCoins;
    int SheeringHelpersAmount = 1;
    engine::Ref<engine::Text> text1;  // current capacity
    engine::Ref<engine::Text> text2;  // next capacity
    engine::Ref<engine::GameObject> eggImage;
    PerSlot<int> coopPrice{};  // coins for buying each slot
    engine::Ref<engine::GameObject> skipTimeCanvas;
    engine::Ref<engine::GameObject> EggsUpgradeCanvas;
    engine::Ref<engine::Text> processTimerTxt;  // the selected slot's countdown
    std::string prefs;                          // the capacity key last written
    int skipmilkerIndexRV = 0;                  // the slot a pending advertisement ends
    int chickenindex = 0;                       // the barns a pending advertisement grows
    int ostrichIndex = 0;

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

    // --- the panel ---
    void coopNumber(int index);
    void PositionCanvasForChickenUpgrade(engine::Transform* positionCanvas);
    void OpenupdateChickenUi();
    void CloseupdateChickenUi();
    void upgradeChicken();
    void CoopUnlocking(int index);
    void setSheeringHelpers(int amount);
    void skipTimeWithGem();
    void skipTimeWithGemSheeps(int index);
    void skipTimeWithGemOstrich(int index);
    void WatchAdMilker();
    void watchADtoSkip();
    void WatchAdSheep(int selectedMilkerToSkip);
    void watchADtoSkipSheep();
    void growChickWithGems(int index);
    void growOstrichWithGems(int index);
    void watchAdToGrowChicken(int index);
    void AfterAdToGrowChicken();
    void watchAdToGrowOstrich(int index);
    void AfterAdToGrowOstrich();
    void growChickWithSkipIts(int index);
    void growOstrichWithSkipIts(int index);

  private:
    bool ValidSlot(int index, const char* operation) const;
    void SkipWithGems(int slot, int price, const char* designEvent);
    void RequestSkipAd(int slot, bool sheepPopup);
    engine::Routine RVAdIenumSkip(bool sheepPopup);
    void GrowBarn(bool ostrich, int index, int gems);
    engine::Routine processIenum(engine::Ref<AutoHerdBehavior> herdBehavior, int processorIndex);
    void Produce(int slot);
};
