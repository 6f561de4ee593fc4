#pragma once
// A bindable event with the collider that came or went.
#include "engine/Event.h"

namespace engine {
class Collider;
}

class ColliderEvent : public engine::Event<engine::Collider&> {};
