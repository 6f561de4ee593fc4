/*
 * Takes a collected date off its fruit record, if that still exists.
 */
#include "farm/isPickableDate.h"

#include "farm/FruitManager.h"

void isPickableDate::Collected() {
    if (auto record = _fruitManager.lock()) {
        record->RemoveFromList(&transform());
        record->UnregisterFruit(1);
    }
}
