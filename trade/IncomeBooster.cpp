/*
 * Deactivates its own game object as the whole work of Start.
 */
#include "trade/IncomeBooster.h"

void IncomeBooster::Start() {
    gameObject().SetActive(false);
}
