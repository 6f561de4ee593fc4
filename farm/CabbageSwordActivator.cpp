/*
 * Polls, while something stands in the volume, whether the grown cabbage can be swapped for the
 * knockable one, and starts the hammer swing when it can.
 */
#include "farm/CabbageSwordActivator.h"

#include "core/GameManager.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

void CabbageSwordActivator::OnTriggerStay(engine::Collider&) {
    const double now = gameObject().world().timeSinceLevelLoad();
    if (now < delayer) return;
    // Moved on before the checks, so a failed check also waits the full interval.
    delayer = static_cast<float>(now) + kCheckInterval;
    const engine::Transform* grown = checkActivation.get();
    engine::GameObject* knockable = hitCabbage.get();
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    if (!grown || !knockable || !player) return;
    // An already shown knockable cabbage means a swing is under way, so it is not started again.
    if (grown->localScale().x < targetScale || !player->CanActivateSlashingWeapon() ||
        knockable->activeSelf() || !grown->gameObject().activeInHierarchy())
        return;
    if (engine::Animator* a = player->targetAnim.get()) a->Play("hammer");
    if (engine::GameObject* hammer = player->hammer.get()) hammer->SetActive(true);
    knockable->transform().set_localPosition({});
    knockable->SetActive(true);
}
