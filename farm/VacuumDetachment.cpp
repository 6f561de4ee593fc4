/*
 * Reacts to the player leaving the zone by comparing the player's position with the limit of the
 * one side this zone stands for.
 */
#include "farm/VacuumDetachment.h"

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/physics/Collider.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

void VacuumDetachment::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    if (!player) {
        MissingReference("GameManager.playerController");
        return;
    }
    const engine::Vector3 at = player->transform().position();
    engine::GameObject* effect = vacuumVFX.get();
    auto show = [effect](bool on) {
        if (effect) effect->SetActive(on);
    };
    // The flags are tested in this order, so isRight wins if several are set; with none set only
    // the crates are refreshed.
    if (isRight) {
        // With a limit of 10, leaving at x = 9 shows the effect and clears the animator flag; x =
        // 10 hides it.
        if (at.x < offLimitXRight) {
            if (auto* anim = player->targetAnim.get()) anim->SetBool("vacuum", false);
            show(true);
        } else {
            show(false);
        }
    } else if (isLeft) {
        show(at.x > offLimitXLeft);
    } else if (isUpper) {
        show(at.z < offLimitZ);
    }
    if (StackHandler* stack = player->GetPlayerStack()) stack->EnableAndDisableCrates();
}
