/*
 * A visit is driven frame by frame from OnUpdate: OnEnter sets the destination, a missing path
 * then means the walk is over, and the eat flag separates arriving from eating. When the time is
 * up, the place is returned and the host chooses again. Oninit must run first, as it supplies the
 * agent and animator.
 */
#include "animals/FeedingBehavior.h"

#include "animals/FeedingArea.h"
#include "animals/HerdBehavior.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

void FeedingBehavior::Oninit(HerdBehavior& host) {
    herdBehavior = &host;
    herdNVAgent = host.agent;
    herdAnimator = host.HerdAnimator;
    eatingTime = host.feedingTime;
}

void FeedingBehavior::OnEnter(HerdBehavior& host) {
    herdBehavior = &host;
    eatingTime = host.feedingTime;
    waitingPoint = host.herdingPoint;
    // Without this reset, a second visit would be measured against the old end time and finish on
    // arrival.
    eat = false;
    engine::NavMeshAgent* agent = herdNVAgent.get();
    if (!agent) return;
    agent->set_enabled(true);
    agent->speed = host.feedingSpeed;
    agent->angularSpeed = 500;
    if (const engine::Transform* point = waitingPoint.get())
        agent->SetDestination(point->position() + point->forward() * host.feedPointOffset);
}

void FeedingBehavior::OnUpdate() {
    HerdBehavior* host = herdBehavior.get();
    if (!host) return;
    engine::NavMeshAgent* agent = herdNVAgent.get();
    engine::Animator* anim = herdAnimator.get();
    engine::Transform* point = waitingPoint.get();
    if (!point) {
        host->setFeedingBehavior();
        return;
    }
    if (!agent || !agent->hasPath()) {
        const float now = static_cast<float>(host->gameObject().world().timeSinceLevelLoad());
        const float d = engine::Vector3::Distance(host->transform().position(), point->position());
        if (d > 4) {
            // The path did not reach the trough: plan again.
            host->setFeedingBehavior();
            return;
        }
        if (!eat) {
            eat = true;
            if (anim) anim->SetBool("eat", true);
            // Arriving at level time 20 with an eating time of 5 gives 25; the meal ends on the
            // first update after that.
            currEatTime = now + eatingTime;
            host->transform().set_rotation(point->rotation());
        } else if (now > currEatTime) {
            if (anim) anim->SetBool("eat", false);
            FeedingArea* trough = host->feedingArea.get();
            if (trough && trough->isFeed()) host->isFed = true;
            // Returned before the host plans again, so that its own place no longer counts as
            // occupied.
            if (trough) trough->deListAnimal(point, true);
            host->setFeedingBehavior();
            // The host may have changed behavior by now, so the speed update below is skipped.
            return;
        }
    }
    if (anim && agent) anim->SetFloat("speed", agent->velocity().magnitude() > 0.05f ? 0.5f : 0.0f);
}
