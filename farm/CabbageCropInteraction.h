#pragma once
// The cabbage field: its countdown shows CabageCropTime of the tuning record.
#include "farm/CropBaseInteraction.h"

BRIMVALE_CROP_INTERACTION(CabbageCropInteraction, CabageCropTime);
