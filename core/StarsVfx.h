#pragma once
// The experience star burst of the camera rig; a class of its own so it is played by class.
#include "core/CameraEffect.h"

class StarsVfx : public CameraEffect {};
