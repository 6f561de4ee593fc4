#pragma once
// The patch-based crop fields of the farm scene: the corn field of cornArea1 (owned from the
// start) and the wheat field of wheatArea1 (shown once owned), each with its patches, volume,
// record, sprinkler, soil, countdown popup and storage table; the player's crop tools; and the
// tuning record the grow times come from.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCropFields(engine::World& world, const FarmLayout& layout, GameManager& hub);

// The fields' record names and preference keys (never renamed: saved progress uses them).
inline constexpr const char* kCornField1 = "CornField1";
inline constexpr const char* kWheatField1 = "WheatField1";
