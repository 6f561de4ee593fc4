#pragma once
// The level-up firework burst of the camera rig; a class of its own so it is played by class.
#include "core/CameraEffect.h"

class FireworksVfx : public CameraEffect {};
