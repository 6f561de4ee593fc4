#pragma once
// The volume by a cabbage cell: while the player stands in it (checked at most once a second)
// and the cabbage is fully grown, the player swings the hammer and the knockable cabbage takes the
// growing one's place. It reacts to any collider; the scene's layers let only the player's body in.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class CabbageSwordActivator : public engine::Component {
  public:
    static constexpr float kCheckInterval = 1;  // seconds

    float delayer = 1;                               // level time of the next check, seconds
    engine::Ref<engine::GameObject> hitCabbage;      // the knockable cabbage
    engine::Ref<engine::Transform> checkActivation;  // the growing cabbage
    float targetScale = 1;                           // local x scale of a grown cabbage

    void OnTriggerStay(engine::Collider& other) override;
};
