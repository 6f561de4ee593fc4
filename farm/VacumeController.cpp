/*
 * While the tool is shown, each frame's cone scan starts one routine per collectable object, so
 * several pulls can run side by side. A pull takes a stack slot, moves its object through lift,
 * hover and approach, and Arrive then puts an item on the stack and updates the records of where
 * it came from. A reserved slot must end one way only, kept by the push or returned through
 * GiveSlotBack; otherwise the count drifts from what is carried.
 */
#include "farm/VacumeController.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "animals/ChickenAreaController.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "core/UIManager.h"
#include "engine/Time.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "farm/CropsData.h"
#include "farm/FarmSaves.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "farm/isPickableDate.h"
#include "farm/isPickableOlive.h"

namespace {

using Assets::Brimvale::Scripts::UI::UIManager;

// One buffer for every pipe: scans never overlap on the main thread.
std::array<engine::Collider*, 32> coneHits;

// An object hidden in mid-pull counts as lost, just like a destroyed one, because pooled objects
// are hidden rather than destroyed.
bool Gone(const engine::Ref<engine::GameObject>& target) {
    const engine::GameObject* go = target.get();
    return !go || !go->activeInHierarchy();
}

void DatesCollected() {
    if (UIManager* ui = UIManager::UI.get())
        ui->InvokeDatesCollected();
    else
        MissingReference("UIManager.UI");
}

void MakeKinematic(engine::GameObject& go) {
    if (auto* body = go.GetComponent<engine::Rigidbody>()) body->isKinematic = true;
}

}  // namespace

void VacumeController::Awake() {
    if (!playerStack) playerStack = GetComponent<StackHandler>();
}

// Hiding the tool only stops new scans. Pulls already running do not look at it and go on to their
// end.
void VacumeController::Update() {
    const engine::GameObject* tool = vacum.get();
    if (tool && tool->activeSelf()) ConeDetectAndHandle();
}

// An object is in the cone when the cosine of its angle to the axis is at least minCos. At 45
// degrees minCos is about 0.707: an object 2 ahead and 1 aside gives 0.894 and is taken, one 1
// ahead and 2 aside gives 0.447 and is not.
void VacumeController::ConeDetectAndHandle() {
    StackHandler* stack = playerStack.get();
    engine::Transform* mouth = pullPoint.get();
    if (!stack || !mouth || !stack->canStoreCratesStack()) return;
    const engine::Vector3 origin = mouth->position();
    const engine::Vector3 axis = mouth->forward();
    const float minCos = std::cos(coneAngle * engine::Mathf::Deg2Rad);
    const int found = engine::Physics::current().OverlapSphere(origin, coneRange, coneHits);
    for (int i = 0; i < found; ++i) {
        engine::Collider* c = coneHits[static_cast<size_t>(i)];
        coneHits[static_cast<size_t>(i)] = nullptr;
        if (!c) continue;
        // Skips colliders that belong to the player's own rigidbody.
        if (engine::Rigidbody* body = c->attachedRigidbody(); body && &body->gameObject() == &gameObject()) continue;
        const engine::Vector3 to = c->bounds().center - origin;
        const float sqr = engine::Vector3::Dot(to, to);
        // The sphere query can report a collider whose edge is in range but whose centre is not,
        // so the centre is measured again. The lower bound keeps the division below away from
        // zero.
        if (sqr < 0.000001f || sqr > coneRange * coneRange) continue;
        if (engine::Vector3::Dot(to / std::sqrt(sqr), axis) < minCos) continue;
        // Asked again for each candidate, since pulls started earlier in this loop have already
        // raised the count.
        if (!stack->canStoreCratesStack()) break;
        engine::GameObject& go = c->gameObject();
        const bool isDate = go.GetComponent<isPickableDate>() != nullptr;
        const bool isOlive = !isDate && go.GetComponent<isPickableOlive>() != nullptr;
        const gameItem* item = go.GetComponent<gameItem>();
        const bool isTomato = !isDate && !isOlive && item && item->itemtype == ItemType::tomato;
        const bool isEgg = !isDate && !isOlive && item && item->itemtype == ItemType::chickenEgg;
        if (!isDate && !isOlive && !isTomato && !isEgg) continue;
        // Must come before the next scan, which would otherwise find the same object and start a
        // second pull for it.
        c->set_enabled(false);
        StartRoutine(PullAndHandle(&go, isDate, isEgg, isTomato, isOlive));
    }
}

// Undoes the reservation made at the start of PullAndHandle and refreshes the displays that depend
// on the count. Call it once per abandoned pull.
void VacumeController::GiveSlotBack() {
    StackHandler* stack = playerStack.get();
    if (!stack) return;
    stack->stackCount = std::max(0, stack->stackCount - 1);
    stack->UpdateTexts();
    stack->EnableAndDisableCrates();
    stack->CheckIfCapacityIsFull(false);
}

// The object may vanish during any wait, so target is checked after every co_await. The plain
// reference go is used only before the first one.
engine::Routine VacumeController::PullAndHandle(engine::Ref<engine::GameObject> target, bool isDate, bool isEgg,
                                                bool isTomato, bool isOlive) {
    if (StackHandler* stack = playerStack.get()) ++stack->stackCount;  // the slot is ours from now on
    engine::GameObject& go = *target.get();
    if (isDate || isOlive) {
        // The scan disabled just the collider it hit; an object may carry another one that would
        // still be found.
        if (auto* capsule = go.GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(false);
        DatesCollected();
        if (isDate) {
            if (auto* marker = go.GetComponent<isPickableDate>()) marker->Collected();
        } else if (auto* marker = go.GetComponent<isPickableOlive>()) {
            marker->Collected();
        }
    } else {
        if (auto* c = go.GetComponent<engine::Collider>()) c->set_enabled(false);
        if (auto* sphere = go.GetComponent<engine::SphereCollider>()) sphere->set_enabled(false);
    }
    // Physics must not move the body while the routine sets its position.
    MakeKinematic(go);

    const engine::Vector3 start = go.transform().position();
    const engine::Vector3 hover = start + engine::Vector3::up() * pickHoverHeight;
    for (float t = 0; t < 1;) {
        co_await engine::NextFrame{};
        if (Gone(target)) {
            GiveSlotBack();
            co_return;
        }
        // Progress is a fraction of the lift time: with 0.25 s and frames of 0.1 s it runs 0.4,
        // 0.8, 1.2, and the last is clamped to 1. The 0.01 floor prevents a division by zero.
        t += engine::Time::deltaTime() / std::max(pickLiftTime, 0.01f);
        target->transform().set_position(engine::Vector3::Lerp(start, hover, std::clamp(t, 0.0f, 1.0f)));
    }
    for (float elapsed = 0; elapsed < pickHoverTime;) {
        co_await engine::NextFrame{};
        if (Gone(target)) {
            GiveSlotBack();
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        target->transform().set_position(hover + engine::Vector3::up() * (0.01f * std::sin(6 * elapsed)));
    }

    engine::Transform* mouth = pullPoint.get();
    const float d0 = mouth ? engine::Vector3::Distance(hover, mouth->position()) : 0;
    // With the defaults, 3 units at speed 12 would take 0.25 s, so the 0.6 s minimum applies;
    // pullSpeed decides only beyond 7.2 units.
    const float approach = std::max(minApproachTime, d0 / std::max(pullSpeed, 0.01f));
    engine::Transform& visual = target->transform().childCount() > 0 ? *target->transform().GetChild(0)
                                                                        : target->transform();
    const engine::Vector3 startScale = visual.localScale();
    for (float elapsed = 0;;) {
        co_await engine::NextFrame{};
        // The mouth is read anew each frame, so the path bends after a moving player and the pull
        // ends if the mouth is gone.
        mouth = pullPoint.get();
        if (Gone(target) || !mouth) {
            GiveSlotBack();
            co_return;
        }
        elapsed += engine::Time::deltaTime();
        const float u = std::clamp(elapsed / approach, 0.0f, 1.0f);
        const float e = pickApproachCurve ? pickApproachCurve(u) : 3 * u * u - 2 * u * u * u;
        const engine::Vector3 at = engine::Vector3::Lerp(hover, mouth->position(), std::clamp(e, 0.0f, 1.0f));
        target->transform().set_position(at);
        const float g = engine::Vector3::Distance(at, mouth->position());
        // Shrinking follows the distance left, not time: with d0 = 3 and 1.5 left, shrink is 0.5
        // and the scale 0.65 of the original at a multiplier of 0.3.
        const float shrink = 1 - std::clamp(g / std::max(d0, 0.001f), 0.0f, 1.0f);
        visual.set_localScale(engine::Vector3::Lerp(startScale, startScale * targetScaleMultiplier, shrink));
        // The time limit ends the pull even if a custom curve never brings the object within
        // stopDistance.
        if (g <= stopDistance || elapsed >= approach) break;
    }
    Arrive(*target, isDate, isEgg, isTomato, isOlive);
}

// A date or olive is hidden and replaced by a pooled item, while an egg or tomato goes onto the
// stack itself. Where no item can be had, the slot is returned.
void VacumeController::Arrive(engine::GameObject& target, bool isDate, bool isEgg, bool isTomato, bool isOlive) {
    StackHandler* stack = playerStack.get();
    if (!stack) return;
    if (isDate || isOlive) {
        target.SetActive(false);
        GameManager* hub = GameManager::instance.get();
        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        gameItem* item = pool ? pool->getItem(isDate ? ItemType::singleDate : ItemType::olives) : nullptr;
        if (!item) {
            if (!pool) MissingReference("GameManager.poolManager");
            GiveSlotBack();
            return;
        }
        item->transform().SetParent(nullptr);
        // Placed at the mouth before it is shown, so the pooled item appears where the pulled
        // object disappeared.
        if (engine::Transform* mouth = pullPoint.get()) item->transform().set_position(mouth->position());
        item->gameObject().SetActive(true);
        stack->pushObj(item, 0, true, false, true);
        stack->RecalculateAllStackItemPositions();
        return;
    }
    gameItem* item = target.GetComponent<gameItem>();
    if (!item) {
        GiveSlotBack();
        return;
    }
    stack->pushObj(item, 0, true, false, true);
    stack->RecalculateAllStackItemPositions();
    GameManager* hub = GameManager::instance.get();
    // The egg count is lowered even when the yard or the achievement manager is missing; those
    // only log.
    if (isEgg) {
        if (ChickenAreaController* yard = hub ? hub->newChickenController.get() : nullptr) {
            yard->RemoveEgg(target);
            yard->RemoveExcludedXPoint(target.transform().position());
            yard->RemoveExcludedZPoint(target.transform().position());
        } else {
            MissingReference("GameManager.newChickenController");
        }
        if (AchievementManager* a = AchievementManager::instance.get())
            a->ProgressAchievement("Eggsquisite Harvester", 1, 0);
        else
            MissingReference("AchievementManager.instance");
        FarmSaves::AddChickenEggsInArea(-1);
    } else if (isTomato) {
        PlayerCropInteractor* crops = GetComponent<PlayerCropInteractor>();
        CropsData* record = crops ? crops->tomatoCropData.get() : nullptr;
        if (record) {
            record->fruitAmount -= 1;
            auto& lying = record->fruitTransform;
            // Matched by identity, so a tomato that is not listed leaves the other entries
            // untouched.
            auto it = std::find_if(lying.begin(), lying.end(),
                                   [&](const engine::Ref<engine::Transform>& t) { return t.get() == &target.transform(); });
            if (it != lying.end()) lying.erase(it);
        } else {
            MissingReference("PlayerCropInteractor.tomatoCropData");
        }
        PrefManager::set_TomatoInfields(-1);
    }
}
