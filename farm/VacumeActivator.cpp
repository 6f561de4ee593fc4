/*
 * Scans the surroundings at a limited rate and switches the player's vacuum on while something
 * collectable is near and the stack has room. Update paces the scans, ScanAndToggle decides, and
 * ApplyVacuum carries the decision to the player. Switching off also starts a routine that repeats
 * the shutdown half a second later, unless the vacuum has come on again. _lastAnyEligible holds
 * the last decision and _vacuumOn the last order given, which the routine consults.
 */
#include "farm/VacumeActivator.h"

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "farm/isPickableDate.h"

void VacumeActivator::Awake() {
    _hits.assign(static_cast<size_t>(bufferSize), nullptr);
}

PlayerController* VacumeActivator::Player() const {
    // A player on this same object takes precedence over the one GameManager knows.
    if (auto* own = GetComponent<PlayerController>()) return own;
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->playerController.get() : nullptr;
}

void VacumeActivator::Update() {
    _scanTimer += engine::Time::deltaTime();
    if (_scanTimer < 1 / scanRateHz) return;
    // The excess is dropped, not carried over: with a period of 0.1 s and frames of 0.04 s, a scan
    // comes every third frame, after 0.12 s.
    _scanTimer = 0;
    ScanAndToggle();
}

void VacumeActivator::ScanAndToggle() {
    // Follows a bufferSize changed since Awake; the loop below indexes the buffer by the number of
    // hits.
    if (_hits.size() != static_cast<size_t>(bufferSize)) _hits.assign(static_cast<size_t>(bufferSize), nullptr);
    const int found = engine::Physics::current().OverlapSphere(transform().position(), radius, _hits,
                                                              scanLayerMask, includeTriggers);
    bool date = false, egg = false, tomato = false;
    // Stops early once all three kinds are found, since further hits could not change the
    // decision.
    for (int i = 0; i < found && !(date && egg && tomato); ++i) {
        engine::Collider* c = _hits[static_cast<size_t>(i)];
        if (!c || !c->gameObject().activeInHierarchy()) continue;
        engine::GameObject& go = c->gameObject();
        if (go.GetComponent<isPickableDate>() || go.CompareTag("DateFake")) date = true;
        if (auto* item = go.GetComponent<gameItem>()) {
            if (item->itemtype == ItemType::chickenEgg) egg = true;
            if (item->itemtype == ItemType::tomato) tomato = true;
        }
    }
    PlayerController* player = Player();
    StackHandler* stack = player ? player->GetPlayerStack() : nullptr;
    const bool room = stack && stack->canStoreCratesStack();
    engine::Animator* anim = player ? player->targetAnim.get() : nullptr;
    const bool notShaking = !anim || !anim->GetBool("shaking");
    // Shaking a palm holds back the vacuum for dates only; a nearby egg or tomato still brings it
    // out.
    const bool eligible = (room && (egg || tomato)) || (room && notShaking && date);
    // Repeated on every eligible scan, because the shaking and raking code hides the tool on its
    // own. Switching off happens only on a change, so one loss of eligibility starts one delayed
    // routine.
    if (eligible) ApplyVacuum(true);
    if (eligible != _lastAnyEligible) {
        if (!eligible) ApplyVacuum(false);
        _lastAnyEligible = eligible;
    }
    // Drops the collider pointers so that none is kept until the next scan, when its object may be
    // gone.
    std::fill(_hits.begin(), _hits.end(), nullptr);
}

void VacumeActivator::ApplyVacuum(bool on) {
    // Set before the player lookup, so a pending wait sees the newest order even if no player is
    // found.
    _vacuumOn = on;
    PlayerController* player = Player();
    if (!player) {
        MissingReference("GameManager.playerController");
        return;
    }
    player->inCrop = on;
    if (engine::GameObject* tool = player->Vaccum.get()) tool->SetActive(on);
    player->SetAnimation(on ? "Vaccum" : "EndMasking");
    if (!on) StartRoutine(wait(on));
}

engine::Routine VacumeActivator::wait(bool) {
    co_await engine::WaitSeconds(0.5);
    // Switched off at 2.0 s and on again at 2.3 s, the routine wakes at 2.5 s, sees the vacuum on
    // and leaves it alone.
    if (_vacuumOn) co_return;
    if (PlayerController* player = Player()) {
        if (engine::GameObject* tool = player->Vaccum.get()) tool->SetActive(false);
        player->SetAnimation("EndMasking");
    }
}
