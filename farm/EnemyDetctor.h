#pragma once
// Finds a target: the first collider of targetLayer within range (world units), dropped again
// once it is farther than outRange. Detect is a hook; nothing in the farm calls it.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/physics/LayerMask.h"

class EnemyDetctor : public engine::Component {
  public:
    float range = 100;
    float outRange = 120;
    int targetLayer = 0;  // layer mask
    engine::Ref<engine::Transform> target;

    void Detect();
};
