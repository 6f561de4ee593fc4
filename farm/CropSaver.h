#pragma once
// The list of the farm's crop areas.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class BuyHandler;

class CropSaver : public engine::Component {
public:
    std::vector<engine::Ref<BuyHandler>> CropsList;  // the crop areas (scene setting)

    // Kept for its caller at play start; crop areas restore themselves.
    void manualStart() {}
    // Kept for its callers; a crop area's state is its own.
    void setCropState(int) {}
};
