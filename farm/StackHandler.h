#pragma once
// The item stack of one carrier or table: the hand-over point of the farm. Items (pooled
// gameItem objects) stand in one or more columns; pushes deal them out column by column (the
// column of a push is the count before it modulo the columns) and pops undo them in reverse.
//
// Placeholder mode (a non-empty FakeItems list): a table shows a fixed row of placeholder objects
// and keeps only a count; pushed items fly in and go back to their pool (the stack keeps no
// reference to them), and a pop hands out a fresh pooled item of storingType.
//
// Table kinds save their count where StackType says (FarmSaves); a localSave stack saves it as an
// integer preference under localSavePath instead. Counts in items.
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "core/StackType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"

class gameItem;
class playerHerdControl;
class ResourcesBooster;

class StackHandler : public engine::Component {
public:
    // One column: items parented to container, bottom first (the back is the top).
    struct StackHolder {
        engine::Ref<engine::Transform> container;
        std::vector<engine::Ref<gameItem>> objStack;
    };

    engine::Ref<engine::AudioSource> itemsSound;
    std::string bottleSoundClip, otherItemsSoundClip;
    bool isHelperWithCrates = false;
    std::vector<engine::Ref<engine::GameObject>> crates;
    bool isPlayer = false;  // double capacity, task and mission reports, HUD state
    StackType stackType = StackType::general;
    ItemType storingType = ItemType::none;                   // none: any kind
    std::vector<engine::Ref<engine::GameObject>> FakeItems;  // placeholders
    engine::Ref<engine::Text> stackText;
    bool isRewardedResource = false;
    engine::Ref<ResourcesBooster> resourceBooster;
    bool trainStack = false;        // immediate placement whatever the kind
    bool collectOnTrigger = false;  // placeholder pops leave placeholders and popup alone
    std::vector<StackHolder> stackList;
    std::vector<StackHolder> stackListFeed;
    int stackCountFeed = 0;
    int stackCount = 0;
    int maxPickAmount = 3;  // the player's stack holds twice this
    engine::Ref<playerHerdControl> herdControl;
    bool dontSafeEntry = false;
    bool localSave = false;
    std::string localSavePath;
    engine::Ref<engine::Transform> pickPoint;
    engine::Ref<engine::Transform> dropPoint;  // no behaviour
    engine::Ref<engine::GameObject> counterPopup;

    void Awake() override;

    // --- pushing and popping ---
    // Adds one item; item may be null in placeholder mode (a count-only push). Table kinds other
    // than the immediate ones place it after delay x 0.05 s (at once when isInstant).
    void pushObj(gameItem* item, float delay, bool isInstant, bool isFake, bool dontCount);
    // Placeholder stacks: adds amount to the count and shows placeholders. Saves nothing.
    void pushObj(int amount);
    // The top item (normal mode) or a fresh pooled item (placeholder mode); callers test canPick.
    // nullptr with an error line when there is nothing to pop.
    gameItem* popObj();
    // Takes a given item out of a column, the others keep their order; nullptr when the column
    // is out of range ("Invalid stackIndex: {0}") or does not hold the item.
    gameItem* popSpecificObj(gameItem* item, int stackIndex);
    // Re-deals every item: column by column, bottom to top, item i to column i mod columns.
    void RecalculateAllStackItemPositions();

    // --- questions ---
    bool canPick() const;
    // The item popObj hands out next in normal mode (the top of its pop column); nullptr when none.
    const gameItem* TopItem() const;
    bool canPickFeed() const { return stackCountFeed > 0; }
    bool canStore() const;
    bool canStoreCratesStack() const;
    bool isFree() const;
    bool ContainsItemType(ItemType type) const;

    // --- display ---
    void AdjustStacks();
    void AdjustSaleTableStack();
    void UpdateTexts();
    void ClearStack();
    void clearValues();
    void CheckForResoourceBooster();
    void EnableAndDisableCrates();
    void HelperCrates();
    void CheckIfCapacityIsFull(bool fake);
    void PlaySoundClip(bool isBottle);

    // --- saving and restoring ---
    void SetTable(int count, ItemType itemType);
    void CheckOnInitiation();
    void saveDataFunc(bool overrideSafeEntry = false);
    // Before coins fly in: stores the count plus the coming amount.
    void saveBefore(int amount);

    // --- guide line to an empty corn trough ---
    void SetLineRenderer(bool active);
    engine::Vector3 Position() const;

private:
    bool Immediate() const;
    bool PlaceholderMode() const { return !FakeItems.empty(); }
    int Columns() const { return static_cast<int>(stackList.size()); }
    void Place(gameItem& item, StackHolder& column, bool isInstant, bool isFake, bool stackSize);
    engine::Routine wait(engine::Ref<gameItem> item, float delay, bool isInstant, bool isFake);
    void ShowCrates();
    static void SetShown(const engine::Ref<engine::GameObject>& obj, bool on);
};
