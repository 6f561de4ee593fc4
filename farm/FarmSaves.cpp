/*
 * Maps stack kinds to accessors of the save manager, so that the farm can read and write counts by
 * kind. A table call first looks up the kind's getter and setter, then asks for the manager, and
 * only then touches the save. RestoreKind is a separate mapping that needs no manager, and the
 * remaining functions go through the same manager check.
 */
#include "farm/FarmSaves.h"

#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"

namespace FarmSaves {
namespace {

using M = GameSavedDataManager;
// Pointers to the getter and setter of one saved count. Keeping them as a pair means a kind can't
// be read from one field and written to another.
struct Slot {
    int (M::*get)() const;
    void (M::*set)(int);
};

// A kind listed here should also have a case in RestoreKind, which now covers the same kinds;
// otherwise its count is saved but its item kind comes back as none.
std::optional<Slot> SlotOf(StackType kind) {
    switch (kind) {
        case StackType::milk:
            return Slot{&M::milkTable, &M::set_milkTable};
        case StackType::coin:
            return Slot{&M::coinTable, &M::set_coinTable};
        case StackType::train:
            return Slot{&M::TrainTable, &M::set_TrainTable};
        case StackType::goatMilk:
            return Slot{&M::goatMilkTable, &M::set_goatMilkTable};
        case StackType::trainGoat:
            return Slot{&M::trainTableGoat, &M::set_trainTableGoat};
        case StackType::cowMilk:
            return Slot{&M::cowMilkTable, &M::set_cowMilkTable};
        case StackType::trainCow:
            return Slot{&M::trainTableCow, &M::set_trainTableCow};
        case StackType::chickenEggs:
            return Slot{&M::chickenEggTable, &M::set_chickenEggTable};
        case StackType::SheepWool:
            return Slot{&M::sheepWoolTable, &M::set_sheepWoolTable};
        case StackType::OstrichEggs:
            return Slot{&M::OstrichEggTable, &M::set_OstrichEggTable};
        case StackType::trainChickenEgg:
            return Slot{&M::trainTableChickenEgg, &M::set_trainTableChickenEgg};
        case StackType::trainSheepWool:
            return Slot{&M::trainTableSheepWool, &M::set_trainTableSheepWool};
        case StackType::trainOstrichEgg:
            return Slot{&M::trainTableOstrichEgg, &M::set_trainTableOstrichEgg};
        case StackType::coin2:
            return Slot{&M::coinTable2, &M::set_coinTable2};
        case StackType::CornCrop:
            return Slot{&M::CornCropTable, &M::set_CornCropTable};
        case StackType::WheatCrop:
            return Slot{&M::WheatCropTable, &M::set_WheatCropTable};
        case StackType::CabageCrop:
            return Slot{&M::cabageCropTable, &M::set_cabageCropTable};
        default:
            return std::nullopt;
    }
}

// A manager whose save data is not there yet counts as missing, so callers need only one null
// test. The flag is static, so the warning appears once per run, whichever function hits it first.
GameSavedDataManager* Manager() {
    GameSavedDataManager* m = GameSavedDataManager::Get();
    if (!m || !m->saveData) {
        static bool said = false;
        if (!said) engine::Debug::LogWarning("Farm saved counts: no save manager; nothing is read or written");
        said = true;
        return nullptr;
    }
    return m;
}

}  // namespace

// Two kinds of "nothing" are kept apart: nullopt means the kind has no saved count, while 0 may be
// a stored zero or a missing manager.
std::optional<int> TableCount(StackType kind) {
    auto slot = SlotOf(kind);
    if (!slot) return std::nullopt;
    GameSavedDataManager* m = Manager();
    return m ? (m->*(slot->get))() : 0;
}

// The count is written as given, with no range check. An unsupported kind returns before the
// manager is asked for, so it never triggers the warning.
void SetTableCount(StackType kind, int count) {
    auto slot = SlotOf(kind);
    if (!slot) return;
    GameSavedDataManager* m = Manager();
    if (!m) return;
    (m->*(slot->set))(count);
}

// A table and its train counterpart share an item kind. coin and coin2 have separate saved counts,
// but both are refilled with ItemType::coin.
ItemType RestoreKind(StackType kind) {
    switch (kind) {
        case StackType::milk:
        case StackType::train:
            return ItemType::milkBottle;
        case StackType::coin:
        case StackType::coin2:
            return ItemType::coin;
        case StackType::goatMilk:
        case StackType::trainGoat:
            return ItemType::milkGoat;
        case StackType::cowMilk:
        case StackType::trainCow:
            return ItemType::milkCow;
        case StackType::chickenEggs:
        case StackType::trainChickenEgg:
            return ItemType::egg;
        case StackType::SheepWool:
        case StackType::trainSheepWool:
            return ItemType::wool;
        case StackType::OstrichEggs:
        case StackType::trainOstrichEgg:
            return ItemType::ostrichegg;
        case StackType::CornCrop:
            return ItemType::corn;
        case StackType::WheatCrop:
            return ItemType::wheat;
        case StackType::CabageCrop:
            return ItemType::cabage;
        default:
            return ItemType::none;
    }
}

// The old count is not read or summed here; the amount goes straight to the manager's setter.
void AddChickenEggsInArea(int amount) {
    GameSavedDataManager* m = Manager();
    if (!m) return;
    m->set_ChickenEggsInArea(amount);
}

int TutorialCompleted() {
    GameSavedDataManager* m = Manager();
    return m ? m->tutorialCompleted() : 0;
}

// Without a manager the answer is 0, so the area counts as locked.
int AreaUnlockStatus(mapArea area) {
    GameSavedDataManager* m = Manager();
    return m ? m->GetAreaUnlockStatus(area) : 0;
}

}  // namespace FarmSaves
