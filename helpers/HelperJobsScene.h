#pragma once
// The older helpers of the farm scene: the five herders, the chicken-egg collector, the
// ostrich-egg helper and the corn trough filler, each with its rest, pick and drop points. The
// hosts are built inactive; hiring shows them.
#include <string>

#include "core/FarmLayout.h"
#include "core/ItemType.h"
#include "engine/Math.h"
#include "engine/World.h"
#include "helpers/HelperType.h"

class GameManager;
class Helper;
class StackHandler;

// The body every hired helper walks with, at a world position, built inactive: an agent
// (stopping distance 0.1), a kinematic body with a solid and a trigger collider, the tag "Helper"
// on the physics layer "helper".
engine::GameObject* MakeHelperBody(engine::World& world, const std::string& name, engine::Vector3 at);
// A carried stack of one column on a helper's object, taking items of kind (none: any).
StackHandler* MakeHelperStack(engine::World& world, engine::GameObject& host, ItemType kind);
// One host of the kind at a world position (world units), built inactive, with what its kind
// uses: an agent (stopping distance 0.1), a kinematic body with a solid and a trigger collider,
// the tag "Helper" on the physics layer "helper", the animator, an appearance effect; herders a
// herd with follow points, the egg collector a stack and a vacuum, the trough filler a stack and
// tools. Points, feed kind, animal kind and crop table are the caller's to set.
Helper* MakeHelperHost(engine::World& world, const std::string& name, HelperType type, engine::Vector3 at);
// A scene point (a bare object) at a world position.
engine::Transform* MakeHelperPoint(engine::World& world, const std::string& name, engine::Vector3 at);

void BuildHelperJobs(engine::World& world, const FarmLayout& layout, GameManager& hub);
