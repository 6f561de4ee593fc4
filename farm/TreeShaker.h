#pragma once
// The place where the player or a date helper stands to shake a palm. While an actor stays in
// the volume it shakes at once, then drops one ripe branch a second; the last branch ends the
// shaking and starts the regrow, after which the shaker stays idle until the palm is ripe again.
// The palm plays "shake<angle>" for the side the actor stands on, "idle" otherwise; the actor's
// animator bool "shaking" follows. Times in seconds since the scene was loaded.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/anim/Animator.h"

class PlayerController;
class TreeController;

class TreeShaker : public engine::Component {
public:
    engine::Ref<engine::Animator> treeAnimator;
    engine::Ref<TreeController> treeController;
    engine::Ref<engine::Animator> playerAnimator;         // filled on first use
    engine::Ref<PlayerController> playerController;       // filled on first use
    float delayer = 0;  // earliest time the next step may act
    int ShakeCount = 0;  // steps since the actor began shaking; 0: not shaking

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The shake state's angle (0, 45, ... 315) for an actor in that direction from the shaker,
    // measured about the up axis from forward; the nearest value without wrap-around.
    static int ShakeAngle(engine::Vector3 forward, engine::Vector3 toActor);

private:
    void FindPlayer();
    void StopShaking(engine::Animator& actor);
};
