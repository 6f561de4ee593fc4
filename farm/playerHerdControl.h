#pragma once
// The ordered herd that follows a carrier. Only the herd list that the carrying gates read is in
// place; following, joining and handing over come with the herd work.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class HerdBehavior;

class playerHerdControl : public engine::Component {
public:
    std::vector<engine::Ref<HerdBehavior>> herds;  // front first

    // Releases the whole herd: the list is emptied (returning each animal to roaming and the
    // full-popup check come with the herd work and say so in the log).
    void detachCamel();
};
