#pragma once
// A hired helper's component. Only the class is in place: the farm's transfer zones tell helper
// kinds apart by it; the helper's jobs come with the helpers' own work.
#include "engine/Component.h"

class DatesHelper : public engine::Component {};
