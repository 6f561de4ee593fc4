#pragma once
// An older achievements window the game keeps registered but never opens.
#include "core/Window.h"

class AchievementsWindow : public Assets::Brimvale::Scripts::UI::Window {};
