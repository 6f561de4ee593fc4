/*
 * Turns input fed at arbitrary times into per-frame samples. The feeding calls write the fed_
 * fields; FrameStart copies them into the sampled fields and compares them with the previous frame
 * to derive touch phases and button edges. Axis reads go through a registered Joystick, which in
 * turn reads the sampled stick back from here.
 */
#include "engine/input/Input.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/input/Joystick.h"

namespace engine {

Input& Input::Get() {
    return World::current()->System<Input>();
}

void Input::SetStick(Vector2 axes, bool fingerDown) {
    // Only vectors longer than 1 are scaled, keeping their direction: (3, 4) has length 5 and
    // becomes (0.6, 0.8). A zero vector is never divided.
    float m = axes.magnitude();
    fed_stick_ = m > 1.0f ? axes / m : axes;
    fed_stick_held_ = fingerDown;
}

void Input::SetPrimaryButton(bool down, Vector2 position) {
    fed_down_ = down;
    fed_mouse_ = position;
}

void Input::Click(Vector2 position) {
    fed_click_ = true;
    fed_mouse_ = position;
}

void Input::RegisterJoystick(Joystick* j) {
    joystick_ = Ref<Joystick>(j);
}

float Input::GetAxis(const std::string& name) const {
    Vector2 v = stick_;
    if (Joystick* j = joystick_.get()) v = j->Direction();
    if (name == "Horizontal") return v.x;
    if (name == "Vertical") return v.y;
    // insert reports whether the name is new, so each bad name is logged once.
    if (unknown_axes_.insert(name).second) Debug::LogErrorf("Input: no axis named '{}'", name);
    return 0;
}

Touch Input::GetTouch(int index) const {
    if (index < 0 || index >= touchCount()) {
        Debug::LogErrorf("Input: touch {} out of range (count {})", index, touchCount());
        return {};
    }
    return touches_[static_cast<size_t>(index)];
}

float Input::pinchDelta() const {
    if (touches_.size() < 2) return 0;
    const Touch& a = touches_[0];
    const Touch& b = touches_[1];
    auto down = [](const Touch& t) {
        return t.phase == TouchPhase::Moved || t.phase == TouchPhase::Stationary;
    };
    if (!down(a) || !down(b)) return 0;
    float now = Vector2::Distance(a.position, b.position);
    // Stepping each finger back by its delta gives last frame's distance: fingers now at x 100 and
    // 300, each having moved 20 outward, give 200 - 160 = 40.
    float before = Vector2::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    return now - before;
}

void Input::FrameStart() {
    stick_ = fed_stick_;
    stick_held_ = fed_stick_held_;

    float dt = world_.unscaledDeltaTime();
    std::vector<Touch> next;
    for (const FingerInput& f : fed_fingers_) {
        Touch t{f.fingerId, f.position, {}, dt, TouchPhase::Began};
        // Ended entries don't match, so an id that returns after lifting starts again as Began.
        auto prev = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& p) {
            return p.fingerId == f.fingerId && p.phase != TouchPhase::Ended &&
                   p.phase != TouchPhase::Canceled;
        });
        if (prev != touches_.end()) {
            t.deltaPosition = f.position - prev->position;
            t.phase = t.deltaPosition == Vector2{} ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        next.push_back(t);
    }
    // Fingers lifted since the last frame are seen once more, ended.
    for (const Touch& p : touches_) {
        if (p.phase == TouchPhase::Ended || p.phase == TouchPhase::Canceled) continue;
        bool still = std::any_of(fed_fingers_.begin(), fed_fingers_.end(),
                                 [&](const FingerInput& f) { return f.fingerId == p.fingerId; });
        if (!still) next.push_back(Touch{p.fingerId, p.position, {}, dt, TouchPhase::Ended});
    }
    touches_ = std::move(next);

    bool was = held_;
    held_ = fed_down_;
    // A click while the button is up sets both edges in one frame, with held_ false; while it is
    // held, a click sets only the down edge.
    down_this_frame_ = (held_ && !was) || fed_click_;
    up_this_frame_ = (!held_ && was) || (fed_click_ && !held_);
    fed_click_ = false;
    mouse_ = fed_mouse_;
}

}  // namespace engine
