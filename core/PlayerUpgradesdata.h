#pragma once
// Upgrade levels of one playable character, 0 to 5.
struct PlayerUpgradesdata {
    int speed = 0;
    int stackingCapacity = 0;
    int herdingCapacity = 0;

    template <class V>
    void Visit(V& v) {
        v("speed", speed);
        v("stackingCapacity", stackingCapacity);
        v("herdingCapacity", herdingCapacity);
    }
};
