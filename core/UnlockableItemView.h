#pragma once
// One slot of the reward popup's row of unlocked things: the picture and the amount text.
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

struct UnlockableItemView {
    engine::Ref<engine::Image> display;
    engine::Ref<engine::Text> amount;
};
