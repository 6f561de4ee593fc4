#include "farm/FarmSaves.h"

#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"

namespace FarmSaves {
namespace {

struct Slot {
    int GameValueData::*count;
    bool stamped;  // train tables are flushed with the table save instead
};

std::optional<Slot> SlotOf(StackType kind) {
    switch (kind) {
        case StackType::milk:
            return Slot{&GameValueData::milkTable, true};
        case StackType::coin:
            return Slot{&GameValueData::coinTable, true};
        case StackType::train:
            return Slot{&GameValueData::trainTable, false};
        case StackType::goatMilk:
            return Slot{&GameValueData::goatMilkTable, true};
        case StackType::trainGoat:
            return Slot{&GameValueData::trainTableGoat, false};
        case StackType::cowMilk:
            return Slot{&GameValueData::cowMilkTable, true};
        case StackType::trainCow:
            return Slot{&GameValueData::trainTableCow, false};
        case StackType::chickenEggs:
            return Slot{&GameValueData::ChickenEggTable, true};
        case StackType::SheepWool:
            return Slot{&GameValueData::SheepWoolTable, true};
        case StackType::OstrichEggs:
            return Slot{&GameValueData::OstrichEggTable, true};
        case StackType::trainChickenEgg:
            return Slot{&GameValueData::trainTableChickenEgg, false};
        case StackType::trainSheepWool:
            return Slot{&GameValueData::trainTableSheepWool, false};
        case StackType::trainOstrichEgg:
            return Slot{&GameValueData::trainTableOstrichEgg, false};
        case StackType::coin2:
            return Slot{&GameValueData::coinTable2, true};
        case StackType::CornCrop:
            return Slot{&GameValueData::cornCropTable, true};
        case StackType::WheatCrop:
            return Slot{&GameValueData::wheatCropTable, true};
        case StackType::CabageCrop:
            return Slot{&GameValueData::cabageCropTable, true};
        default:
            return std::nullopt;
    }
}

GameSavedDataManager* Manager() {
    GameSavedDataManager* m = GameSavedDataManager::Get();
    if (!m || !m->saveData) {
        NotBuiltYet("GameSavedDataManager (farm saved counts)");
        return nullptr;
    }
    return m;
}

}  // namespace

std::optional<int> TableCount(StackType kind) {
    auto slot = SlotOf(kind);
    if (!slot) return std::nullopt;
    GameSavedDataManager* m = Manager();
    return m ? m->data().gameValueSavedData.*(slot->count) : 0;
}

void SetTableCount(StackType kind, int count) {
    auto slot = SlotOf(kind);
    if (!slot) return;
    GameSavedDataManager* m = Manager();
    if (!m) return;
    m->data().gameValueSavedData.*(slot->count) = count;
    if (slot->stamped) m->StampedSave(SaveDataTypes::gameValueData);
}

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

void AddChickenEggsInArea(int amount) {
    GameSavedDataManager* m = Manager();
    if (!m) return;
    m->data().gameValueSavedData.chickenEggsInAreaCounter += amount;
    m->StampedSave(SaveDataTypes::gameValueData);
}

}  // namespace FarmSaves
