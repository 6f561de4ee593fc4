#pragma once
// The list of the farm's crop areas.
#include "engine/Component.h"

class CropSaver : public engine::Component {
public:
    // Kept for its caller at play start; crop areas restore themselves.
    void manualStart() {}
};
