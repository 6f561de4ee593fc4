/*
 * Runs a customer's visit: Initiate ties it to a queue and remembers the entry point, Enter places
 * and shows it, and Served sends it off and starts Leave, which waits out the walk and hides it.
 * The object is kept, so it can enter again. References are checked at each use, and a missing
 * part just skips its step.
 */
#include "trade/Customer.h"

#include "engine/Random.h"
#include "farm/StackHandler.h"
#include "trade/CustomerQueue.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* go = obj.get()) go->SetActive(on);
}
}  // namespace

void Customer::Initiate(CustomerQueue* queue) {
    if (engine::Animator* a = animator.get()) a->speed = kAnimationSpeed;
    customerQueue = queue;
    if (queue)
        if (engine::Transform* entry = queue->EntryPoint.get()) startPoint = entry->position();
    SetAnimFloat("actionIndex", 0);
    ReactivateRandom();
}

void Customer::Enter() {
    SetAnimFloat("actionIndex", 0);
    if (startPoint) {
        if (engine::NavMeshAgent* agent = nvAgent.get(); agent && gameObject().activeInHierarchy())
            agent->ResetPath();
        transform().set_position(*startPoint);
    }
    gameObject().SetActive(true);
    // Warp follows activation and moves the agent itself to the entry point, so that its
    // navigation starts from where the transform was put.
    if (engine::NavMeshAgent* agent = nvAgent.get()) agent->Warp(transform().position());
    ReactivateRandom();
}

void Customer::Served(engine::Vector3 destination, bool received) {
    if (received)
        ShowHappyEmoji();
    else
        ShowAngryEmoji();
    WalkTo(destination);
    StartRoutine(Leave());
}

engine::Routine Customer::Leave() {
    // Gives the agent time to take up its path; testing HasPath at once could find none yet and
    // end the walk before it began.
    co_await engine::WaitSeconds(0.5f);
    co_await engine::WaitWhile([this] { return HasPath(); });
    SetAnimFloat("speed", 0);
    co_await engine::WaitSeconds(1);
    // Emptied with its saved count, so goods handed over are not given back at a restart.
    if (StackHandler* s = stackHandler.get()) {
        s->ClearStack();
        s->saveDataFunc();
    }
    TurnOffEmoji();
    gameObject().SetActive(false);
}

void Customer::ShowHappyEmoji() {
    Show(emojiBg, true);
    Show(happyEmoji, true);
    Show(angryEmoji, false);
}

void Customer::ShowAngryEmoji() {
    Show(emojiBg, true);
    Show(angryEmoji, true);
    Show(happyEmoji, false);
}

void Customer::TurnOffEmoji() {
    Show(emojiBg, false);
    Show(happyEmoji, false);
    Show(angryEmoji, false);
}

void Customer::ReactivateRandom() {
    if (skins.empty()) return;
    // The previous look is not remembered, so all are hidden before one is picked, possibly the
    // same again.
    for (auto& s : skins) Show(s, false);
    Show(skins[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(skins.size())))], true);
}

bool Customer::HasPath() const {
    const engine::NavMeshAgent* agent = nvAgent.get();
    return agent && agent->hasPath();
}

void Customer::WalkTo(engine::Vector3 destination) {
    if (engine::NavMeshAgent* agent = nvAgent.get(); agent && gameObject().activeInHierarchy())
        agent->SetDestination(destination);
}

void Customer::SetAnimFloat(const char* name, float value) {
    if (engine::Animator* a = animator.get()) a->SetFloat(name, value);
}
