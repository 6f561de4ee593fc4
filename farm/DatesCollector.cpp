/*
 * Moves touched fruit along a pipe and turns it into carried stock. A trigger callback, admitted
 * only while the pipe is active and HasCapacity agrees, starts a PullFruit routine for the fruit,
 * which animates it to the mouth, hides it and files it in datesInVacuum. The two forms book the
 * load at different moments: the player's stack gets its item on contact, while a helper raises
 * collectedFruit on contact and gets the item when the pull ends. Running out of room closes the
 * pipe, and so does CollectFruit.
 */
#include "farm/DatesCollector.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "farm/isPickableDate.h"
#include "farm/isPickableOlive.h"

namespace {

using Assets::Brimvale::Scripts::UI::UIManager;

PlayerController* Player() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->playerController.get() : nullptr;
}

gameItem* Pooled(ItemType type) {
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    if (!pool) {
        MissingReference("GameManager.poolManager");
        return nullptr;
    }
    return pool->getItem(type);
}

}  // namespace

void DatesCollector::Awake() {
    if (!playerStack) MissingReference("DatesCollector.playerStack");
}

// With a maxPickAmount of 5 a helper still has room at 4 and none at 5. Without a stack there is
// never room, so no fruit is pulled.
bool DatesCollector::HasCapacity() const {
    const StackHandler* stack = playerStack.get();
    if (!stack) return false;
    return isPlayer ? stack->canStoreCratesStack() : collectedFruit < stack->maxPickAmount;
}

int DatesCollector::MaxPickAmount() const {
    const StackHandler* stack = playerStack.get();
    return stack ? stack->maxPickAmount : 0;
}

void DatesCollector::SetPipe(float scale) {
    if (engine::Transform* bone = pipeBone.get()) bone->set_localScale(engine::Vector3::one() * scale);
}

bool DatesCollector::IsPumpOn() const {
    const engine::Transform* bone = pipeBone.get();
    if (!bone || !gameObject().activeSelf()) return false;
    const engine::Vector3 s = bone->localScale();
    // Compares the squared length of the scale with a tiny threshold: an open pipe gives 3, a
    // closed one 0, and a partly scaled bone still counts as on.
    return engine::Vector3::Dot(s, s) >= 0.0000000001f;
}

void DatesCollector::ActivateVacuum() {
    if (!HasCapacity()) return;
    gameObject().SetActive(true);
    SetPipe(1);
    ActivateFakeDatesInVacuum();
    isActive = true;
}

// Unlike ActivateVacuum, this does not wake an inactive object, and it also sets the carrier's
// animation flag.
void DatesCollector::ActivatePump() {
    if (!gameObject().activeSelf() || !HasCapacity()) return;
    if (auto* anim = playerAnimator.get()) anim->SetBool("vacuum", true);
    SetPipe(1);
    ActivateFakeDatesInVacuum();
    isActive = true;
}

// Only the pipe closes; the game object stays active, which ActivatePump needs in order to open it
// again.
void DatesCollector::DeactivateVacuum() {
    ActivateFakeDatesInVacuum();
    if (auto* anim = playerAnimator.get()) anim->SetBool("vacuum", false);
    SetPipe(0);
    isActive = false;
}

void DatesCollector::SetVacuumActive(bool active) {
    if (active) {
        gameObject().SetActive(true);
        ActivateVacuum();
    } else {
        DeactivateVacuum();
    }
    isActive = active;
}

// Shows no dates, whatever the name says: it only has the popup checked again, and only when the
// stack's canPick() is false.
void DatesCollector::ActivateFakeDatesInVacuum() {
    const StackHandler* stack = playerStack.get();
    if (stack && !stack->canPick()) CheckVacumeIsFull();
}

void DatesCollector::CheckVacumeIsFull() {
    if (!isPlayer) return;
    PlayerController* player = Player();
    if (engine::GameObject* popup = player ? player->fullPopup.get() : nullptr)
        popup->SetActive(collectedFruit >= MaxPickAmount());
}

void DatesCollector::OnTriggerEnter(engine::Collider& other) {
    if (!isPlayer || !HasCapacity() || !isActive) return;
    if (!other.gameObject().GetComponent<isPickableDate>()) return;
    StartRoutine(PullFruit(&other.gameObject()));
    // The item goes onto the stack now, not when the fruit arrives, so fruit still in flight
    // already takes up room. playerStack needs no test because HasCapacity has just returned true.
    if (gameItem* item = Pooled(ItemType::singleDate)) {
        item->transform().SetParent(nullptr);
        item->transform().set_position(transform().position());
        item->gameObject().SetActive(true);
        playerStack->pushObj(item, 0, false, false, false);
    }
}

void DatesCollector::OnTriggerStay(engine::Collider& other) {
    if (isPlayer || !isActive || !HasCapacity()) return;
    engine::GameObject& go = other.gameObject();
    if (!go.GetComponent<isPickableDate>() && !go.GetComponent<isPickableOlive>()) return;
    // Counted before the pull ends: with a limit of 5, the fifth contact shuts out a sixth even if
    // no fruit has arrived yet. PullFruit turns the fruit's capsule off, so later stay callbacks
    // do not count it again through that capsule.
    ++collectedFruit;
    StartRoutine(PullFruit(&go));
    ActivateFakeDatesInVacuum();
}

engine::Routine DatesCollector::PullFruit(engine::Ref<engine::GameObject> fruit) {
    if (!fruit) co_return;
    if (UIManager* ui = UIManager::UI.get()) ui->InvokeDatesCollected();
    if (auto* capsule = fruit->GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(false);
    PlayerController* player = Player();
    const float speed = player ? player->speed : 100;
    // Elapsed time grows by deltaTime times suctionForce. At speed 100 the duration is 2, which a
    // suctionForce of 10 covers in 0.2 s; at speed 200 it is 1 and takes 0.1 s.
    const float duration = 2 / (speed / 100);
    engine::Transform& t = fruit->transform();
    if (engine::Transform* mouth = pullPoint.get()) t.LookAt(mouth->position());
    const engine::Vector3 start = t.position();
    const engine::Vector3 startScale = t.localScale();
    engine::Transform* shaker = t.childCount() > 0 ? t.GetChild(0) : nullptr;
    const engine::Vector3 rest = shaker ? shaker->localPosition() : engine::Vector3::zero();
    for (float elapsed = 0; elapsed < duration;) {
        co_await engine::NextFrame{};
        // The fruit may be destroyed during the wait, so it is tested after each resume, before it
        // or its child is touched.
        if (!fruit) co_return;
        const float p = elapsed / duration;
        const float v = std::clamp(lerpCurve ? lerpCurve(p) : p, 0.0f, 1.0f);
        // The mouth is read anew each frame, so the fruit follows a moving carrier.
        const engine::Vector3 target = pullPoint ? pullPoint->position() : start;
        fruit->transform().set_position(engine::Vector3::Lerp(start, target, v));
        fruit->transform().set_localScale(engine::Vector3::Lerp(startScale, engine::Vector3::one() * 0.6f, v));
        if (shaker)
            shaker->set_localPosition(rest + engine::Vector3::up() * (vibrationAmount *
                                                                     std::sin((vibrationCurve ? vibrationCurve(p) : p) *
                                                                              vibrationSpeed)));
        elapsed += engine::Time::deltaTime() * suctionForce;
    }
    if (!fruit) co_return;

    const bool isDate = fruit->GetComponent<isPickableDate>() != nullptr;
    if (isPlayer) {
        if (SoundManager* sm = SoundManager::SM.get()) sm->Vibrate();
    } else {
        if (auto* body = fruit->GetComponent<engine::Rigidbody>()) body->isKinematic = true;
        if (gameItem* item = Pooled(isDate ? ItemType::singleDate : ItemType::olives)) {
            item->transform().SetParent(nullptr);
            item->transform().set_position(fruit->transform().position());
            item->gameObject().SetActive(true);
            if (StackHandler* stack = playerStack.get()) stack->pushObj(item, 0, false, false, false);
        }
    }
    if (!HasCapacity()) DeactivateVacuum();
    if (auto* marker = fruit->GetComponent<isPickableDate>())
        marker->Collected();
    else if (auto* olive = fruit->GetComponent<isPickableOlive>())
        olive->Collected();
    if (auto* own = GetComponent<engine::Collider>()) own->set_enabled(true);
    fruit->SetActive(false);
    // Undoes the shrinking, so the fruit is stored at its full size. The capsule is not switched
    // back on here, which matters to whoever takes the fruit from datesInVacuum.
    fruit->transform().set_localScale(startScale);
    if (engine::Transform* parent = parentForDates.get()) {
        fruit->transform().set_position(parent->position());
        fruit->transform().SetParent(parent);
    }
    datesInVacuum.emplace_back(fruit.get());
    engine::GameObject* label = countObject.get();
    if (label && !label->activeSelf()) {
        // A hidden label starts a new count: three fruit read +1, +2, +3, and the first one after
        // the label has been hidden reads +1 again.
        _countToDisplay = 1;
        label->SetActive(true);
    } else {
        ++_countToDisplay;
    }
    if (auto* text = countText.get()) text->text = "+" + std::to_string(_countToDisplay);
}

int DatesCollector::CollectFruit() {
    int count = 0;
    StackHandler* stack = playerStack.get();
    if (isPlayer) {
        if (stack)
            for (const auto& column : stack->stackList)
                for (const auto& item : column.objStack)
                    if (item && item->itemtype == ItemType::singleDate) ++count;
    } else {
        count = collectedFruit;
        // The count is copied before this reset, which gives the helper room again; the popped
        // items are only hidden, not destroyed.
        collectedFruit = 0;
        for (int i = 0; i < count && stack && stack->canPick(); ++i)
            if (gameItem* item = stack->popObj()) item->gameObject().SetActive(false);
    }
    DeactivateVacuum();
    ActivateFakeDatesInVacuum();
    return count;
}
