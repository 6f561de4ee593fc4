/*
 * Turns the tag of a touched volume into a field, the field into one of the behaviours held as
 * members, and runs that behaviour in a single routine. currentCrop, currentBehavior and
 * updateRoutine belong together: entering sets them in that order and ExitState clears them. Start
 * has to run before the first field is entered, since it hands each behaviour its tools and
 * record. Stepping into a second field before leaving the first replaces the behaviour.
 */
#include "farm/PlayerCropInteractor.h"

#include "engine/physics/Collider.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"

PlayerController* PlayerCropInteractor::Player() const {
    return GetComponent<PlayerController>();
}

void PlayerCropInteractor::Start() {
    CornInteraction.OnInit(*this);
    WaterMelonInteraction.OnInit(*this);
    CabageInteraction.OnInit(*this);
    TomatoInteraction.OnInit(*this);
    wheatInteraction.OnInit(*this);
}

PlayerCropInteractor::PlayerCropState PlayerCropInteractor::StateOfTag(const std::string& tag) {
    if (tag == "CornCollider") return PlayerCropState::Corn;
    if (tag == "WaterMelonCollider") return PlayerCropState::WaterMelon;
    if (tag == "CabageCollider") return PlayerCropState::Cabage;
    if (tag == "CornCropSecond") return PlayerCropState::SecondCorn;
    if (tag == "TomatoCollider") return PlayerCropState::Tomato;
    if (tag == "WheatCollider") return PlayerCropState::wheat;
    return PlayerCropState::none;
}

// The inverse of StateOfTag, and the two must be changed together. If a tag differed here, its
// field could be entered, but OnTriggerExit would not recognise the leave.
const char* PlayerCropInteractor::TagOf(PlayerCropState state) {
    switch (state) {
        case PlayerCropState::Corn:
            return "CornCollider";
        case PlayerCropState::SecondCorn:
            return "CornCropSecond";
        case PlayerCropState::WaterMelon:
            return "WaterMelonCollider";
        case PlayerCropState::Cabage:
            return "CabageCollider";
        case PlayerCropState::Tomato:
            return "TomatoCollider";
        case PlayerCropState::wheat:
            return "WheatCollider";
        case PlayerCropState::none:
            break;
    }
    return "";
}

ICropInteractions* PlayerCropInteractor::BehaviorOf(PlayerCropState state) {
    switch (state) {
        case PlayerCropState::Corn:
        // Both corn fields share one behaviour, so going from one to the other calls Enter again
        // without the Unsubscribe in EnterState.
        case PlayerCropState::SecondCorn:
            return &CornInteraction;
        case PlayerCropState::WaterMelon:
            return &WaterMelonInteraction;
        case PlayerCropState::Cabage:
            return &CabageInteraction;
        case PlayerCropState::Tomato:
            return &TomatoInteraction;
        case PlayerCropState::wheat:
            return &wheatInteraction;
        case PlayerCropState::none:
            break;
    }
    return nullptr;
}

void PlayerCropInteractor::OnTriggerEnter(engine::Collider& other) {
    const PlayerCropState state = StateOfTag(other.gameObject().tag);
    if (state == PlayerCropState::none) return;
    // Set before EnterState, because BehaviorOf and the corn behaviour's RecordForEnter read it.
    currentCrop = state;
    EnterState();
}

void PlayerCropInteractor::OnTriggerExit(engine::Collider& other) {
    // With overlapping fields, the leave of the earlier one is ignored: after Corn and then wheat,
    // a CornCollider leave does not match WheatCollider.
    if (currentCrop == PlayerCropState::none || other.gameObject().tag != TagOf(currentCrop)) return;
    ExitState();
}

void PlayerCropInteractor::EnterState() {
    ICropInteractions* next = BehaviorOf(currentCrop);
    if (!next) return;
    // A behaviour replaced by another field's stops following its field.
    if (currentBehavior && currentBehavior != next)
        if (auto* old = dynamic_cast<PlayerCropBehavior*>(currentBehavior)) old->Unsubscribe();
    currentBehavior = next;
    next->Enter();
    // The old loop is stopped explicitly because re-entering the same field keeps its condition
    // true, and two loops would then tick one behaviour.
    if (updateRoutine) StopRoutine(updateRoutine);
    updateRoutine = StartRoutine(TickLoop(next));
}

// The pace comes from the waits inside Update; the loop adds none of its own.
engine::Routine PlayerCropInteractor::TickLoop(ICropInteractions* behavior) {
    while (currentBehavior == behavior) co_await behavior->Update();
}

void PlayerCropInteractor::ExitState() {
    if (currentBehavior) {
        currentBehavior->Exit();
        if (updateRoutine) StopRoutine(updateRoutine);
        updateRoutine = {};
    }
    currentBehavior = nullptr;
    // Worked out before currentCrop is cleared below. A tomato field past seeding skips both the
    // animation and the hiding of the tools.
    const bool tomatoGrowing = currentCrop == PlayerCropState::Tomato && tomatoCropData &&
                               tomatoCropData->currentStage != CropStages::seeding;
    if (!tomatoGrowing) {
        if (PlayerController* p = Player()) p->SetAnimation("EndMasking");
        StartRoutine(HideToolsLater());
    }
    currentCrop = PlayerCropState::none;
}

engine::Routine PlayerCropInteractor::HideToolsLater() {
    // The tools stay as they are for half a second after the leave, then "EndMasking" is set a
    // second time.
    co_await engine::WaitSeconds(0.5);
    if (PlayerController* p = Player()) p->SetAnimation("EndMasking");
    PlayerCropBehavior::SafeSetActive(seedSack, false);
    PlayerCropBehavior::SafeSetActive(sickle, false);
    PlayerCropBehavior::SafeSetActive(cutter, false);
    PlayerCropBehavior::SafeSetActive(sword, false);
}
