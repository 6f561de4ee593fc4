#pragma once
// Saved balances (key "currencyData"; never sent as user data: the backend keeps its own
// currencies).
#include "engine/DateTime.h"
#include "engine/json/JsonFields.h"

class CurrencyXPData {
public:
    int coin = 0;               // coins
    int gem = 0;                // gems
    engine::DateTime SaveTime;  // stamped only by the currency reconciliation

    void Fields(engine::JsonFields& f) {
        f("coin", coin);
        f("gem", gem);
        f("SaveTime", SaveTime);
    }
};
