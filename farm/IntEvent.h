#pragma once
// A bindable event with one slice number (1-based).
#include "engine/Event.h"

class IntEvent : public engine::Event<int> {};
