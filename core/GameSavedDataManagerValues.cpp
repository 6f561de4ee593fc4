// Game values, stack tables and storage accessors.
#include "core/GameSavedDataManager.h"

namespace {
// kValues must go with fields of values() and kStorage with fields of storage(). The compiler
// cannot catch a mix-up, since both are plain SaveDataTypes values: a seed setter passing kValues
// would change the storage record and name the other one for saving.
constexpr SaveDataTypes kValues = SaveDataTypes::gameValueData;
constexpr SaveDataTypes kStorage = SaveDataTypes::storageData;
}  // namespace

// The character is kept as an int and turned back into PlayerNames here. The cast does not check
// the number, so a saved value that matches no player is not caught, and code that switches on the
// result needs to allow for it.
PlayerNames GameSavedDataManager::selectedCharacter() const {
    return static_cast<PlayerNames>(values().selectedCharater);
}
// The cast to int mirrors the one in the getter, so what is stored depends on the numeric values
// of PlayerNames: changing those numbers would make an existing save select a different character.
void GameSavedDataManager::set_selectedCharacter(PlayerNames value) {
    StampedSet(values().selectedCharater, static_cast<int>(value), kValues);
}

int GameSavedDataManager::selectedFence() const {
    return values().selectedFence;
}
void GameSavedDataManager::set_selectedFence(int value) {
    StampedSet(values().selectedFence, value, kValues);
}

int GameSavedDataManager::selectedTrain() const {
    return values().selectedTrain;
}
void GameSavedDataManager::set_selectedTrain(int value) {
    StampedSet(values().selectedTrain, value, kValues);
}

int GameSavedDataManager::selectedTree() const {
    return values().selectedTree;
}
void GameSavedDataManager::set_selectedTree(int value) {
    StampedSet(values().selectedTree, value, kValues);
}

int GameSavedDataManager::selectedInventoryBuildingSkin() const {
    return values().selectedInventoryBuildingSkin;
}
void GameSavedDataManager::set_selectedInventoryBuildingSkin(int value) {
    StampedSet(values().selectedInventoryBuildingSkin, value, kValues);
}

int GameSavedDataManager::ChickenEggsInArea() const {
    return values().chickenEggsInAreaCounter;
}
// Unlike the selection setters above, this takes a change: with 4 eggs counted, 1 gives 5 and -1
// gives 3. The sum is not kept from falling below 0.
void GameSavedDataManager::set_ChickenEggsInArea(int value) {
    StampedSet(values().chickenEggsInAreaCounter, values().chickenEggsInAreaCounter + value, kValues);
}

// Table stacks, written at once.

int GameSavedDataManager::milkTable() const {
    return values().milkTable;
}
// The table setters replace the amount. To put 3 more on a table holding 5, the caller reads
// milkTable() and passes 8; passing 3 would drop the table to 3.
void GameSavedDataManager::set_milkTable(int value) {
    StampedSet(values().milkTable, value, kValues);
}

int GameSavedDataManager::coinTable() const {
    return values().coinTable;
}
void GameSavedDataManager::set_coinTable(int value) {
    StampedSet(values().coinTable, value, kValues);
}

int GameSavedDataManager::coinTable2() const {
    return values().coinTable2;
}
void GameSavedDataManager::set_coinTable2(int value) {
    StampedSet(values().coinTable2, value, kValues);
}

int GameSavedDataManager::goatMilkTable() const {
    return values().goatMilkTable;
}
void GameSavedDataManager::set_goatMilkTable(int value) {
    StampedSet(values().goatMilkTable, value, kValues);
}

int GameSavedDataManager::cowMilkTable() const {
    return values().cowMilkTable;
}
void GameSavedDataManager::set_cowMilkTable(int value) {
    StampedSet(values().cowMilkTable, value, kValues);
}

int GameSavedDataManager::chickenEggTable() const {
    return values().ChickenEggTable;
}
void GameSavedDataManager::set_chickenEggTable(int value) {
    StampedSet(values().ChickenEggTable, value, kValues);
}

int GameSavedDataManager::sheepWoolTable() const {
    return values().SheepWoolTable;
}
void GameSavedDataManager::set_sheepWoolTable(int value) {
    StampedSet(values().SheepWoolTable, value, kValues);
}

int GameSavedDataManager::OstrichEggTable() const {
    return values().OstrichEggTable;
}
void GameSavedDataManager::set_OstrichEggTable(int value) {
    StampedSet(values().OstrichEggTable, value, kValues);
}

int GameSavedDataManager::CornCropTable() const {
    return values().cornCropTable;
}
void GameSavedDataManager::set_CornCropTable(int value) {
    StampedSet(values().cornCropTable, value, kValues);
}

int GameSavedDataManager::WheatCropTable() const {
    return values().wheatCropTable;
}
void GameSavedDataManager::set_WheatCropTable(int value) {
    StampedSet(values().wheatCropTable, value, kValues);
}

int GameSavedDataManager::cabageCropTable() const {
    return values().cabageCropTable;
}
void GameSavedDataManager::set_cabageCropTable(int value) {
    StampedSet(values().cabageCropTable, value, kValues);
}

int GameSavedDataManager::milkDHTable() const {
    return values().milkDHTable;
}
void GameSavedDataManager::set_milkDHTable(int value) {
    StampedSet(values().milkDHTable, value, kValues);
}

// Train tables and orders change while goods are loaded: memory only until SaveTableData.

int GameSavedDataManager::TrainTable() const {
    return values().trainTable;
}
// Replaces the amount, as for the other tables, but passes no record tag, since nothing is written
// to the device at this point. A new amount is lost if the game stops before the record is saved.
void GameSavedDataManager::set_TrainTable(int value) {
    MemorySet(values().trainTable, value);
}

int GameSavedDataManager::trainTableGoat() const {
    return values().trainTableGoat;
}
void GameSavedDataManager::set_trainTableGoat(int value) {
    MemorySet(values().trainTableGoat, value);
}

int GameSavedDataManager::trainTableCow() const {
    return values().trainTableCow;
}
void GameSavedDataManager::set_trainTableCow(int value) {
    MemorySet(values().trainTableCow, value);
}

int GameSavedDataManager::trainTableChickenEgg() const {
    return values().trainTableChickenEgg;
}
void GameSavedDataManager::set_trainTableChickenEgg(int value) {
    MemorySet(values().trainTableChickenEgg, value);
}

int GameSavedDataManager::trainTableSheepWool() const {
    return values().trainTableSheepWool;
}
void GameSavedDataManager::set_trainTableSheepWool(int value) {
    MemorySet(values().trainTableSheepWool, value);
}

int GameSavedDataManager::trainTableOstrichEgg() const {
    return values().trainTableOstrichEgg;
}
void GameSavedDataManager::set_trainTableOstrichEgg(int value) {
    MemorySet(values().trainTableOstrichEgg, value);
}

int GameSavedDataManager::trainTableDH() const {
    return values().trainTableDH;
}
void GameSavedDataManager::set_trainTableDH(int value) {
    MemorySet(values().trainTableDH, value);
}

int GameSavedDataManager::trainOrder() const {
    return values().trainOrder;
}
// An order is held apart from the matching train table: trainTable and trainOrder are two fields,
// and neither setter adjusts or checks the other. A caller that loads goods against an order has
// to keep the two in step.
void GameSavedDataManager::set_trainOrder(int value) {
    MemorySet(values().trainOrder, value);
}

int GameSavedDataManager::trainOrderGoat() const {
    return values().trainOrderGoat;
}
void GameSavedDataManager::set_trainOrderGoat(int value) {
    MemorySet(values().trainOrderGoat, value);
}

int GameSavedDataManager::trainOrderCow() const {
    return values().trainOrderCow;
}
void GameSavedDataManager::set_trainOrderCow(int value) {
    MemorySet(values().trainOrderCow, value);
}

int GameSavedDataManager::trainOrderChickenEgg() const {
    return values().trainOrderChickenEgg;
}
void GameSavedDataManager::set_trainOrderChickenEgg(int value) {
    MemorySet(values().trainOrderChickenEgg, value);
}

int GameSavedDataManager::trainOrderSheepWool() const {
    return values().trainOrderSheepWool;
}
void GameSavedDataManager::set_trainOrderSheepWool(int value) {
    MemorySet(values().trainOrderSheepWool, value);
}

int GameSavedDataManager::trainOrderOstrichEgg() const {
    return values().trainOrderOstrichEgg;
}
void GameSavedDataManager::set_trainOrderOstrichEgg(int value) {
    MemorySet(values().trainOrderOstrichEgg, value);
}

int GameSavedDataManager::trainOrderDH() const {
    return values().trainOrderDH;
}
void GameSavedDataManager::set_trainOrderDH(int value) {
    MemorySet(values().trainOrderDH, value);
}

int GameSavedDataManager::buyPrice() const {
    return values().buyPrice;
}
void GameSavedDataManager::set_buyPrice(int value) {
    MemorySet(values().buyPrice, value);
}

int GameSavedDataManager::wheatCropState() const {
    return values().wheatCropState;
}
// Crop states go back to StampedSet and are replaced outright. The three crops have separate
// states, and each setter passes the int on without checking its range.
void GameSavedDataManager::set_wheatCropState(int value) {
    StampedSet(values().wheatCropState, value, kValues);
}

int GameSavedDataManager::cornCropState() const {
    return values().cornCropState;
}
void GameSavedDataManager::set_cornCropState(int value) {
    StampedSet(values().cornCropState, value, kValues);
}

int GameSavedDataManager::cabageCropState() const {
    return values().cabageCropState;
}
void GameSavedDataManager::set_cabageCropState(int value) {
    StampedSet(values().cabageCropState, value, kValues);
}

int GameSavedDataManager::universalSeed() const {
    return storage().universalSeed;
}
// The seed count takes a change and is saved at once: 10 with -2 gives 8. Nothing here stops it at
// 0, so a caller that spends seeds must check universalSeed() first.
void GameSavedDataManager::set_universalSeed(int value) {
    StampedSet(storage().universalSeed, storage().universalSeed + value, kStorage);
}

// Both arguments are amounts to add, wheat first although the method name puts corn first: (3, 5)
// adds 3 to wheatSeed and 5 to cornSeed. The two sums are made before one StampedSave, so the
// saved record holds both changes and a pair costs a single save call.
void GameSavedDataManager::assignCornWheat(int wheat, int corn) {
    storage().wheatSeed += wheat;
    storage().cornSeed += corn;
    StampedSave(kStorage);
}

// Stored goods change item by item during a transfer: memory only until SaveStorageData.

int GameSavedDataManager::wheatStored() const {
    return storage().wheatStore;
}
// Takes a change rather than a total, unlike the train tables, which are memory-only too but take
// totals. With 10 stored, -1 leaves 9, while passing the new total 9 would give 19. The adding is
// done in the argument, so the choice of MemorySet says nothing about which kind a setter is.
void GameSavedDataManager::set_wheatStored(int value) {
    MemorySet(storage().wheatStore, storage().wheatStore + value);
}

int GameSavedDataManager::cornStored() const {
    return storage().cornStore;
}
void GameSavedDataManager::set_cornStored(int value) {
    MemorySet(storage().cornStore, storage().cornStore + value);
}

int GameSavedDataManager::cabbageStored() const {
    return storage().cabbageStore;
}
void GameSavedDataManager::set_cabbageStored(int value) {
    MemorySet(storage().cabbageStore, storage().cabbageStore + value);
}

int GameSavedDataManager::milkStored() const {
    return storage().milkStored;
}
// Stored milk and the amount on the milk table are separate numbers in separate records, so moving
// one item from table to store takes set_milkTable with the new total and set_milkStored with 1.
void GameSavedDataManager::set_milkStored(int value) {
    MemorySet(storage().milkStored, storage().milkStored + value);
}

int GameSavedDataManager::goatMilkStored() const {
    return storage().goatMilkStored;
}
void GameSavedDataManager::set_goatMilkStored(int value) {
    MemorySet(storage().goatMilkStored, storage().goatMilkStored + value);
}

int GameSavedDataManager::cowMilkStored() const {
    return storage().cowMilkStored;
}
void GameSavedDataManager::set_cowMilkStored(int value) {
    MemorySet(storage().cowMilkStored, storage().cowMilkStored + value);
}

int GameSavedDataManager::chickenEggStored() const {
    return storage().chickenEggStored;
}
void GameSavedDataManager::set_chickenEggStored(int value) {
    MemorySet(storage().chickenEggStored, storage().chickenEggStored + value);
}

int GameSavedDataManager::sheepWoolStored() const {
    return storage().sheepWoolStored;
}
void GameSavedDataManager::set_sheepWoolStored(int value) {
    MemorySet(storage().sheepWoolStored, storage().sheepWoolStored + value);
}

int GameSavedDataManager::ostrichEggStored() const {
    return storage().ostrichEggStored;
}
// No limit is applied here or in the other stored-goods setters. Taking out more than
// ostrichEggStored() reports makes the amount negative: 2 with -3 gives -1, so callers check the
// stock first.
void GameSavedDataManager::set_ostrichEggStored(int value) {
    MemorySet(storage().ostrichEggStored, storage().ostrichEggStored + value);
}
