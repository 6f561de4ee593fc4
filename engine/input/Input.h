#pragma once
// The player's input for a frame. Front ends, scripts and tests feed it at any time; it is
// sampled at the start of each frame and stays the same through the frame.
//
// Axes "Horizontal" and "Vertical" are -1..1 and come from the on-screen joystick: while a
// Joystick component exists they read through it (0 while its object is hidden), otherwise
// straight from the fed stick. Touches get their phase and delta from the previous frame.
// Positions in screen pixels.
#include <set>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/input/Touch.h"

namespace engine {

class World;
class Joystick;

class Input final : public EngineSystem {
  public:
    explicit Input(World& world) : world_(world) {}
    static Input& Get();

    // --- feeding (seen from the next frame on) ---
    // Magnitude is clamped to 1. fingerDown: a finger rests on the stick.
    void SetStick(Vector2 axes, bool fingerDown = true);
    void ReleaseStick() { SetStick({}, false); }
    // The fingers now on the screen; a finger left out ends.
    void SetTouches(std::vector<FingerInput> fingers) { fed_fingers_ = std::move(fingers); }
    // Primary button (mouse or first finger) held down or not.
    void SetPrimaryButton(bool down, Vector2 position);
    // A press and release within one frame.
    void Click(Vector2 position);

    // --- reading (constant within a frame) ---
    float GetAxis(const std::string& name) const;
    float GetAxisRaw(const std::string& name) const { return GetAxis(name); }
    Vector2 stick() const { return stick_; }
    bool stickHeld() const { return stick_held_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Index out of range: logged, an empty touch.
    Touch GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    // Change this frame of the distance between the first two fingers (pixels; > 0 spreading).
    // 0 unless both were already down last frame.
    float pinchDelta() const;
    bool GetMouseButtonDown(int button) const { return button == 0 && down_this_frame_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && up_this_frame_; }
    Vector2 mousePosition() const { return mouse_; }

    // The joystick axes read through; made by Joystick itself.
    void RegisterJoystick(Joystick* j);

    void FrameStart() override;

  private:
    World& world_;
    // fed
    Vector2 fed_stick_;
    bool fed_stick_held_ = false;
    std::vector<FingerInput> fed_fingers_;
    bool fed_down_ = false;
    bool fed_click_ = false;
    Vector2 fed_mouse_;
    // sampled
    Vector2 stick_;
    bool stick_held_ = false;
    std::vector<Touch> touches_;
    bool held_ = false;
    bool down_this_frame_ = false;
    bool up_this_frame_ = false;
    Vector2 mouse_;
    Ref<Joystick> joystick_;
    mutable std::set<std::string> unknown_axes_;
};

}  // namespace engine
