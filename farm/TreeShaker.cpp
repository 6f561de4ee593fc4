/*
 * Turns an actor's stay in the trigger volume into timed shaking steps on a palm. Entering puts
 * delayer in the past so that the next stay call may act, and each step sets the earliest time of
 * the following one. The first step only starts the sound and the animations and raises
 * ShakeCount; later steps ask the palm for a drop before they go on shaking. A drop that ends the
 * shaking, or an actor's exit, sets the count back to 0. Count and delay belong to the shaker, so
 * actors in the volume share them.
 */
#include "farm/TreeShaker.h"

#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/TreeController.h"

namespace {

float Now() {
    return engine::Time::timeSinceLevelLoad();
}

// The helper a collider belongs to: its rigid body's object, else its own.
engine::GameObject& ActorObject(engine::Collider& other) {
    engine::Rigidbody* body = other.attachedRigidbody();
    return body ? body->gameObject() : other.gameObject();
}

}  // namespace

int TreeShaker::ShakeAngle(engine::Vector3 forward, engine::Vector3 toActor) {
    const engine::Vector3 flat{toActor.x, 0, toActor.z};
    float angle = engine::Vector3::SignedAngle(forward, flat, engine::Vector3::up());
    // SignedAngle gives -180 to 180, while the states run from 0 to 315: -90 becomes 270.
    if (angle < 0) angle += 360;
    int best = 0;
    // Compares plain differences, so 200 gives 180 (20 away against 25 for 225), and 350 gives
    // 315, since 0 counts as 350 away.
    for (int candidate = 45; candidate < 360; candidate += 45)
        // The first wins a tie, also one that rounding leaves a hair apart.
        if (std::fabs(angle - static_cast<float>(candidate)) < std::fabs(angle - static_cast<float>(best)) - 1e-3f)
            best = candidate;
    return best;
}

void TreeShaker::FindPlayer() {
    // Once the controller is set, neither field is looked up again; playerAnimator is taken from
    // the player only together with it.
    if (playerController) return;
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    if (!player) {
        MissingReference("GameManager.playerController");
        return;
    }
    playerController = player;
    playerAnimator = player->targetAnim;
}

void TreeShaker::OnTriggerEnter(engine::Collider&) {
    delayer = Now() - 1;
}

void TreeShaker::OnTriggerStay(engine::Collider& other) {
    TreeController* palm = treeController.get();
    if (!palm) {
        MissingReference("TreeShaker.treeController");
        return;
    }
    // Stay calls come far more often than steps; this lets one through when its time has come.
    // Entering at 10 s starts the shaking at once, and the first drop is asked for at 11 s.
    if (delayer > Now() || palm->IsRegrowing()) return;

    engine::Animator* actor = nullptr;
    engine::GameObject* facing = nullptr;
    PlayerController* player = nullptr;
    if (other.gameObject().CompareTag("Player")) {
        FindPlayer();
        player = playerController.get();
        if (!player || !player->CanFarm()) return;
        actor = playerAnimator.get();
    } else if (other.gameObject().CompareTag("Helper")) {
        engine::GameObject& helper = ActorObject(other);
        // A helper that still has a path is on its way, perhaps just passing through, so it does
        // not shake yet.
        if (auto* agent = helper.GetComponent<engine::NavMeshAgent>(); agent && agent->hasPath()) return;
        actor = helper.GetComponentInChildren<engine::Animator>();
        if (!actor) return;
        facing = &helper;
    } else {
        return;
    }

    // The count is tested first, so the opening step never drops fruit. When DropFruit reports the
    // end, everything started below is undone here and the step stops before it could start again.
    if (ShakeCount > 0 && palm->DropFruit()) {
        if (auto* sound = palm->treeShakingSound.get()) sound->Stop();
        if (auto* tree = treeAnimator.get()) tree->Play("idle");
        if (actor) actor->SetBool("shaking", false);
        ShakeCount = 0;
        delayer = Now() + 0.4f;
        return;
    }
    if (auto* sound = palm->treeShakingSound.get(); sound && !sound->isPlaying()) sound->Play();
    // Past the tag checks exactly one of player and facing is set, which makes this choice free of
    // null.
    const engine::Vector3 actorAt = player ? player->transform().position() : facing->transform().position();
    if (auto* tree = treeAnimator.get())
        tree->Play("shake" + std::to_string(ShakeAngle(transform().forward(), actorAt - transform().position())));
    if (actor) actor->SetBool("shaking", true);
    ++ShakeCount;
    delayer = Now() + 1;
    if (player) {
        // The vacuum is put away while shaking; VacumeActivator reads the "shaking" bool set above
        // and does not bring it out for dates meanwhile.
        if (engine::GameObject* tool = player->Vaccum.get()) tool->SetActive(false);
        player->transform().LookAt(transform().position());
    } else if (engine::Animator* tree = treeAnimator.get()) {
        facing->transform().LookAt(tree->transform().position());
    }
}

void TreeShaker::OnTriggerExit(engine::Collider& other) {
    engine::Animator* actor = nullptr;
    if (other.gameObject().CompareTag("Player")) {
        FindPlayer();
        actor = playerAnimator.get();
    } else if (other.gameObject().CompareTag("Helper")) {
        actor = ActorObject(other).GetComponentInChildren<engine::Animator>();
    }
    // Colliders with other tags leave actor null, so their exit does not interrupt a shake in
    // progress.
    if (actor) StopShaking(*actor);
}

void TreeShaker::StopShaking(engine::Animator& actor) {
    if (auto* tree = treeAnimator.get()) tree->Play("idle");
    actor.SetBool("shaking", false);
    ShakeCount = 0;
    if (TreeController* palm = treeController.get())
        if (auto* sound = palm->treeShakingSound.get()) sound->Stop();
}
