#pragma once
// The screen in pixels: size and safe area, set by front ends and tests at any time (the
// default is a 1080 x 1920 portrait phone). Readers see a change at once.
#include "engine/EngineSystem.h"
#include "engine/ui/Rect.h"

namespace engine {

class World;

class Screen final : public EngineSystem {
  public:
    explicit Screen(World&) {}
    // The screen of the current world.
    static Screen& Get();

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below 1 pixel are refused with a log line.
    void SetResolution(int width, int height);
    // The whole screen unless set.
    Rect safeArea() const;
    void set_safeArea(Rect r);
    void ResetSafeArea() { safe_set_ = false; }
    float dpi = 440.0f;

  private:
    int width_ = 1080;
    int height_ = 1920;
    Rect safe_;
    bool safe_set_ = false;
};

}  // namespace engine
