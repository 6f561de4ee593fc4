#pragma once
// Marks fallen fruit that the vacuum and the helpers' pipes may collect.
#include "engine/Component.h"

class isPickable : public engine::Component {};
