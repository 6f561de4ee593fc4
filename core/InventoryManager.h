#pragma once
// A scene component kept for the scene's shape; it has no fields and no behaviour.
#include "engine/Component.h"

class InventoryManager : public engine::Component {};
