/*
 * Acts on trigger contacts, with the carried bottle's active flag as the arm's whole state:
 * inactive means empty, active means loaded. Taking a bottle lowers the tray count at once, while
 * the machine count rises only when the slide into it ends.
 */
#include "animals/CheeseMilkBottlePicker.h"

#include "animals/CheeseMakerMachine.h"
#include "core/MissingReference.h"
#include "engine/tween/Tweens.h"

void CheeseMilkBottlePicker::Start() {
    if (engine::Collider* drop = dropCollider.get()) DropColliderInstanceID = drop->GetInstanceID();
}

void CheeseMilkBottlePicker::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject* carried = dummyBottle.get();
    CheeseMakerMachine* machine = cheeseMakerMachine.get();
    if (!carried || !machine) {
        MissingReference("CheeseMilkBottlePicker.dummyBottle/cheeseMakerMachine");
        return;
    }
    const bool atDrop = other.GetInstanceID() == DropColliderInstanceID;
    if (carried->activeSelf()) {
        // A loaded arm ignores the tray bottles it sweeps over.
        if (!atDrop) return;
        engine::GameObject* moving = dummyMoveBottle.get();
        if (!moving) {
            MissingReference("CheeseMilkBottlePicker.dummyMoveBottle");
            return;
        }
        moving->SetActive(true);
        carried->SetActive(false);
        // The callback runs half a second later, so it holds references it can check again instead
        // of raw pointers.
        engine::Ref<engine::GameObject> bottle(moving);
        engine::Ref<CheeseMakerMachine> into(machine);
        engine::Tweens::Get()
            .LocalMove(moving->transform(), {0, 0, 2}, kSlideSeconds)
            ->SetEase(engine::Ease::InQuart)
            ->SetTarget(moving)
            ->OnComplete([bottle, into] {
                if (engine::GameObject* b = bottle.get()) {
                    b->SetActive(false);
                    // Back at its origin, so the next slide covers the full distance.
                    b->transform().set_localPosition({0, 0, 0});
                }
                if (CheeseMakerMachine* m = into.get()) m->AddBottleInMachine(1);
            });
        return;
    }
    if (atDrop) return;
    // An empty arm takes the tray bottle it met.
    carried->transform().set_position(other.transform().position());
    machine->RemoveFromTray();
    carried->SetActive(true);
    // The bottle starts where the tray figure stood and glides to its resting place on the arm.
    engine::Tweens::Get().LocalMove(carried->transform(), {0, 0, 0}, kSlideSeconds)->SetTarget(carried);
}
