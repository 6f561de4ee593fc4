#pragma once
// The one rule by which the interface fits tall and wide screens: a screen whose height / width
// is below 1.5 matches its canvases to the height (1), any taller one to the width (0).
// The launch controller and the farm hub both fit their canvases with it.
#include <vector>

#include "engine/Object.h"
#include "engine/ui/CanvasScaler.h"

namespace screenfit {

// True when height / width is below 1.5 (a wide, tablet-like screen). Sizes in pixels.
bool IsWideScreen(int width, int height);
// 1 (match height) for a wide screen, else 0 (match width).
float MatchFor(int width, int height);
// Sets every scaler still alive to the match of the current screen.
void FitCanvases(const std::vector<engine::Ref<engine::CanvasScaler>>& scalers);

}  // namespace screenfit
