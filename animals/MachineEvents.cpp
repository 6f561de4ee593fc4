/*
 * Links the sewing animation to the shearing area: Awake registers the name the animation event
 * calls, and the handler reaches the area through the hub.
 */
#include "animals/MachineEvents.h"

#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"

void MachineEvents::Awake() {
    RegisterMethod(kEndAnimation, [this] { EndAnimation(); });
}

void MachineEvents::EndAnimation() {
    GameManager* hub = GameManager::instance.get();
    if (SheepAreaController* area = hub ? hub->SheeringAreaController.get() : nullptr)
        area->AnimationCompleted();
    else
        MissingReference("GameManager.SheeringAreaController");
}
