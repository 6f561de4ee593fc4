#pragma once
// One entry of the reward popup's row of unlocked things: its picture and how many.
#include <string>

struct UnlockableItem {
    std::string display;  // sprite id
    int amount = 0;
};
