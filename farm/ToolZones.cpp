// The two swing zones share their throttle and gate.
#include "core/GameManager.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "farm/HammerZoneActivator.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/SwordZoneActivator.h"

namespace {

// The player when a swing is due now, else nullptr; moves the next check on a second.
PlayerController* DueSwing(engine::Component& zone, float& delayer, float interval) {
    const double now = zone.gameObject().world().timeSinceLevelLoad();
    if (now < delayer) return nullptr;
    delayer = static_cast<float>(now) + interval;
    GameManager* hub = GameManager::instance.get();
    PlayerController* pc = hub ? hub->playerController.get() : nullptr;
    return pc && pc->CanActivateSlashingWeapon() ? pc : nullptr;
}

}  // namespace

void HammerZoneActivator::OnTriggerStay(engine::Collider&) {
    PlayerController* pc = DueSwing(*this, delayer, kCheckInterval);
    if (!pc) return;
    if (engine::Animator* a = pc->targetAnim.get()) a->Play("hammer");
    if (engine::GameObject* hammer = pc->hammer.get()) hammer->SetActive(true);
}

void SwordZoneActivator::OnTriggerStay(engine::Collider&) {
    PlayerController* pc = DueSwing(*this, delayer, kCheckInterval);
    if (!pc) return;
    if (engine::Animator* a = pc->targetAnim.get()) a->Play("sword");
}
