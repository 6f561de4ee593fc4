/*
 * Animates one value: a transform's position, scale or rotation, or a float behind a getter and
 * setter. Current reads the value, Capture or ApplyFrom fixes start_ and ResolveEnd or ApplyFrom
 * fixes end_. Each frame Render eases the progress and Apply writes the result. Apply works from
 * the stored ends rather than from the last frame, so errors don't add up and time may run
 * backwards.
 */
#include "engine/tween/Tweener.h"

#include <cmath>

#include "engine/Debug.h"

namespace engine {

namespace {

// The exact ends matter because the formula can miss b: from 1e8 to 1, b - a rounds to -1e8 and
// the sum would be 0. An e outside 0 to 1 goes past the ends, as back and elastic curves need.
float Mix(float a, float b, float e) {
    if (e == 1.0f) return b;
    if (e == 0.0f) return a;
    return a + (b - a) * e;
}

Vector3 Mix(Vector3 a, Vector3 b, float e) {
    return {Mix(a.x, b.x, e), Mix(a.y, b.y, e), Mix(a.z, b.z, e)};
}

}  // namespace

// The transform is also the default target. SetTarget may replace that, so tref_ watches the
// transform separately.
Tweener::Tweener(TweenKind kind, Transform* transform, Vector3 to, double duration)
    : Tween(duration), kind_(kind), transform_(transform), tref_(transform), given_(to) {
    target_ = Ref<Object>(transform);
    has_target_ = transform != nullptr;
}

// The goal sits in given_.x. There is no target until SetTarget ties the tween to an object's
// life.
Tweener::Tweener(std::function<float()> getter, std::function<void(float)> setter, float to, double duration)
    : Tween(duration),
      kind_(TweenKind::Float),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      given_(to, 0, 0) {}

// Render asks this first because Apply uses transform_ and setter_ without a check.
bool Tweener::Alive() const {
    if (TargetLost()) return false;
    if (kind_ == TweenKind::Float) return static_cast<bool>(setter_);
    return static_cast<bool>(tref_);
}

// A missing getter reads as 0 and a destroyed transform as a zero vector. Rotations are read as
// Euler angles, which ResolveEnd and Mix work on.
Vector3 Tweener::Current() const {
    if (kind_ == TweenKind::Float) return {getter_ ? getter_() : 0.0f, 0, 0};
    if (!tref_) return {};
    Transform& t = *transform_;
    switch (kind_) {
        case TweenKind::Move:
        case TweenKind::MoveAxis:
        case TweenKind::Jump:
            return t.position();
        case TweenKind::LocalMove:
        case TweenKind::LocalMoveAxis:
        case TweenKind::LocalJump:
            return t.localPosition();
        case TweenKind::Scale:
        case TweenKind::PunchScale:
            return t.localScale();
        case TweenKind::PunchRotation:
        case TweenKind::LocalRotate:
            return t.localEulerAngles();
        case TweenKind::Rotate:
            return t.eulerAngles();
        case TweenKind::Float:
            break;
    }
    return {};
}

void Tweener::Capture() {
    start_ = Current();
    if (tref_) {
        // Kept beside the Euler angles: axis-add modes turn from it, and a rotation punch returns
        // to it.
        start_rot_ = kind_ == TweenKind::Rotate ? transform_->rotation() : transform_->localRotation();
    }
    ResolveEnd();
}

void Tweener::ResolveEnd() {
    // With From the end is the value found at that call, not one derived from given_.
    if (from_) return;
    switch (kind_) {
        case TweenKind::MoveAxis:
        case TweenKind::LocalMoveAxis:
            end_ = start_;
            // given_.x holds the value whichever axis is meant. For axis 1, start (3, 4, 5) and 2,
            // the end is (3, 2, 5), or (3, 6, 5) when relative.
            end_[axis] = relative_ ? start_[axis] + given_.x : given_.x;
            break;
        case TweenKind::PunchScale:
        case TweenKind::PunchRotation:
            // A punch ends where it began; given_ is its strength, used in Apply.
            end_ = start_;
            break;
        case TweenKind::Rotate:
        case TweenKind::LocalRotate:
            if (rotateMode == RotateMode::Fast && !relative_) {
                // Takes the shorter way round: from 350 to 10 the difference is +20, so the end is
                // 370 and the blend passes 360 instead of sweeping back.
                for (int i = 0; i < 3; ++i) end_[i] = start_[i] + Mathf::DeltaAngle(start_[i], given_[i]);
            } else if (rotateMode == RotateMode::WorldAxisAdd || rotateMode == RotateMode::LocalAxisAdd) {
                end_ = given_;  // an offset, applied to start_rot_
            } else {
                end_ = relative_ ? start_ + given_ : given_;
            }
            break;
        default:
            end_ = relative_ ? start_ + given_ : given_;
            break;
    }
}

// Swaps the roles: the current value becomes the end and the given one the start. At 5 with 2
// given it plays 2 to 5, or 7 to 5 when relative.
void Tweener::ApplyFrom() {
    Vector3 current = Current();
    start_ = current;
    if (tref_) start_rot_ = kind_ == TweenKind::Rotate ? transform_->rotation() : transform_->localRotation();
    Vector3 from = relative_ ? current + given_ : given_;
    if (kind_ == TweenKind::MoveAxis || kind_ == TweenKind::LocalMoveAxis) {
        from = current;
        from[axis] = relative_ ? current[axis] + given_.x : given_.x;
    }
    end_ = current;
    start_ = from;
    if (kind_ == TweenKind::PunchScale || kind_ == TweenKind::PunchRotation ||
        rotateMode == RotateMode::WorldAxisAdd || rotateMode == RotateMode::LocalAxisAdd) {
        Debug::LogWarning("Tween: From is not supported for punches and axis-add rotations");
        // Cleared before ResolveEnd, which returns at once while it is set. The tween then plays
        // as if From had not been called.
        from_ = false;
        start_ = current;
        ResolveEnd();
        return;
    }
    // Shown now, so the old value isn't seen until the first advance.
    Apply(0.0f, false);
}

// A From tween keeps the ends ApplyFrom fixed, even inside a sequence.
void Tweener::OnFirstReach() {
    // Inside a sequence the values of earlier steps are in place only now.
    if (nested_ && !from_) Capture();
}

void Tweener::Render(double localTime, bool forward) {
    (void)forward;
    if (!Alive()) return;
    // A zero length counts as finished, which puts the value straight on its end. On a yoyo's way
    // back localTime itself falls, so forward isn't needed.
    float p = duration_ > 0 ? static_cast<float>(localTime / duration_) : 1.0f;
    Apply(EaseValue(ease_, p), p >= 1.0f);
}

void Tweener::Apply(float e, bool atEnd) {
    if (kind_ == TweenKind::Float) {
        setter_(Mix(start_.x, end_.x, e));
        return;
    }
    Transform& t = *transform_;
    switch (kind_) {
        case TweenKind::Move:
            t.set_position(Mix(start_, end_, e));
            break;
        case TweenKind::LocalMove:
            t.set_localPosition(Mix(start_, end_, e));
            break;
        case TweenKind::MoveAxis:
        case TweenKind::LocalMoveAxis: {
            // Only the one axis: the others stay free for other movers.
            bool world = kind_ == TweenKind::MoveAxis;
            Vector3 p = world ? t.position() : t.localPosition();
            // The position is read afresh each time, and only this component is replaced.
            p[axis] = Mix(start_[axis], end_[axis], e);
            if (world)
                t.set_position(p);
            else
                t.set_localPosition(p);
            break;
        }
        case TweenKind::Jump:
        case TweenKind::LocalJump: {
            Vector3 p = Mix(start_, end_, e);
            if (!atEnd && jumpCount > 0) {
                // Each hop is a parabola on top of the straight path, with its peak at jumpPower.
                // For two jumps of power 1, e = 0.25 gives hop 0.5 and height 4 * 0.5 * 0.5 = 1;
                // at e = 0.5 the path is touched again. The clamp keeps an overshooting curve from
                // starting another hop.
                float u = Mathf::Clamp01(e) * static_cast<float>(jumpCount);
                float hop = u - std::floor(u);
                p.y += jumpPower * 4.0f * hop * (1.0f - hop);
            }
            if (kind_ == TweenKind::Jump)
                t.set_position(p);
            else
                t.set_localPosition(p);
            break;
        }
        case TweenKind::Scale:
            t.set_localScale(Mix(start_, end_, e));
            break;
        case TweenKind::PunchScale:
        case TweenKind::PunchRotation: {
            Vector3 v = start_;
            if (!atEnd && e > 0.0f && e < 1.0f) {
                // vibrato counts half swings, at least one, that fade as e grows; elasticity
                // scales only those to the opposite side. With vibrato 3 and elasticity 0.5, e =
                // 0.5 gives swing -1 and amp 0.5 * -1 * 0.5 = -0.25.
                float swing = std::sin(e * Mathf::PI * static_cast<float>(std::max(1, vibrato)));
                float amp = (1.0f - e) * swing * (swing < 0 ? Mathf::Clamp01(elasticity) : 1.0f);
                v = start_ + given_ * amp;
            }
            if (kind_ == TweenKind::PunchScale) {
                t.set_localScale(v);
            } else if (atEnd || e <= 0.0f) {
                // The stored quaternion brings back the exact rotation rather than one rebuilt
                // from angles.
                t.set_localRotation(start_rot_);
            } else {
                t.set_localEulerAngles(v);
            }
            break;
        }
        case TweenKind::Rotate:
        case TweenKind::LocalRotate: {
            Quaternion q;
            if (rotateMode == RotateMode::WorldAxisAdd) {
                // The offset on the left turns about the outer axes, on the right about the
                // object's own. Scaling the angles keeps full turns: 360 at e = 0.5 is 180.
                q = Quaternion::Euler(end_ * e) * start_rot_;
            } else if (rotateMode == RotateMode::LocalAxisAdd) {
                q = start_rot_ * Quaternion::Euler(end_ * e);
            } else {
                // Blended as angles, so an end of 370 is reached through 360.
                q = Quaternion::Euler(Mix(start_, end_, e));
            }
            if (kind_ == TweenKind::Rotate)
                t.set_rotation(q);
            else
                t.set_localRotation(q);
            break;
        }
        case TweenKind::Float:
            break;
    }
}

}  // namespace engine
