/*
 * Delists a collected olive and lowers the count while the record lives.
 */
#include "farm/isPickableOlive.h"

#include "farm/FruitManager.h"

void isPickableOlive::Collected() {
    if (auto record = _fruitManager.lock()) {
        record->RemoveFromList(&transform());
        record->UnregisterFruit(1);
    }
}
