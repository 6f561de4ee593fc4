#pragma once
// The root of the area data ("AreasDetailsV5"): two lists of area records. Only ListB is used;
// ListA is read and ignored.
#include <vector>

#include "engine/json/JsonFields.h"
#include "trade/BuyDetails.h"

struct doubleJson {
    std::vector<BuyDetails> ListA, ListB;

    void Fields(engine::JsonFields& f) {
        f("ListA", ListA);
        f("ListB", ListB);
    }
};
