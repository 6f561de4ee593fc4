#pragma once
// The patch-based crop fields of the farm scene: the corn field of cornArea1 (owned from the
// start) and, each under its area's content root "AreaContent_<area>" (shown once the area is
// owned), the wheat, cabbage, watermelon, tomato and second corn fields, each with its patches,
// volume, record, sprinkler, soil, countdown popup and storage table; the player's crop tools and
// crop trigger; and the tuning record the grow times come from.
#include "core/FarmLayout.h"
#include "engine/World.h"

class GameManager;

void BuildCropFields(engine::World& world, const FarmLayout& layout, GameManager& hub);

// The physics layers of the field volumes and of the crop triggers on the player and the farmers:
// the triggers meet the volumes only.
int CropAreaLayer();
int CropDetectionLayer();

// The fields' record names and preference keys (never renamed: saved progress uses them).
inline constexpr const char* kCornField1 = "CornField1";
inline constexpr const char* kWheatField1 = "WheatField1";
inline constexpr const char* kCabageField1 = "CabageField1";
inline constexpr const char* kWaterMelonField1 = "WaterMelonField1";
inline constexpr const char* kTomatoField1 = "TomatoField1";
inline constexpr const char* kCornField2 = "CornField2";
