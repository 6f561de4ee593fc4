/*
 * Keeps a duplicate-free list of animators and updates the active ones once per step, tolerating
 * additions and removals made by the updates themselves.
 */
#include "engine/anim/AnimatorSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"

namespace engine {

void AnimatorSystem::Add(Animator* animator) {
    if (std::find(animators_.begin(), animators_.end(), animator) == animators_.end())
        animators_.push_back(animator);
}

void AnimatorSystem::Remove(Animator* animator) {
    auto it = std::find(animators_.begin(), animators_.end(), animator);
    if (it == animators_.end()) return;
    // Erasing here would shift later entries and make the running loop skip one; the step sweeps
    // out nulls afterwards.
    if (stepping_)
        *it = nullptr;
    else
        animators_.erase(it);
}

void AnimatorSystem::Animators(float dt) {
    stepping_ = true;
    for (size_t i = 0; i < animators_.size(); ++i) {
        Animator* a = animators_[i];
        if (a && a->isActiveAndEnabled()) a->Update(dt);
    }
    stepping_ = false;
    std::erase(animators_, nullptr);
}

}  // namespace engine
