#pragma once
// The wheat field: its countdown shows wheatTime of the tuning record.
#include "farm/CropBaseInteraction.h"

BRIMVALE_CROP_INTERACTION(WheatCropInteraction, wheatTime);
