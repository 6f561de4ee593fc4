/*
 * A meal runs as one routine on the host: OnEnter sends the agent to the wait point and starts
 * Eating, which waits for arrival, plays the pose, marks the need as met and frees the place.
 * Oninit must come first, since it supplies the agent, animator and eating time used later.
 */
#include "animals/EatBehavior.h"

#include "animals/AutoHerdBehavior.h"
#include "animals/FeedingArea.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

void EatBehavior::Oninit(AutoHerdBehavior& host) {
    autoHerdNVAgent = host.agent;
    herdAnimator = host.herdAnimator;
    eatingTime = host.feedingTime;
    autoHerdBehavior = &host;
}

void EatBehavior::OnEnter(AutoHerdBehavior& host) {
    autoHerdBehavior = &host;
    waitingPoint = host.processPoint;
    if (engine::NavMeshAgent* agent = autoHerdNVAgent.get()) {
        agent->set_enabled(true);
        agent->speed = host.feedingSpeed;
        agent->angularSpeed = 500;
        if (engine::Transform* point = waitingPoint.get()) agent->SetDestination(point->position());
    }
    // Ends an earlier meal first; two routines running together would both finish and both report
    // to the bird.
    Stop(host);
    routine_ = host.StartRoutine(Eating());
}

void EatBehavior::Stop(AutoHerdBehavior& host) {
    if (routine_) host.StopRoutine(routine_);
    routine_ = {};
}

engine::Routine EatBehavior::Eating() {
    engine::Ref<AutoHerdBehavior> bird = autoHerdBehavior;
    engine::Ref<engine::Animator> anim = herdAnimator;
    engine::Ref<engine::NavMeshAgent> agent = autoHerdNVAgent;
    engine::Ref<engine::Transform> point = waitingPoint;
    if (anim) anim->SetFloat("speed", 0.5f);
    // A missing path is read as arrival below, so the agent first gets a second to obtain one.
    co_await engine::WaitSeconds(1);
    co_await engine::WaitUntil([agent] { return !agent || !agent->hasPath(); });
    if (anim) {
        anim->SetFloat("speed", 0);
        anim->SetBool("eat", true);
    }
    if (AutoHerdBehavior* b = bird.get())
        if (engine::Transform* p = point.get()) b->transform().set_rotation(p->rotation());
    co_await engine::WaitSeconds(eatingTime);
    if (anim) {
        anim->SetBool("eat", false);
        anim->SetFloat("speed", 0.5f);
    }
    AutoHerdBehavior* b = bird.get();
    if (!b) co_return;
    FeedingArea* trough = b->feedingArea.get();
    if (trough && trough->isFeed())
        b->isFed = true;
    else
        b->isWatered = true;
    // The place is given back before feedingArea is cleared and before the bird looks for its next
    // need.
    if (trough) {
        if (engine::Transform* p = point.get()) trough->deListAnimal(p, true);
    }
    b->feedingArea.reset();
    // Cleared before the call below: if that leads back into OnEnter, Stop must not hit this still
    // running routine, nor may the new handle be wiped afterwards.
    routine_ = {};
    b->setFeedingBehavior();
}
