/*
 * Keeps a stack of items for a table, the player or a helper, in one of two ways. A placeholder
 * table holds only stackCount and shows that many FakeItems; the others hold real items in
 * columns, dealt out in turn so that stackCount gives the column of the next or last item. Pushes
 * and pops change the count first and then bring texts, placeholders, crates and the booster pad
 * into line with it. SetTable rebuilds a saved count, mostly through the same pushObj that play
 * uses.
 */
#include "farm/StackHandler.h"

#include <algorithm>
#include <string>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerController.h"
#include "farm/ResourcesBooster.h"
#include "farm/gameItem.h"
#include "farm/playerHerdControl.h"
#include "goals/GeneratePaths.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"

namespace {

// The delay given to pushObj counts steps of this length, so a delay of 4 waits 0.2 seconds.
constexpr double kDelayStepSeconds = 0.05;

using Assets::Brimvale::Scripts::UI::GameWindow;

// The HUD window, whose stack panel shows the player's stack; none before the interface exists.
GameWindow* Hud() {
    auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get();
    return ui ? ui->GetWindow<GameWindow>() : nullptr;
}

void Pulse() {
    if (SoundManager* sm = SoundManager::SM.get()) sm->Vibrate();
}

// Decides which of the two clips PlaySoundClip plays for a pushed item.
bool IsBottle(ItemType t) {
    switch (t) {
        case ItemType::milkBottle:
        case ItemType::milkGoat:
        case ItemType::milkCow:
        case ItemType::date:
        case ItemType::olivesOil:
        case ItemType::tomatoKethup:
            return true;
        default:
            return false;
    }
}

// Height of a slot above its column's base: index 3 with items 0.2 high lies 0.6 up.
engine::Vector3 SlotOffset(size_t index, float itemHeight) {
    return engine::Vector3::up() * (static_cast<float>(index) * itemHeight);
}

// Hides only the mesh renderer; the item's object stays active and stays in its column.
void SetRendererShown(gameItem& item, bool on) {
    if (auto* r = item.gameObject().GetComponentInChildren<engine::MeshRenderer>(true)) r->set_enabled(on);
}

// Null while there is no game manager or it has no pool, so callers must test the result.
PoolManager* Pool() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->poolManager.get() : nullptr;
}

}  // namespace

void StackHandler::SetShown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* g = obj.get()) g->SetActive(on);
}

void StackHandler::Awake() {
    // Only a locally saved table restores itself here. The restore checks the pad again, since the
    // count may have changed.
    CheckForResoourceBooster();
    if (localSave) CheckOnInitiation();
}

// Decides how pushObj places a real item: within the call for these stacks, or through the wait
// routine for the rest. Stacks handled at once ignore the delay and the isFake flag.
bool StackHandler::Immediate() const {
    if (trainStack) return true;
    switch (stackType) {
        case StackType::general:
        case StackType::train:
        case StackType::trainGoat:
        case StackType::trainCow:
        case StackType::trainChickenEgg:
        case StackType::trainSheepWool:
        case StackType::trainOstrichEgg:
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Pushing

void StackHandler::pushObj(gameItem* item, float delay, bool isInstant, bool isFake, bool dontCount) {
    // Picking up counts towards tasks and missions only on the player's own stack, and only with a
    // real item, since both need its kind.
    if (isPlayer && item) {
        if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
            tasks->UpdatePickItemTask(item->itemtype, 1);
        else
            MissingReference("TaskSystemManager.instance");
        Pulse();
        if (MissionManager* missions = MissionManager::instance.get())
            missions->UpdateCollectProductMission(item->itemtype, 1);
        else
            MissingReference("MissionManager.instance");
    }
    // Coins make no sound here, nor do count-only pushes without an item.
    if (item && item->itemtype != ItemType::coin) PlaySoundClip(IsBottle(item->itemtype));

    if (!PlaceholderMode()) {
        if (!item || stackList.empty()) {
            engine::Debug::LogError(
                "StackHandler.pushObj: " + std::string(item ? "a stack without columns" : "no item") +
                " on " + gameObject().name);
        } else if (Immediate()) {
            // Items are dealt to the columns in turn. With 3 columns and a count of 7 the new item
            // goes to column 1, which already holds items 1 and 4, so it lands in slot 2.
            StackHolder& column = stackList[static_cast<size_t>(stackCount % Columns())];
            column.objStack.push_back(item);
            // With dontCount the item joins the column but the count stays, so the next push picks
            // the same column.
            if (!dontCount) ++stackCount;
            item->transform().SetParent(column.container.get());
            saveDataFunc();
            UpdateTexts();
            item->gameObject().SetActive(true);
            // On this path isInstant reaches moveItem only when the stack has no fixed kind.
            const bool anyKind = storingType == ItemType::none;
            item->moveItem(item->transform().position(), column.container.get(),
                           SlotOffset(column.objStack.size() - 1, item->itemHeight), anyKind, false,
                           anyKind && isInstant, false, nullptr);
        } else if (!StartRoutine(wait(item, delay, isInstant, isFake))) {
            // The count needs no correction here, because wait raises it itself once it places the
            // item.
            engine::Debug::LogWarning("StackHandler.pushObj: " + gameObject().name + " is hidden; the push is dropped");
        }
    } else if (isFake) {
        // A fake push only shows an item flying to the stack; neither the count nor the save
        // changes.
        if (item && !stackList.empty()) StartRoutine(wait(item, delay, isInstant, true));
    } else {
        ++stackCount;
        saveDataFunc();
        if (stackCount < 0) stackCount = 0;
        const int placeholders = static_cast<int>(FakeItems.size());
        // The popup stands for the items that no longer have a placeholder: with 10 of them it
        // appears at the eleventh item.
        if (placeholders < stackCount) SetShown(counterPopup, true);
        engine::Transform* container = stackList.empty() ? nullptr : stackList[0].container.get();
        // The item flies in and goes back to its pool: the table keeps only the count.
        if (item) item->transform().SetParent(container);
        // The new item belongs to the placeholder at count - 1, so a count of 4 uses index 3.
        // Above the number of placeholders there is none, and the item flies to the container
        // instead.
        const bool onPlaceholder = stackCount <= placeholders;
        engine::GameObject* placeholder =
            onPlaceholder && stackCount > 0 ? FakeItems[static_cast<size_t>(stackCount - 1)].get() : nullptr;
        // Without a flight the placeholder is shown now and the item, if there is one, is switched
        // off. In a flight the placeholder is handed to moveItem rather than shown here, which is
        // why canPick looks at whether it is active.
        if (isInstant || !item) {
            if (placeholder) placeholder->SetActive(true);
            if (item) item->gameObject().SetActive(false);
        } else if (!onPlaceholder) {
            item->moveItem(item->transform().position(), container, {}, false, true, false, false, nullptr);
        } else if (placeholder) {
            item->moveItem(item->transform().position(), &placeholder->transform(), {}, false, true, false,
                           false, placeholder);
        }
        UpdateTexts();
    }

    CheckForResoourceBooster();
    // Only the player's stack drives the HUD, so other stacks skip the capacity display.
    if (isPlayer) {
        CheckIfCapacityIsFull(false);
        EnableAndDisableCrates();
    }
    if (isHelperWithCrates) HelperCrates();
}

// Takes a Ref rather than a pointer, because the item may be destroyed during the delay and the
// check after it must notice that. An instant push or a delay of 0 does not wait at all.
engine::Routine StackHandler::wait(engine::Ref<gameItem> itemRef, float delay, bool isInstant, bool isFake) {
    if (!isInstant && delay > 0) co_await engine::WaitSeconds(delay * kDelayStepSeconds);
    gameItem* item = itemRef.get();
    if (!item || stackList.empty()) co_return;
    // The column is taken from the count when the wait ends, not when the push was asked for.
    StackHolder& column = stackList[static_cast<size_t>(std::max(stackCount, 0) % Columns())];
    item->transform().SetParent(column.container.get());
    // A fake item flies to the slot the next real item would take, which is the column's present
    // size, and is not added or counted.
    if (isFake) {
        item->moveItem(item->transform().position(), column.container.get(),
                       SlotOffset(column.objStack.size(), item->itemHeight), false, false, isInstant, true,
                       nullptr);
        co_return;
    }
    ++stackCount;
    // Added before the move, so size - 1 below is this item's own slot.
    column.objStack.push_back(item);
    saveDataFunc();
    UpdateTexts();
    item->moveItem(item->transform().position(), column.container.get(),
                   SlotOffset(column.objStack.size() - 1, item->itemHeight), false, false, isInstant, false,
                   nullptr);
}

// Adds a whole amount at once to a placeholder table; other stacks only play the sound. With a
// count of 3, an amount of 5 and 6 placeholders, the count becomes 8 and all 6 are shown. The
// count is not saved here; saveBefore can store such a total ahead of time.
void StackHandler::pushObj(int amount) {
    if (auto* s = itemsSound.get()) s->Play();
    if (!PlaceholderMode()) return;
    stackCount += amount;
    const int shown = stackCount <= 0 ? 0 : std::min(stackCount, static_cast<int>(FakeItems.size()));
    for (int i = 0; i < shown; ++i) SetShown(FakeItems[static_cast<size_t>(i)], true);
    UpdateTexts();
}

// ---------------------------------------------------------------------------------------------
// Popping

gameItem* StackHandler::popObj() {
    if (isPlayer) Pulse();
    // The caller gets the item either way: a real one taken off its column and detached, or for a
    // placeholder table a fresh one from the pool. Null means there was none to give.
    if (!PlaceholderMode()) {
        gameItem* item = nullptr;
        if (stackCount > 0 && !stackList.empty()) {
            // Reverses the dealing in pushObj: with 3 columns and a count of 8 the last item has
            // index 7, so it is on top of column 1.
            StackHolder& column = stackList[static_cast<size_t>((stackCount - 1) % Columns())];
            while (!column.objStack.empty() && !item) {  // a destroyed item is skipped
                item = column.objStack.back().get();
                column.objStack.pop_back();
            }
        }
        if (!item) {
            engine::Debug::LogError("StackHandler.popObj: nothing to pop on " + gameObject().name);
            return nullptr;
        }
        // Lowered only after an item was found, so a failed pop leaves the count as it was.
        --stackCount;
        UpdateTexts();
        item->transform().SetParent(nullptr);
        CheckForResoourceBooster();
        if (isHelperWithCrates) HelperCrates();
        return item;
    }

    --stackCount;
    const int placeholders = static_cast<int>(FakeItems.size());
    // With collectOnTrigger the placeholders and popup are left alone during the pickup;
    // AdjustStacks sets them from the count, as StackAdjuster does when a carrier leaves.
    if (!collectOnTrigger) {
        SetShown(counterPopup, placeholders < stackCount);
        // The count is already lowered, so it is the index of the placeholder to hide: going from
        // 5 to 4 hides index 4, the fifth.
        if (stackCount >= 0 && stackCount < placeholders)
            SetShown(FakeItems[static_cast<size_t>(stackCount)], false);
    }
    UpdateTexts();
    gameItem* item = nullptr;
    if (PoolManager* pool = Pool())
        item = pool->getItem(storingType);
    else
        engine::Debug::LogError("StackHandler.popObj: no item pool");
    if (item) {
        // Makes the item appear where it was taken from. The clamp covers counts beyond the
        // placeholders: with 10 of them and 14 items left it appears at index 9.
        const int at = std::clamp(stackCount, 0, placeholders - 1);
        if (engine::GameObject* p = FakeItems[static_cast<size_t>(at)].get())
            item->transform().set_position(p->transform().position());
    }
    CheckForResoourceBooster();
    return item;
}

// Takes a given item out of any place in a column, not just the top. The other items are not
// moved, and since popObj and TopItem work out the column from the count,
// RecalculateAllStackItemPositions is what makes the columns even again.
gameItem* StackHandler::popSpecificObj(gameItem* item, int stackIndex) {
    if (stackIndex < 0 || stackIndex >= Columns()) {
        engine::Debug::LogWarningf("Invalid stackIndex: {}", stackIndex);
        return nullptr;
    }
    auto& items = stackList[static_cast<size_t>(stackIndex)].objStack;
    // The test for a null argument matters: without it, null would match the Ref of a destroyed
    // item and be used below.
    auto it = std::find_if(items.begin(), items.end(),
                           [item](const engine::Ref<gameItem>& r) { return item && r.get() == item; });
    if (it == items.end()) return nullptr;
    items.erase(it);  // the items above keep their order
    --stackCount;
    item->transform().SetParent(nullptr);
    // ShowCrates may have hidden it while it lay under the crates.
    SetRendererShown(*item, true);
    UpdateTexts();
    CheckForResoourceBooster();
    if (isPlayer) {
        EnableAndDisableCrates();
        CheckIfCapacityIsFull(false);
    }
    return item;
}

// Gathers the living items column by column and deals them out again in turn, closing gaps. The
// order can change: columns a d, b and c become a c, d and b. References to destroyed items are
// dropped, while stackCount is left as it is.
void StackHandler::RecalculateAllStackItemPositions() {
    if (stackList.empty()) return;
    std::vector<engine::Ref<gameItem>> all;
    for (auto& column : stackList) {
        for (auto& r : column.objStack)
            if (r) all.push_back(r);
        column.objStack.clear();
    }
    for (size_t i = 0; i < all.size(); ++i) {
        StackHolder& column = stackList[i % stackList.size()];
        gameItem* item = all[i].get();
        column.objStack.push_back(item);
        item->transform().SetParent(column.container.get());
        item->transform().set_localPosition(SlotOffset(column.objStack.size() - 1, item->itemHeight));
    }
}

// ---------------------------------------------------------------------------------------------
// Questions

const gameItem* StackHandler::TopItem() const {
    // Uses the same column as popObj but removes nothing. The result is also null when that column
    // is empty or its last item was destroyed.
    if (stackList.empty() || stackCount <= 0) return nullptr;
    const auto& column = stackList[static_cast<size_t>(stackCount - 1) % stackList.size()].objStack;
    return column.empty() ? nullptr : column.back().get();
}

bool StackHandler::canPick() const {
    if (stackCount <= 0) return false;
    const int placeholders = static_cast<int>(FakeItems.size());
    // Without placeholders, or with more items than placeholders, the count alone decides.
    if (placeholders == 0 || stackCount > placeholders) return true;
    // An item in flight is already counted, so the topmost placeholder must be visible before it
    // can be picked.
    const engine::GameObject* p = FakeItems[static_cast<size_t>(stackCount - 1)].get();
    return p && p->activeSelf();
}

bool StackHandler::canStore() const {
    if (stackCount >= maxPickAmount) return false;
    // Where a linked herd control sits with a player controller, that controller has the final
    // say, but this stack's own limit is tested first.
    if (playerHerdControl* herd = herdControl.get())
        if (auto* player = herd->GetComponent<PlayerController>()) return player->CanStore();
    return true;
}

// The player may carry twice maxPickAmount in crates: with 10 the limit is 20, the same point at
// which CheckIfCapacityIsFull shows the stack as full.
bool StackHandler::canStoreCratesStack() const {
    return stackCount < (isPlayer ? 2 * maxPickAmount : maxPickAmount);
}

// Free means that there is nothing to pick and no herd is attached; an unset herd control counts
// as no herd.
bool StackHandler::isFree() const {
    if (canPick()) return false;
    playerHerdControl* herd = herdControl.get();
    return !herd || herd->herds.empty();
}

bool StackHandler::ContainsItemType(ItemType type) const {
    for (const auto& column : stackList)
        for (const auto& r : column.objStack)
            if (r && r->itemtype == type) return true;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Display

void StackHandler::AdjustStacks() {
    // popObj on a placeholder table can take the count below zero, so it is put right before
    // anything is drawn from it.
    if (stackCount < 0) stackCount = 0;
    AdjustSaleTableStack();
    UpdateTexts();
    if (static_cast<int>(FakeItems.size()) < stackCount) SetShown(counterPopup, true);
}

void StackHandler::AdjustSaleTableStack() {
    // A count of 3 shows indexes 0 to 2 and hides the rest; a count above the number of
    // placeholders shows them all.
    for (size_t i = 0; i < FakeItems.size(); ++i) SetShown(FakeItems[i], static_cast<int>(i) < stackCount);
}

void StackHandler::UpdateTexts() {
    if (auto* t = stackText.get()) t->text = std::to_string(stackCount);
}

// Switches the items off and forgets them. The saved count and the text are not touched;
// clearValues is the one that saves a zero.
void StackHandler::ClearStack() {
    for (auto& column : stackList) {
        for (auto& r : column.objStack)
            if (gameItem* item = r.get()) item->gameObject().SetActive(false);
        column.objStack.clear();
    }
    stackCount = 0;
}

void StackHandler::clearValues() {
    stackCount = 0;
    // A limit of 0 makes canStore refuse everything until a new limit is set.
    maxPickAmount = 0;
    saveDataFunc();
}

void StackHandler::CheckForResoourceBooster() {
    if (!isRewardedResource) return;
    ResourcesBooster* pad = resourceBooster.get();
    // When one of these conditions fails the pad keeps its present state; it is not hidden.
    if (!pad || FarmSaves::TutorialCompleted() != 1 || !pad->AreaToTrigger()) return;
    // With a threshold of 5 the pad is on at 5 items and off at 6.
    pad->gameObject().SetActive(pad->amountTotriggerPopup >= stackCount);
}

void StackHandler::ShowCrates() {
    // One crate per two items, rounded up: 5 items need (5 - 1) / 2 + 1 = 3 crates.
    const int wanted = stackCount <= 0 ? 0 : (stackCount - 1) / 2 + 1;
    const int shown = std::min(static_cast<int>(crates.size()), wanted);
    for (size_t i = 0; i < crates.size(); ++i) SetShown(crates[i], static_cast<int>(i) < shown);
    if (GameWindow* hud = Hud()) hud->UpdateStackUI();
    // Only the top row stays visible above the crates.
    const int k = stackCount <= 0 ? 0 : (stackCount % 2 == 1 ? 1 : 2);
    size_t rows = 0;
    for (const auto& column : stackList) rows = std::max(rows, column.objStack.size());
    // Numbers the items row by row, the order in which they were dealt. With 5 items the top row
    // holds 1, so places 0 to 3 are hidden and place 4 stays visible. A destroyed item still takes
    // up its place.
    int place = 0;
    for (size_t row = 0; row < rows; ++row)
        for (const auto& column : stackList) {
            // A shorter column has nothing in this row, and no place is counted for it.
            if (row >= column.objStack.size()) continue;
            if (gameItem* item = column.objStack[row].get()) SetRendererShown(*item, place >= stackCount - k);
            ++place;
        }
}

void StackHandler::EnableAndDisableCrates() {
    ShowCrates();
}
void StackHandler::HelperCrates() {
    ShowCrates();
}

void StackHandler::CheckIfCapacityIsFull(bool) {
    GameWindow* hud = Hud();
    if (!hud) return;
    // Full at twice maxPickAmount, when the HUD swaps its number display for the maximum sign and
    // turns the panel red.
    const bool full = stackCount >= 2 * maxPickAmount;
    SetShown(hud->maxOnStack, full);
    SetShown(hud->otherNumbers, !full);
    engine::GameObject* panel = hud->stackingUi.get();
    if (auto* img = panel ? panel->GetComponent<engine::Image>() : nullptr)
        img->color = full ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1);
}

void StackHandler::PlaySoundClip(bool isBottle) {
    engine::AudioSource* s = itemsSound.get();
    // A clip still playing is left to finish, so a quick run of pushes does not restart it each
    // time.
    if (!s || s->isPlaying()) return;
    s->clip = isBottle ? bottleSoundClip : otherItemsSoundClip;
    s->Play();
}

// ---------------------------------------------------------------------------------------------
// Saving and restoring

void StackHandler::saveDataFunc(bool) {
    // A local save goes to PlayerPrefs whatever the stack type or dontSafeEntry says. Otherwise
    // the count goes to the farm save, except for general stacks and those with dontSafeEntry set,
    // which store nothing.
    if (stackType != StackType::general && !dontSafeEntry && !localSave)
        FarmSaves::SetTableCount(stackType, stackCount);
    else if (localSave)
        engine::PlayerPrefs::SetInt(localSavePath, stackCount);
}

// Stores the total as it will be once the amount has arrived, leaving stackCount alone: with 30
// held and 20 coming, 50 is saved. Without a local save this applies to the two coin stacks only.
void StackHandler::saveBefore(int amount) {
    if (localSave)
        engine::PlayerPrefs::SetInt(localSavePath, stackCount + amount);
    else if (stackType == StackType::coin2 || stackType == StackType::coin)
        FarmSaves::SetTableCount(stackType, stackCount + amount);
}

void StackHandler::CheckOnInitiation() {
    int count = 0;
    ItemType kind = storingType;
    if (localSave) {
        // A key that was never written reads as 0, so a new table starts empty.
        count = engine::PlayerPrefs::GetInt(localSavePath, 0);
    } else {
        auto saved = FarmSaves::TableCount(stackType);
        // With no saved entry the table keeps what it has.
        if (!saved) return;
        count = *saved;
        kind = FarmSaves::RestoreKind(stackType);
    }
    SetTable(count, kind);
}

void StackHandler::SetTable(int count, ItemType itemType) {
    const int placeholders = static_cast<int>(FakeItems.size());
    // More items than placeholders need no pushes: with 6 placeholders and 40 items all 6 are
    // shown and the count is set directly. The loop below instead adds to the present count, so it
    // expects an empty table.
    if (placeholders > 0 && placeholders < count) {
        for (auto& p : FakeItems) SetShown(p, true);
        stackCount = count;
        saveDataFunc();
        UpdateTexts();
        SetShown(counterPopup, true);
        CheckForResoourceBooster();
        return;
    }
    for (int i = 0; i < count; ++i) {
        gameItem* item = nullptr;
        // Only a table of real items needs something from the pool; a placeholder table is
        // restored with count-only pushes.
        if (placeholders == 0) {
            PoolManager* pool = Pool();
            item = pool ? pool->getItem(itemType) : nullptr;
            if (!item) {
                engine::Debug::LogError("StackHandler.SetTable: no pooled item to restore on " +
                                        gameObject().name);
                // Items restored before this point stay on the table.
                return;
            }
            item->transform().set_position(transform().position());
        }
        pushObj(item, 0, true, false, false);
    }
    CheckForResoourceBooster();  // an empty table pushes nothing, yet its pad must show
}

// ---------------------------------------------------------------------------------------------
// Guide line

void StackHandler::SetLineRenderer(bool active) {
    // The line guides the player to an empty corn trough, and only between the end of the tutorial
    // and the unlocking of chickenArea1. Each early return leaves the line as it was, even when it
    // was asked to go off.
    if (FarmSaves::TutorialCompleted() != 1) return;
    GameManager* hub = GameManager::instance.get();
    FeedingManager* troughs = hub ? hub->feedingManager.get() : nullptr;
    if (!troughs) {
        MissingReference("GameManager.feedingManager");
        return;
    }
    if (!troughs->isEmptyFeedingAreaAvailable(ItemType::corn)) return;
    if (const TaskSystemManager* tasks = TaskSystemManager::instance.get()) {
        if (tasks->currentTask && tasks->currentTask->areaId == mapArea::chickenArea1) return;
    } else {
        // Reported, but not a reason to stop: without a task manager the area check below still
        // decides.
        MissingReference("TaskSystemManager.instance");
    }
    if (FarmSaves::AreaUnlockStatus(mapArea::chickenArea1) == 1) return;
    // hub cannot be null here, because the troughs were reached through it.
    TutorialManager* tutorial = hub->tutorialManager.get();
    if (engine::GameObject* line = tutorial ? tutorial->lineRendrer.get() : nullptr)
        line->SetActive(active);
    else
        MissingReference("TutorialManager.lineRendrer");
    // The path needs an end point only while the line is shown.
    if (!active) return;
    if (GeneratePaths* paths = GeneratePaths::instance.get())
        paths->finalPosition = Position();
    else
        MissingReference("GeneratePaths.instance");
}

engine::Vector3 StackHandler::Position() const {
    GameManager* hub = GameManager::instance.get();
    FeedingManager* troughs = hub ? hub->feedingManager.get() : nullptr;
    FeedingArea* trough = troughs ? troughs->GetEmptyFeedingArea(ItemType::corn) : nullptr;
    const engine::Vector3 at = trough ? trough->transform().position() : engine::Vector3{};
    // Normalizing puts the point exactly 2 units from the trough in a random direction, so each
    // call gives a different one. Without an empty trough it lies around the world origin.
    return at + engine::Random::insideUnitSphere().normalized() * 2.0f;
}
