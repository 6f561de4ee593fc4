#pragma once
// The staged opening of the level-up reward screen: fireworks, the banner bouncing in, the stars
// and reward icons popping one after another, then the claim and claim-twice buttons.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

class LevelUpAnimation : public engine::Component {
public:
    engine::Ref<engine::GameObject> banner, star1, star2, star3, claimButton, claim2xButton;
    engine::Ref<engine::GameObject> coinsIcon, gemsIcon, cornIcon, WheetIcon;

    // Each showing of the screen plays the sequence from the start.
    void OnEnable() override;

private:
    engine::Routine PlaySequence();
    engine::RoutineHandle sequence_{};
};
