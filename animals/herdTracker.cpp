/*
 * Drives the herd from one per-frame loop: Update runs an animal's state step first and then
 * Animate, so the animation follows the state and path that step left behind. The lookups and the
 * feeding call scan the same list and skip entries whose object is gone.
 */
#include "animals/herdTracker.h"

#include <string>

#include "animals/HerdBehavior.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

const int herdTracker::Speed = engine::Animator::StringToHash("speed");
const int herdTracker::Behavior = engine::Animator::StringToHash("behavior");

HerdBehavior* herdTracker::GetAvailableHerdForHerding(AnimalType herdType) const {
    for (const auto& h : allHerds)
        if (h && h->animalType == herdType && h->canHerd()) return h.get();
    return nullptr;
}

int herdTracker::GetUnlockedAnimalCount(AnimalType animalType) const {
    int n = 0;
    for (const auto& h : allHerds) n += (h && h->animalType == animalType && !h->isLocked) ? 1 : 0;
    return n;
}

void herdTracker::AutofedAll() {
    for (const auto& ref : allHerds)
        if (HerdBehavior* h = ref.get())
            if (!h->isLocked && !(h->isFed && h->isWatered)) h->SetForceFed();
}

void herdTracker::Update() {
    const float now = static_cast<float>(gameObject().world().timeSinceLevelLoad());
    // A state step may append animals (area unlocking): walk by index.
    for (size_t i = 0; i < allHerds.size(); ++i) {
        HerdBehavior* h = allHerds[i].get();
        if (!h || !h->gameObject().activeInHierarchy()) continue;
        if (h->currentBehavior) h->currentBehavior->OnUpdate();
        Animate(*h, now);
    }
}

// The checks run in order of priority: standing agent, feeding, walking, busy in another state,
// and last the random idling of a free animal.
void herdTracker::Animate(HerdBehavior& h, float now) {
    engine::Animator* anim = h.HerdAnimator.get();
    const engine::NavMeshAgent* agent = h.agent.get();
    if (!anim) return;
    if (!agent || agent->speed == 0) {
        anim->SetFloat(Speed, 0);
        return;
    }
    if (h.currentState == HerdState::feeding) return;  // the feeding state animates itself
    if (agent->hasPath()) {
        anim->SetFloat(Speed, 0.5f);
        anim->SetFloat(Behavior, 0);
        // Zeroing the timer lets a free animal pass the wait below on its first frame without a
        // path, so the walk stops at once.
        h.set_IdleTimer(0);
        return;
    }
    if (h.currentState != HerdState::free) {
        if (anim->GetFloat(Speed) != 0) {
            anim->SetFloat(Speed, 0);
            anim->SetFloat(Behavior, 0);
        }
        return;
    }
    if (now <= h.IdleTimer()) return;
    // The next idle choice waits for a random delay: at 100 s with a draw of 7, nothing changes
    // until after 107 s.
    h.set_IdleTimer(now + static_cast<float>(engine::Random::Range(5, 15)));
    // A speed left over from walking forces the standing pose; otherwise about one draw in five
    // picks it anew.
    if (anim->GetFloat(Speed) != 0 || engine::Random::Range(0, 100) > 80) {
        anim->SetFloat(Speed, 0);
        anim->SetFloat(Behavior, engine::Random::Range(0.0f, 100.0f) > 50 ? 1.0f : 0.0f);
    } else if (engine::Random::Range(0, 100) > 60) {
        const std::string n = std::to_string(engine::Random::Range(1, 4));
        anim->SetFloat(Speed, 0);
        anim->SetTrigger("idle" + n);
        anim->SetTrigger("sittingidle" + n);
    }
}
