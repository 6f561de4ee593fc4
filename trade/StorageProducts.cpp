/*
 * Maps a product index to the save's getter and setter through one table of member pointers, so
 * stock, sales and unit prices share a single lookup. An index outside the table reads as 0 and
 * adds nothing. Sales go through the same path as additions, with a negative amount.
 */
#include "trade/StorageProducts.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"

namespace StorageProducts {

namespace {

// add takes a signed difference, not a new total.
struct Product {
    int (GameSavedDataManager::*get)() const;
    void (GameSavedDataManager::*add)(int);
    int raise, lower;
};

// The row number is the product index. The animal products must stay in the first kBarnProducts
// rows, because BarnHeld sums exactly those.
const Product kProducts[kCount] = {
    {&GameSavedDataManager::milkStored, &GameSavedDataManager::set_milkStored, 10, 10},
    {&GameSavedDataManager::cowMilkStored, &GameSavedDataManager::set_cowMilkStored, 30, 20},
    {&GameSavedDataManager::goatMilkStored, &GameSavedDataManager::set_goatMilkStored, 18, 18},
    {&GameSavedDataManager::chickenEggStored, &GameSavedDataManager::set_chickenEggStored, 10, 10},
    {&GameSavedDataManager::sheepWoolStored, &GameSavedDataManager::set_sheepWoolStored, 20, 20},
    {&GameSavedDataManager::ostrichEggStored, &GameSavedDataManager::set_ostrichEggStored, 65, 65},
    {&GameSavedDataManager::wheatStored, &GameSavedDataManager::set_wheatStored, 4, 4},
    {&GameSavedDataManager::cornStored, &GameSavedDataManager::set_cornStored, 5, 5},
    {&GameSavedDataManager::cabbageStored, &GameSavedDataManager::set_cabbageStored, 55, 55},
};

}  // namespace

int Stored(const GameSavedDataManager& save, int index) {
    if (!Valid(index)) return 0;
    const Product& product = kProducts[index];
    return (save.*product.get)();
}

void Add(GameSavedDataManager& save, int index, int amount) {
    if (!Valid(index)) return;
    const Product& product = kProducts[index];
    (save.*product.add)(amount);
}

// price is the total for the whole sale: selling 3 for 90 adds 90 coins once. The record is
// written last so that it holds the reduced stock.
void Sell(GameSavedDataManager& save, int index, int quantity, int price) {
    Add(save, index, -quantity);
    save.set_coin(price);
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
    save.SaveStorageData();
}

int RaisePrice(int index) {
    return Valid(index) ? kProducts[index].raise : 0;
}

int LowerPrice(int index) {
    return Valid(index) ? kProducts[index].lower : 0;
}

int BarnHeld(const GameSavedDataManager& save) {
    int held = 0;
    for (int i = 0; i < kBarnProducts; ++i) held += Stored(save, i);
    return held;
}

}  // namespace StorageProducts
