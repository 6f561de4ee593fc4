/*
 * Keeps the size and safe area of the current world's screen; Get needs a current world to exist.
 */
#include "engine/ui/Screen.h"

#include "engine/Debug.h"
#include "engine/World.h"

namespace engine {

Screen& Screen::Get() {
    return World::current()->System<Screen>();
}

void Screen::SetResolution(int width, int height) {
    if (width < 1 || height < 1) {
        Debug::LogErrorf("Screen: refused resolution {}x{}", width, height);
        return;
    }
    width_ = width;
    height_ = height;
}

Rect Screen::safeArea() const {
    // Follows SetResolution until a safe area is set; after that it keeps the set value until
    // ResetSafeArea.
    if (safe_set_) return safe_;
    return {0, 0, static_cast<float>(width_), static_cast<float>(height_)};
}

void Screen::set_safeArea(Rect r) {
    safe_ = r;
    safe_set_ = true;
}

}  // namespace engine
