#pragma once
// A bindable event with a slice number (1-based) and the collider in it.
#include "engine/Event.h"

namespace engine {
class Collider;
}

class SliceColliderEvent : public engine::Event<int, engine::Collider&> {};
