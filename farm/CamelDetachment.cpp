/*
 * Empties the player's herd from a zone, once the tutorial condition, if set, is met.
 */
#include "farm/CamelDetachment.h"

#include "core/GameManager.h"
#include "farm/Carrier.h"
#include "farm/FarmSaves.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"

void CamelDetachment::OnTriggerStay(engine::Collider& other) {
    if (!Carrier::IsPlayer(other)) return;
    if (specialcase && FarmSaves::TutorialCompleted() != 1) return;
    GameManager* hub = GameManager::instance.get();
    playerHerdControl* herd = hub ? hub->playerHerdController.get() : nullptr;
    // Stay contacts repeat, so the empty test stops further calls once the herd is gone.
    if (herd && !herd->herds.empty()) herd->detachCamel();
}
