#pragma once
// The task data's root: two alternative task lists; a remote setting picks one of them.
#include <vector>

#include "engine/json/JsonFields.h"
#include "goals/baseData.h"

struct doubleJsonTask {
    std::vector<baseData> ListA;
    std::vector<baseData> ListB;

    void Fields(engine::JsonFields& f) { f("ListA", ListA)("ListB", ListB); }
};
