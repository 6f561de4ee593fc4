#pragma once
// The chicken-yard upgrade popup. Its content is laid out in the scene; the nest panel and the
// ostrich area show it, and the level-up celebration waits while it is open.
#include "core/Window.h"

namespace Assets::Brimvale::Scripts::UI {

class ChickenUpgradeWindow : public Window {};

}  // namespace Assets::Brimvale::Scripts::UI
