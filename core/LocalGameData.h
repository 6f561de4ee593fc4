#pragma once
// Device-only record (key "localData"; never sent, never stamped).
class LocalGameData {
public:
    int milkBottleCounter = 0;       // bottles delivered by train towards the next bonus
    int milkBottleCounterindex = 0;  // index of the next bottle bonus

    template <class V>
    void Visit(V& v) {
        v("milkBottleCounter", milkBottleCounter);
        v("milkBottleCounterindex", milkBottleCounterindex);
    }
};
