#pragma once
// The farm scene's looks that come from the downloaded content: the ground and fence materials
// and the coin badge, bound to the pack by the farm's AssetAddressableManager.
#include "engine/World.h"

namespace app {

void BuildFarmContent(engine::World& world);

}  // namespace app
