#pragma once
// The tween facility of a World: makes tweens, owns them while they run and advances them in the
// tween phase of each frame on scaled time. Tweens run on inactive objects too; a tween whose
// target is destroyed is dropped at its next advance without callbacks. Completion callbacks
// run in the tween phase, in the order the tweens were made.
//
// Positions in world units, angles in degrees, durations in seconds.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/EngineSystem.h"
#include "engine/Math.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweener.h"

namespace engine {

class World;
class Transform;
class Graphic;

namespace detail {
// A class cannot declare a member named after itself, so the tween-phase hook is taken here.
class TweenPhaseHook : public EngineSystem {
  public:
    void Tweens(float dt) final { Advance(dt); }

  protected:
    virtual void Advance(float dt) = 0;
};
}  // namespace detail

class Tweens final : public detail::TweenPhaseHook {
  public:
    explicit Tweens(World& world) : world_(world) {}
    // The facility of the current world.
    static Tweens& Get();

    // --- kinds (each returns the running tween; tweak it with the chainable options) ---
    TweenPtr Move(Transform& t, Vector3 to, float duration);
    TweenPtr LocalMove(Transform& t, Vector3 to, float duration);
    TweenPtr MoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, false); }
    TweenPtr MoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, to, duration, false); }
    TweenPtr MoveZ(Transform& t, float to, float duration) { return MoveAxis(t, 2, to, duration, false); }
    TweenPtr LocalMoveX(Transform& t, float to, float duration) { return MoveAxis(t, 0, to, duration, true); }
    TweenPtr LocalMoveY(Transform& t, float to, float duration) { return MoveAxis(t, 1, to, duration, true); }
    TweenPtr LocalMoveZ(Transform& t, float to, float duration) { return MoveAxis(t, 2, to, duration, true); }
    TweenPtr MoveAxis(Transform& t, int axis, float to, float duration, bool local);
    // power: height of each hop above the straight path; count: hops. Ends exactly at to.
    TweenPtr Jump(Transform& t, Vector3 to, float power, int count, float duration);
    TweenPtr LocalJump(Transform& t, Vector3 to, float power, int count, float duration);
    // Local scale.
    TweenPtr Scale(Transform& t, Vector3 to, float duration);
    TweenPtr Scale(Transform& t, float to, float duration) { return Scale(t, Vector3(to, to, to), duration); }
    // Swings by punch around the start value and returns to it. vibrato: swings; elasticity 0..1.
    TweenPtr PunchScale(Transform& t, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);
    TweenPtr PunchRotation(Transform& t, Vector3 punchDegrees, float duration, int vibrato = 10,
                           float elasticity = 1);
    TweenPtr Rotate(Transform& t, Vector3 eulerDegrees, float duration, RotateMode mode = RotateMode::Fast);
    TweenPtr LocalRotate(Transform& t, Vector3 eulerDegrees, float duration,
                         RotateMode mode = RotateMode::Fast);
    // Any float: the start is getter() now; setter receives each value.
    TweenPtr Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                   float duration);
    // The alpha of a graphic's colour (0..1); the graphic is the target.
    TweenPtr Fade(Graphic& g, float alpha, float duration);
    // An empty sequence; add steps before the next frame.
    SequencePtr NewSequence();

    // --- control ---
    // Kills the running tweens whose target (or id) matches; returns how many. The target of a
    // transform tween is the Transform, of a fade the graphic, else what SetTarget gave. Tweens
    // inside a sequence go with their sequence.
    int Kill(const Object* target, bool complete = false);
    int Kill(const std::string& id, bool complete = false);
    void Kill(const TweenPtr& tween, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    bool IsTweening(const std::string& id) const;
    size_t runningCount() const;

  private:
    void Advance(float dt) override;
    TweenPtr Add(std::shared_ptr<Tweener> t);
    template <class Match>
    int KillWhere(Match match, bool complete);

    World& world_;
    std::vector<TweenPtr> running_;  // creation order
};

}  // namespace engine
