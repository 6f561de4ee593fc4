/*
 * Fires both triggers once game time reaches currentTime and sets the next cue from the present
 * time, so a long pause gives one cue, not a burst.
 */
#include "helpers/HireMeHelper.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"

void HireMeHelper::Start() { animator_ = gameObject().GetComponent<engine::Animator>(); }

void HireMeHelper::Update() {
    const float now = engine::Time::time();
    if (now < currentTime) return;
    currentTime = now + idleTime;
    if (auto* a = animator_.get()) a->SetTrigger("wave");
    if (auto* p = popUpAnimator.get()) p->SetTrigger("hire");
}
