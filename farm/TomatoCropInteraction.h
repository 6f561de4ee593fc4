#pragma once
// The tomato field: its countdown shows TomatoTime of the tuning record.
#include "farm/CropBaseInteraction.h"

BRIMVALE_CROP_INTERACTION(TomatoCropInteraction, TomatoTime);
