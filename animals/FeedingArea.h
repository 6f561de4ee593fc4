#pragma once
// A feed trough (a row of slots, one unit of feed each) or a water trough (no slots: never runs
// dry, only limits how many drink at once), with the wait points where animals stand.
#include <vector>

#include "core/AnimalType.h"
#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class FeedingArea : public engine::Component {
  public:
    struct FeedWaitngItem {
        engine::Ref<engine::Transform> waitPointTransform;  // forward faces the trough
        bool occupied = false;
    };

    engine::Ref<engine::GameObject> cropIconMax;      // shown when full
    engine::Ref<engine::GameObject> cropIconNumbers;  // the fill display
    engine::Ref<engine::GameObject> cornIcon;         // shown when empty
    engine::Ref<engine::Text> counter;                // "filled/slots"
    AnimalType animalType = AnimalType::camel;
    ItemType feedType = ItemType::corn;
    std::vector<FeedWaitngItem> feedWaitingList;
    std::vector<engine::Ref<engine::GameObject>> crops;  // an active slot holds one unit
    bool isLocked = true;
    int listIndex = 0;  // position in FeedingManager.feedingAreas: the save index

    bool isFree() const;
    bool cropAvailable() const;
    // The first open wait point, now occupied; nullptr when none is open.
    engine::Transform* enListAnimal();
    // Frees that wait point; a meal there (hasEaten) at a feed trough uses one unit and saves.
    void deListAnimal(const engine::Transform* waitTranform, bool hasEaten);
    bool isFeed() const { return !crops.empty(); }
    bool GetCropWithFreeSpace() const;
    int SpaceAvailableCount() const;
    int FeedCount() const;
    bool HasSpace() const { return SpaceAvailableCount() > 0; }
    // Fills exactly the last amount slots and frees every wait point.
    void setAllCrops(int amount);
    // The auto-feed booster: every slot at once, saved at once.
    void ForceFill();

    // Fills the first empty slot (the drop zone); false when none is empty. Icons are left alone.
    bool FillOne();
    // Shows the icons of the current fill.
    void RefreshIcons();
    void UpdateCounterText();

  private:
    static void Show(const engine::Ref<engine::GameObject>& obj, bool on);
};
