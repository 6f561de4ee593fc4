#pragma once
// A hired olive helper's component. Only the class is in place: the machines tell an olive
// helper's vacuum from other carriers by it; the helper's jobs come with the helpers' own work.
#include "engine/Component.h"

class OlivesHelper : public engine::Component {};
