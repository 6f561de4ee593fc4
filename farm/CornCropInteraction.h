#pragma once
// The corn field: its countdown shows CornCropTime of the tuning record.
#include "farm/CropBaseInteraction.h"

BRIMVALE_CROP_INTERACTION(CornCropInteraction, CornCropTime);
