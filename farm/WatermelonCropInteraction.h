#pragma once
// The watermelon field: its countdown shows WaterMelonCropTime of the tuning record.
#include "farm/CropBaseInteraction.h"

BRIMVALE_CROP_INTERACTION(WatermelonCropInteraction, WaterMelonCropTime);
