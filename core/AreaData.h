#pragma once
// One map area's saved state.
struct AreaData {
    int lockStatus = 0;  // 1 unlocked, 0 locked
    int pricepaid = 0;   // coins already paid towards the area's price; unlocking resets it to 0

    template <class V>
    void Visit(V& v) {
        v("lockStatus", lockStatus);
        v("pricepaid", pricepaid);
    }
};
