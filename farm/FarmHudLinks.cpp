#include "farm/FarmHudLinks.h"

#include "core/GameManager.h"
#include "core/HubXpLinks.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

void LinkPlayerRig(engine::World& /*world*/, GameManager& /*hub*/) {
    HubXpLinks::setPlayerSpeed = [](GameManager& h, float speed) {
        if (PlayerController* p = h.playerController.get()) p->speed = speed;
    };
    HubXpLinks::playerSetSpeedAndRotation = [](GameManager& h) {
        if (PlayerController* p = h.playerController.get()) p->setSpeedAndRotation();
    };
    HubXpLinks::setStackCapacity = [](GameManager& h, int capacity) {
        if (StackHandler* s = h.playerStackController.get()) s->maxPickAmount = capacity;
    };
    HubXpLinks::stackCheckIfCapacityIsFull = [](GameManager& h) {
        if (StackHandler* s = h.playerStackController.get()) s->CheckIfCapacityIsFull(true);
    };
}
