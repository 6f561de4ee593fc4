#pragma once
// The coin burst of the camera rig; a class of its own so it is played by class.
#include "core/CameraEffect.h"

class CoinsVfx : public CameraEffect {};
