#pragma once
// Saved balances (key "currencyData"; never sent as user data: the backend keeps its own
// currencies).
#include "engine/DateTime.h"

class CurrencyXPData {
public:
    int coin = 0;  // coins
    int gem = 0;   // gems
    engine::DateTime SaveTime;  // stamped only by the currency reconciliation

    template <class V>
    void Visit(V& v) {
        v("coin", coin);
        v("gem", gem);
        v("SaveTime", SaveTime);
    }
};
