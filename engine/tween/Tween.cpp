/*
 * Holds the options, clock and end of life shared by all tweens. Goto is the core: it turns a time
 * since the start into a loop number and a time inside that play, and passes the latter to the
 * subclass's Render. It only reports that the end is reached; the caller then runs Finish.
 * Kill(true) takes the same path, jumping to the last moment.
 */
#include "engine/tween/Tween.h"

#include <cmath>
#include <limits>
#include <unordered_map>

#include "engine/Debug.h"

namespace engine {

TweenPtr Tween::SetEase(Ease ease) {
    ease_ = ease;
    return shared_from_this();
}

TweenPtr Tween::SetDelay(float seconds) {
    delay_ = seconds > 0 ? seconds : 0;
    return shared_from_this();
}

TweenPtr Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loop_type_ = type;
    return shared_from_this();
}

TweenPtr Tween::SetRelative(bool relative) {
    if (from_) {
        Debug::LogWarning("Tween: SetRelative after From has no effect; pass it to From");
    } else {
        // The end is worked out again at once from the start value already held.
        relative_ = relative;
        ResolveEnd();
    }
    return shared_from_this();
}

TweenPtr Tween::From(bool relative) {
    if (advanced_) {
        Debug::LogError("Tween: From on a tween that is already running");
        return shared_from_this();
    }
    relative_ = relative;
    from_ = true;
    // Both flags must be set first: ApplyFrom reads relative_ and may clear from_.
    ApplyFrom();
    return shared_from_this();
}

TweenPtr Tween::OnStart(std::function<void()> fn) {
    on_start_ = std::move(fn);
    return shared_from_this();
}

TweenPtr Tween::OnComplete(std::function<void()> fn) {
    on_complete_ = std::move(fn);
    return shared_from_this();
}

namespace {
// Id texts seen this run, numbered from 1, so matching a tween by id compares numbers.
std::unordered_map<std::string, int>& IdKeys() {
    static std::unordered_map<std::string, int> keys;
    return keys;
}
}  // namespace

// Looks up without adding. 0 is also the key of a tween with no id, so it must not be matched as
// an id.
int Tween::IdKeyOf(const std::string& id) {
    if (id.empty()) return 0;
    auto it = IdKeys().find(id);
    return it == IdKeys().end() ? 0 : it->second;
}

TweenPtr Tween::SetId(std::string id) {
    id_ = std::move(id);
    if (id_.empty()) {
        id_key_ = 0;
    } else {
        auto& keys = IdKeys();
        // A known text keeps its number: "a", "b", "a" give 1, 2, 1.
        id_key_ = keys.emplace(id_, static_cast<int>(keys.size()) + 1).first->second;
    }
    return shared_from_this();
}

TweenPtr Tween::SetTarget(Object* target) {
    target_ = Ref<Object>(target);
    // target_ reads empty both when never set and when destroyed; this flag lets TargetLost tell
    // them apart.
    has_target_ = target != nullptr;
    return shared_from_this();
}

double Tween::FullDuration() const {
    if (loops_ < 0) return -1;
    // The delay counts once, not per loop: 0.5 s delay and three plays of 2 s make 6.5.
    return delay_ + duration_ * loops_;
}

void Tween::Kill(bool complete) {
    if (!IsActive()) return;
    if (nested_) {
        Debug::LogWarning("Tween: a tween inside a sequence is killed with its sequence");
        return;
    }
    if (!complete) {
        killed_ = true;
        return;
    }
    // A callback run below may drop the last handle.
    auto keep = shared_from_this();
    advanced_ = true;
    if (TargetLost()) {
        killed_ = true;
        return;
    }
    if (loops_ < 0) {
        // Endless: straight to the end values.
        if (!started_) Goto(delay_);
        Render(duration_, true);
    } else {
        Goto(FullDuration());
    }
    // A callback during the jump may have ended the tween already; OnComplete must not run twice.
    if (IsActive()) Finish();
}

void Tween::Finish() {
    // Set first, so the callback sees an inactive tween and a Kill from it does nothing.
    completed_ = true;
    if (on_complete_) on_complete_();
}

// started_ stays set, so a replay neither captures start values nor runs OnStart again.
void Tween::Rewind() {
    elapsed_ = 0;
    loop_ = 0;
    completed_ = false;
}

// Example: delay 0.5, duration 2, three yoyo plays, e = 3.5. Then t is 3, target 1 and local 1;
// play 0 is shown at its end, and play 1, going back, renders 2 - 1 = 1.
bool Tween::Goto(double e) {
    advanced_ = true;
    elapsed_ = e;
    if (e < delay_) return false;
    if (!started_) {
        started_ = true;
        OnFirstReach();
        if (on_start_) on_start_();
        if (!IsActive() && !nested_) return false;  // killed by its own start callback
    }
    double t = e - delay_;
    // No division by a zero length; one render ends the tween, whatever its loops.
    if (duration_ <= 0) {
        Render(0, true);
        return true;
    }
    bool yoyo = loop_type_ == LoopType::Yoyo;
    double whole = std::floor(t / duration_);
    // Capped before the cast, since a double too big for int has no defined result.
    int target = whole > 1e6 ? 1000000 : static_cast<int>(whole);
    double local = t - target * duration_;
    bool end = false;
    // Frame times are floats: a hair short of the end counts as the end.
    if (loops_ >= 0 && (target >= loops_ || t >= duration_ * loops_ - 1e-6)) {
        target = loops_ - 1;
        local = duration_;
        end = true;
    }
    if (target < loop_) loop_ = target;  // a sequence going back
    // After a huge jump only the last loop boundary is played: from 0 to 50000, loop_ goes to
    // 49999.
    if (target - loop_ > 10000) loop_ = target - 1;
    while (loop_ < target) {
        bool forward = !(yoyo && loop_ % 2 == 1);
        // Each play passed is shown at its end before OnLoopBegin resets it, so a sequence still
        // runs its remaining callbacks.
        Render(forward ? duration_ : 0, forward);
        ++loop_;
        OnLoopBegin();
    }
    bool forward = !(yoyo && loop_ % 2 == 1);
    Render(forward ? local : duration_ - local, forward);
    return end;
}

WaitUntil Tween::WaitForCompletion() const {
    // Waiting does not keep the tween alive; one that is gone counts as done.
    std::weak_ptr<const Tween> weak = weak_from_this();
    return WaitUntil([weak] {
        auto t = weak.lock();
        return !t || !t->IsActive();
    });
}

}  // namespace engine
