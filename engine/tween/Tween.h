#pragma once
// One running animation of values over scaled game time: a Tweener (one value) or a Sequence
// (a timeline of tweens, intervals and callbacks). Made by the Tweens system, which owns it while
// it runs; callers may keep the TweenPtr as a handle (it reads inactive once done or killed).
//
//   auto t = Tweens::Get().Move(transform(), {0, 2, 0}, 0.5f);
//   t->SetEase(Ease::OutBack)->SetDelay(0.1f)->OnComplete([] { ... });
//   co_await t->WaitForCompletion();   // inside a Routine
//
// Start values are read when the tween is made; it is first advanced in the next frame's tween
// phase. Times are seconds.
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/tween/Ease.h"

namespace engine {

class Tween;
class Sequence;
class World;
using TweenPtr = std::shared_ptr<Tween>;

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
  public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // --- options (chainable) ---
    TweenPtr SetEase(Ease ease);
    TweenPtr SetDelay(float seconds);
    // loops: total plays; -1 plays forever; 0 counts as 1.
    TweenPtr SetLoops(int loops, LoopType type = LoopType::Restart);
    // The end value is an offset from the start value.
    TweenPtr SetRelative(bool relative = true);
    // Plays from the given value to the current one; the given value is applied at once.
    TweenPtr From(bool relative = false);
    TweenPtr OnStart(std::function<void()> fn);
    TweenPtr OnComplete(std::function<void()> fn);
    TweenPtr SetId(std::string id);
    // The object Kill(target)/IsTweening(target) match; a destroyed target kills the tween.
    TweenPtr SetTarget(Object* target);

    // complete = false: stops where it is, no completion callback. complete = true: jumps to the
    // end values and runs the completion callback. Nothing for a finished tween or one inside a
    // sequence (kill the sequence).
    void Kill(bool complete = false);

    // --- state ---
    // Made and neither finished nor killed.
    bool IsActive() const { return !killed_ && !completed_; }
    bool IsComplete() const { return completed_; }
    bool IsKilled() const { return killed_; }
    // Seconds of one play (delay excluded) and of every play with the delay (infinite: -1).
    float Duration() const { return static_cast<float>(duration_); }
    double FullDuration() const;
    double Elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }
    float delay() const { return static_cast<float>(delay_); }
    int loops() const { return loops_; }
    const std::string& id() const { return id_; }
    // The id as a number (0: none); the same text always gives the same number within a run.
    int idKey() const { return id_key_; }
    // The number of an id text, or 0 when no tween was ever given it.
    static int IdKeyOf(const std::string& id);
    Object* target() const { return target_.get(); }
    bool nested() const { return nested_; }

    // For co_await in a Routine: resumes once the tween has completed or been killed.
    WaitUntil WaitForCompletion() const;

  protected:
    friend class Tweens;
    friend class Sequence;
    explicit Tween(double duration) : duration_(duration) {}

    // Shows the state at localTime in [0, duration] of one play; forward is false on the way
    // back of a yoyo loop (sequences fire callbacks only forward).
    virtual void Render(double localTime, bool forward) = 0;
    virtual void OnFirstReach() {}
    virtual void OnLoopBegin() {}
    virtual void ApplyFrom() {}
    virtual void ResolveEnd() {}
    virtual void Rewind();
    bool TargetLost() const { return has_target_ && !target_; }
    // Moves to e seconds after the start (delay included). True once the end is reached.
    bool Goto(double e);
    void Finish();

    double duration_;
    double delay_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loop_type_ = LoopType::Restart;
    bool relative_ = false;
    bool from_ = false;
    std::function<void()> on_start_, on_complete_;
    std::string id_;
    int id_key_ = 0;
    Ref<Object> target_;
    bool has_target_ = false;

    double elapsed_ = 0;
    int loop_ = 0;
    int64_t birth_frame_ = 0;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool nested_ = false;
    bool advanced_ = false;  // touched by a frame or a sequence; options then stay as they are
};

}  // namespace engine
