/*
 * Derives one canvas match value from the screen's proportions and gives it to each live scaler.
 */
#include "core/ScreenFit.h"

#include "engine/ui/Screen.h"

namespace screenfit {

// Testing the width first prevents a division by zero. 1536 x 2048 gives 1.33 and is wide; 1080 x
// 1920 gives 1.78 and isn't.
bool IsWideScreen(int width, int height) {
    return width > 0 && static_cast<double>(height) / static_cast<double>(width) < 1.5;
}

float MatchFor(int width, int height) {
    return IsWideScreen(width, height) ? 1.0f : 0.0f;
}

void FitCanvases(const std::vector<engine::Ref<engine::CanvasScaler>>& scalers) {
    const engine::Screen& s = engine::Screen::Get();
    const float match = MatchFor(s.width(), s.height());
    for (const auto& scaler : scalers)
        if (scaler) scaler->set_matchWidthOrHeight(match);
}

}  // namespace screenfit
