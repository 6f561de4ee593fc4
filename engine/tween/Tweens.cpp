/*
 * Each factory call builds a Tweener or Sequence, stamps it with the current frame number and
 * appends it to one list, which shares ownership while it runs. Advance walks that list in
 * creation order, moves each entry by dt, finishes those that reach their end and then sweeps out
 * the dead ones. Kill and IsTweening scan the same list, so they have to skip inactive entries
 * still waiting for the sweep, as well as entries nested in a sequence.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/ui/Graphic.h"

namespace engine {

Tweens& Tweens::Get() {
    return World::current()->System<Tweens>();
}

// The settings of a kind must be in place before this call, because Capture reads the start value
// here. The birth frame holds the tween back until the next frame: made in frame 7, it first moves
// in frame 8.
TweenPtr Tweens::Add(std::shared_ptr<Tweener> t) {
    t->birth_frame_ = world_.frameCount();
    t->Capture();
    running_.push_back(t);
    return t;
}

TweenPtr Tweens::Move(Transform& t, Vector3 to, float duration) {
    return Add(std::make_shared<Tweener>(TweenKind::Move, &t, to, duration));
}

TweenPtr Tweens::LocalMove(Transform& t, Vector3 to, float duration) {
    return Add(std::make_shared<Tweener>(TweenKind::LocalMove, &t, to, duration));
}

TweenPtr Tweens::MoveAxis(Transform& t, int axis, float to, float duration, bool local) {
    // The single coordinate travels in x whatever the axis, and the axis field says where it
    // belongs: y to 5 is passed as (5, 0, 0) with axis 1.
    auto tw = std::make_shared<Tweener>(local ? TweenKind::LocalMoveAxis : TweenKind::MoveAxis, &t,
                                        Vector3(to, 0, 0), duration);
    // An index out of range lands on the nearest axis: -1 becomes 0 and 7 becomes 2.
    tw->axis = std::clamp(axis, 0, 2);
    return Add(tw);
}

TweenPtr Tweens::Jump(Transform& t, Vector3 to, float power, int count, float duration) {
    auto tw = std::make_shared<Tweener>(TweenKind::Jump, &t, to, duration);
    tw->jumpPower = power;
    // A count of 0 or less still gives one hop.
    tw->jumpCount = std::max(1, count);
    return Add(tw);
}

TweenPtr Tweens::LocalJump(Transform& t, Vector3 to, float power, int count, float duration) {
    auto tw = std::make_shared<Tweener>(TweenKind::LocalJump, &t, to, duration);
    tw->jumpPower = power;
    tw->jumpCount = std::max(1, count);
    return Add(tw);
}

TweenPtr Tweens::Scale(Transform& t, Vector3 to, float duration) {
    return Add(std::make_shared<Tweener>(TweenKind::Scale, &t, to, duration));
}

TweenPtr Tweens::PunchScale(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto tw = std::make_shared<Tweener>(TweenKind::PunchScale, &t, punch, duration);
    tw->vibrato = vibrato;
    tw->elasticity = elasticity;
    return Add(tw);
}

TweenPtr Tweens::PunchRotation(Transform& t, Vector3 punch, float duration, int vibrato, float elasticity) {
    auto tw = std::make_shared<Tweener>(TweenKind::PunchRotation, &t, punch, duration);
    tw->vibrato = vibrato;
    tw->elasticity = elasticity;
    return Add(tw);
}

TweenPtr Tweens::Rotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    auto tw = std::make_shared<Tweener>(TweenKind::Rotate, &t, euler, duration);
    tw->rotateMode = mode;
    return Add(tw);
}

TweenPtr Tweens::LocalRotate(Transform& t, Vector3 euler, float duration, RotateMode mode) {
    auto tw = std::make_shared<Tweener>(TweenKind::LocalRotate, &t, euler, duration);
    tw->rotateMode = mode;
    return Add(tw);
}

TweenPtr Tweens::Float(std::function<float()> getter, std::function<void(float)> setter, float to,
                       float duration) {
    if (!getter || !setter) {
        Debug::LogError("Tweens: a float tween needs a getter and a setter");
    }
    return Add(std::make_shared<Tweener>(std::move(getter), std::move(setter), to, duration));
}

TweenPtr Tweens::Fade(Graphic& g, float alpha, float duration) {
    // The two lambdas can outlive the graphic, so they hold a Ref instead of the reference g. Once
    // it reads empty, the getter gives 0 and the setter does nothing.
    Ref<Graphic> ref(&g);
    auto tw = Float([ref] { return ref ? ref->color.a : 0.0f; },
                    [ref](float a) {
                        if (Graphic* gr = ref.get()) gr->color.a = a;
                    },
                    alpha, duration);
    // A float tween has no transform to serve as its target; setting the graphic lets Kill and
    // IsTweening find the fade by it.
    return tw->SetTarget(&g);
}

SequencePtr Tweens::NewSequence() {
    auto s = std::make_shared<Sequence>();
    // A sequence has no start value to capture, so it skips Add but needs the same stamp and list
    // entry.
    s->birth_frame_ = world_.frameCount();
    running_.push_back(s);
    return s;
}

// The result counts the tweens that matched before the first kill, even if a callback of one ends
// another. Killed entries stay in running_ until Advance removes them.
template <class Match>
int Tweens::KillWhere(Match match, bool complete) {
    // Snapshot: completion callbacks may make or kill tweens.
    std::vector<TweenPtr> hits;
    for (const TweenPtr& t : running_)
        if (t->IsActive() && !t->nested_ && match(*t)) hits.push_back(t);
    for (const TweenPtr& t : hits) t->Kill(complete);
    return static_cast<int>(hits.size());
}

int Tweens::Kill(const Object* target, bool complete) {
    // Without this return, null would match the tweens that have no target.
    if (!target) return 0;
    return KillWhere([target](const Tween& t) { return t.target() == target; }, complete);
}

int Tweens::Kill(const std::string& id, bool complete) {
    const int key = Tween::IdKeyOf(id);
    if (key == 0) return 0;
    return KillWhere([key](const Tween& t) { return t.idKey() == key; }, complete);
}

void Tweens::Kill(const TweenPtr& tween, bool complete) {
    if (tween) tween->Kill(complete);
}

int Tweens::KillAll(bool complete) {
    return KillWhere([](const Tween&) { return true; }, complete);
}

bool Tweens::IsTweening(const Object* target) const {
    if (!target) return false;
    return std::any_of(running_.begin(), running_.end(), [target](const TweenPtr& t) {
        return t->IsActive() && !t->nested_ && t->target() == target;
    });
}

bool Tweens::IsTweening(const std::string& id) const {
    const int key = Tween::IdKeyOf(id);
    if (key == 0) return false;
    return std::any_of(running_.begin(), running_.end(), [key](const TweenPtr& t) {
        return t->IsActive() && !t->nested_ && t->idKey() == key;
    });
}

size_t Tweens::runningCount() const {
    return std::count_if(running_.begin(), running_.end(),
                         [](const TweenPtr& t) { return t->IsActive() && !t->nested_; });
}

void Tweens::Advance(float dt) {
    int64_t frame = world_.frameCount();
    // Index loop: callbacks may add tweens (they wait for the next frame) or kill any.
    for (size_t i = 0; i < running_.size(); ++i) {
        // This copy keeps the tween alive and reachable when a callback adds tweens and the vector
        // reallocates.
        TweenPtr t = running_[i];
        if (!t->IsActive() || t->nested_ || t->birth_frame_ >= frame) continue;
        if (t->TargetLost()) {
            // The flag is set directly instead of through Kill, so no completion code touches the
            // lost target.
            t->killed_ = true;
            continue;
        }
        bool end = t->Goto(t->elapsed_ + dt);
        // A callback inside Goto may have killed the tween, so it is tested again before
        // finishing.
        if (end && t->IsActive()) t->Finish();
    }
    // Erasing waits for the end of the loop, since doing it inside would shift the indexes and
    // skip entries. Nested tweens leave the list here because their sequence drives them.
    std::erase_if(running_, [](const TweenPtr& t) { return !t->IsActive() || t->nested_; });
}

}  // namespace engine
