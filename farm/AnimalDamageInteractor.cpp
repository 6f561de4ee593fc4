/*
 * Runs one hunt from contact to release: the trigger claims an animal, stops it, slides it to the
 * kill spot and applies the damage, then a routine times the further swings, returns the joystick
 * and hides the animal. Hunt is set first and cleared last, so it acts as the lock between the
 * two. Hub, player, joystick and sword are looked up at each use and skipped when absent.
 */
#include "farm/AnimalDamageInteractor.h"

#include <cmath>

#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "farm/AnimationConstants.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"

void AnimalDamageInteractor::PlayerTrigger(const char* name) {
    GameManager* hub = GameManager::instance.get();
    if (PlayerController* pc = hub ? hub->playerController.get() : nullptr) pc->SetAnimation(name);
}

void AnimalDamageInteractor::SetJoystickShown(bool shown) {
    GameManager* hub = GameManager::instance.get();
    if (engine::GameObject* stick = hub ? hub->joyStick.get() : nullptr) stick->SetActive(shown);
}

void AnimalDamageInteractor::OnTriggerEnter(engine::Collider& other) {
    HuntBehaviour* animal = other.gameObject().GetComponent<HuntBehaviour>();
    // Hunt blocks a second animal for this sword; inProcess blocks an animal that is already being
    // handled.
    if (!animal || Hunt || animal->inProcess) return;
    Hunt = animal;
    engine::Vector3 toAnimal = animal->transform().position() - transform().position();
    // Dropping the height difference keeps the turn level; the length test then skips an animal
    // straight above or below, which gives no direction.
    toAnimal.y = 0;
    if (toAnimal.magnitude() > 0.0001f) transform().set_forward(toAnimal);
    animal->inProcess = true;
    SetJoystickShown(false);
    if (engine::GameObject* sword = Sword.get()) sword->SetActive(true);
    PlayerTrigger(AnimationConstants::SwordAnim);

    animal->ExitCurrentBehavior();
    if (engine::Transform* place = animalTransform.get()) {
        auto& tweens = engine::Tweens::Get();
        tweens.Rotate(animal->transform(), place->eulerAngles(), kPlaceSeconds);
        tweens.Move(animal->transform(), place->position(), kPlaceSeconds);
    }
    // A moving agent would pull against the placing tween.
    if (auto* agent = animal->GetComponent<engine::NavMeshAgent>(); agent && agent->speed != 0)
        agent->speed = 0;
    animal->TakeDamageAndGiveSteak();
    // Passed as a Ref, because the animal may be destroyed during the waits; the routine checks it
    // again before hiding it.
    StartRoutine(waitTimeToKill(animal));
}

engine::Routine AnimalDamageInteractor::waitTimeToKill(engine::Ref<HuntBehaviour> animal) {
    co_await engine::WaitSeconds(0.5);
    PlayerTrigger(AnimationConstants::SwordAnim);
    co_await engine::WaitSeconds(0.5);
    PlayerTrigger(AnimationConstants::SwordAnim);
    co_await engine::WaitSeconds(2);
    SetJoystickShown(true);
    if (engine::GameObject* sword = Sword.get()) sword->SetActive(false);
    PlayerTrigger(AnimationConstants::EndMasking);
    co_await engine::WaitSeconds(0.5);
    PlayerTrigger(AnimationConstants::EndMasking);
    if (HuntBehaviour* a = animal.get()) a->gameObject().SetActive(false);
    GameManager* hub = GameManager::instance.get();
    if (HuntingAreaController* ground = hub ? hub->huntingAreaController.get() : nullptr)
        StartRoutine(ground->waitForAnimal());
    else
        MissingReference("GameManager.huntingAreaController");
    // Cleared after the last wait, so no new hunt can start while this one is still finishing.
    Hunt.reset();
}
