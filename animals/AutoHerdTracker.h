#pragma once
// The registry of every laying bird (GameManager.autoHerdManager). The scene lists its birds;
// the area buyer appends the birds it spawns. Counts and force-feeding come with the birds' work.
#include <vector>

#include "core/NotBuiltYet.h"
#include "engine/Component.h"
#include "engine/Object.h"

class AutoHerdBehavior;

class AutoHerdTracker : public engine::Component {
  public:
    std::vector<engine::Ref<AutoHerdBehavior>> allHerds;

    // Feeds and waters every unlocked bird at once.
    void AutofedAll() { NotBuiltYet("AutoHerdTracker.AutofedAll"); }
};
