#pragma once
// The nine stored goods that the inventory and the storage popup sell, by product index: camel,
// cow and goat milk, chicken eggs, wool, ostrich eggs (the barn), wheat, corn and cabbage (the
// silo), with the unit prices the sale panels offer. Cow milk pays less per unit taken back.
class GameSavedDataManager;

namespace StorageProducts {

constexpr int kCount = 9;
constexpr int kBarnProducts = 6;  // the first six live in the barn

constexpr bool Valid(int index) {
    return index >= 0 && index < kCount;
}
// Stored amount; 0 for an index outside the table.
int Stored(const GameSavedDataManager& save, int index);
// Adds to the stored amount in memory (the caller writes the storage record).
void Add(GameSavedDataManager& save, int index, int amount);
// Sells that many for price: the stock goes down, the coins up, the HUD shows it and the storage
// record is written.
void Sell(GameSavedDataManager& save, int index, int quantity, int price);
int RaisePrice(int index);
int LowerPrice(int index);
// What the barn holds: the six animal products.
int BarnHeld(const GameSavedDataManager& save);

}  // namespace StorageProducts
