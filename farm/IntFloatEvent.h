#pragma once
// A bindable event with a slice number (1-based) and its fill, 0..1.
#include "engine/Event.h"

class IntFloatEvent : public engine::Event<int, float> {};
