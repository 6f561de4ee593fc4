/*
 * Runs a small state machine on a game-time tick, steered by the field record's fruitAmount. Tick
 * first checks whether to rest, then finishes a pending delivery, then compares the wanted mode
 * with _mode and hands over to TickCollectFruit or TickSeed. Those only steer, pose and switch
 * tools: the picking itself happens in OnTriggerEnter, which lowers fruitAmount and so brings
 * about the later change to seeding. Start must fill crops before the first tick, since the patch
 * search reads only that list.
 */
#include "helpers/FarmingFruitHelper.h"

#include <algorithm>

#include "core/ItemType.h"
#include "core/PrefManager.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "farm/ColliderExtensions.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

namespace {

const int kVacuum = engine::Animator::StringToHash("vacuum");

constexpr float kMaxBackOff = 2;
constexpr float kRestReachSqr = 0.05f;
constexpr float kDropSlack = 0.1f;

float GameTime() {
    return engine::Time::time();
}

// Compares by identity across every column, so another tomato of the same type does not count as a
// match.
bool OnStack(const StackHandler& stack, const gameItem* item) {
    for (const auto& column : stack.stackList)
        for (const auto& held : column.objStack)
            if (held.get() == item) return true;
    return false;
}

}  // namespace

void FarmingFruitHelper::Start() {
    FarmHelperBase::Start();
    crops.clear();
    // Patches disabled at this moment are left out for good, as crops is not filled again here.
    for (const auto& c : cropsPatches)
        if (c && c->isActiveAndEnabled() && CropsData::AsPatch(c)) crops.push_back(c);
    ForceAllToolsOff();
    _fruitIndex = _patchIndex = 0;
    const CropsData* data = cropScriptable.get();
    _mode = !data || data->fruitAmount <= 0 ? Mode::Seed : Mode::CollectFruit;
    EnterMode(_mode);
}

void FarmingFruitHelper::Update() {
    FarmHelperBase::Update();
    const float now = GameTime();
    if (now < _nextTick) return;
    // The next tick is counted from now, not from the missed time, so a long frame causes one tick
    // and no burst of catch-up ticks.
    _nextTick = now + tickInterval;
    Tick();
}

void FarmingFruitHelper::Tick() {
    StackHandler* table = tableStack.get();
    CropsData* data = cropScriptable.get();
    if (!data) WarnOnce("no field record");
    if (!table) WarnOnce("no table to watch");
    // The limit itself already rests the helper: with tableStackLimit 30, a count of 29 works and
    // 30 rests.
    if (!table || !data || table->stackCount >= tableStackLimit) {
        _isResting = true;
        // Dropping the pending delivery loses nothing: _mode is still CollectFruit, so the first
        // working tick sets the flag again if fruitAmount is still zero.
        _pendingDumpBeforeSeeding = false;
        ForceAllToolsOff();
        Play("Blend Tree", false);
        SetActionIndex(0);
        GoRest();
        return;
    }
    _isResting = false;
    // The stage is read after the record has been evaluated, so cropState carries the fresh value.
    data->EvaluateProgress();
    cropState = data->currentStage;
    if (_pendingDumpBeforeSeeding) {
        // Until the helper arrives, each tick ends here and new fruit does not change the plan.
        // Reaching the point ends the wait; the stack's count is not consulted.
        if (GoToDropPointAndWait()) {
            _pendingDumpBeforeSeeding = false;
            _mode = Mode::Seed;
            EnterMode(Mode::Seed);
        }
        return;
    }
    const Mode wanted = data->fruitAmount <= 0 ? Mode::Seed : Mode::CollectFruit;
    if (wanted != _mode) {
        if (_mode == Mode::CollectFruit) {
            // Deliver what was collected before seeding.
            _pendingDumpBeforeSeeding = true;
            SafeSet(vacuumTool, false);
            SetVacuum(false);
            Play("Blend Tree", false);
            SetActionIndex(0);
        } else {
            _mode = Mode::CollectFruit;
            _fruitIndex = 0;
            EnterMode(Mode::CollectFruit);
        }
    }
    if (_mode == Mode::Seed)
        TickSeed();
    else
        TickCollectFruit();
}

// Both modes start with the hand tools hidden and the animation played from its beginning; the
// seed tool appears later, once TickSeed is near a patch.
void FarmingFruitHelper::EnterMode(Mode m) {
    SafeSet(seedsTool, false);
    SafeSet(harvestingTool, false);
    if (m == Mode::Seed) {
        SafeSet(vacuumTool, false);
        SetVacuum(false);
        Play("Blend Tree", true);
    } else {
        SafeSet(vacuumTool, true);
        SetVacuum(true);
        Play("Vacuum", true);
    }
    SetActionIndex(0);
}

void FarmingFruitHelper::ForceAllToolsOff() {
    SafeSet(vacuumTool, false);
    SafeSet(seedsTool, false);
    SafeSet(harvestingTool, false);
    SetVacuum(false);
    SetActionIndex(0);
}

void FarmingFruitHelper::TickCollectFruit() {
    StackHandler* own = pickStack.get();
    // A full stack takes priority over any tomato. A helper with no stack skips this and keeps
    // walking to fruit, though OnTriggerEnter then picks up nothing.
    if (own && !own->canStoreCratesStack()) {
        SafeSet(vacuumTool, false);
        SetVacuum(false);
        Play("Blend Tree", false);
        GoToDropPoint();
        SetActionIndex(0);
        return;
    }
    // Set again on each tick because the full-stack and resting branches switch the vacuum off
    // without changing _mode.
    SafeSet(vacuumTool, true);
    SafeSet(seedsTool, false);
    SetVacuum(true);
    Play("Vacuum", false);
    float pose = 0;
    CropsData* data = cropScriptable.get();
    if (data && !data->fruitTransform.empty()) {
        if (engine::Transform* tomato = NextValidFruit(data->fruitTransform)) {
            pose = 1;
            const engine::Vector3 at = tomato->position();
            // At 2.0 from the tomato and interactDistance 1.5 the helper walks with pose 0.6; at
            // 1.5 or nearer it gets no new destination and the pose is 1.
            if (DistanceTo(at) > interactDistance) {
                MoveNear(at, approachOffset);
                pose = 0.6f;
            }
            Face(at);
        }
    }
    SetActionIndex(pose);
}

engine::Transform* FarmingFruitHelper::NextValidFruit(const std::vector<engine::Ref<engine::Transform>>& list) {
    const int n = static_cast<int>(list.size());
    if (n == 0) return nullptr;
    if (_fruitIndex < 0 || _fruitIndex >= n) _fruitIndex = 0;
    for (int k = 0; k < n; ++k) {
        // With five entries and _fruitIndex 3 the order is 3, 4, 0, 1, 2.
        const int i = (_fruitIndex + k) % n;
        engine::Transform* t = list[static_cast<size_t>(i)].get();
        if (t && t->gameObject().activeInHierarchy()) {
            // Remembering the hit keeps the helper on one tomato. When that entry is erased, the
            // same index points at the one that followed it.
            _fruitIndex = i;
            return t;
        }
    }
    return nullptr;
}

void FarmingFruitHelper::TickSeed() {
    SafeSet(vacuumTool, false);
    SetVacuum(false);
    ICropInteractable* patch = NextPatchAtStage(CropStages::seeding);
    // In reach, no new destination is given and the seed tool stays shown until this patch leaves
    // the seeding stage.
    if (patch && DistanceTo(GetPosition(patch)) <= interactDistance) {
        Face(GetPosition(patch));
        SafeSet(seedsTool, true);  // its seed particles seed the patches they reach
        SetActionIndex(0.5f);
        return;
    }
    if (patch) {
        MoveNear(GetPosition(patch), approachOffset);
        Face(GetPosition(patch));
        SetActionIndex(0.15f);
    } else {
        SetActionIndex(0);
    }
    SafeSet(seedsTool, false);
}

ICropInteractable* FarmingFruitHelper::NextPatchAtStage(CropStages wanted) {
    const int n = static_cast<int>(crops.size());
    if (n == 0) return nullptr;
    if (_patchIndex < 0 || _patchIndex >= n) _patchIndex = 0;
    for (int k = 0; k < n; ++k) {
        // The same circular search as for fruit, so seeding goes on from the last patch instead of
        // returning to the front of the list.
        const int i = (_patchIndex + k) % n;
        const engine::Component* c = crops[static_cast<size_t>(i)].get();
        ICropInteractable* p = Crop(static_cast<size_t>(i));
        if (c && p && c->isActiveAndEnabled() && p->CropStage() == wanted) {
            _patchIndex = i;
            return p;
        }
    }
    return nullptr;
}

void FarmingFruitHelper::MoveNear(engine::Vector3 targetPos, float backOffMeters) {
    const engine::Vector3 from = transform().position();
    engine::Vector3 flat{targetPos.x - from.x, 0, targetPos.z - from.z};
    // Within 0.1 on the ground plane the direction is too short to rely on, so the helper goes to
    // the target itself.
    if (flat.sqrMagnitude() < 0.01f) {
        GoTo(targetPos);
        return;
    }
    const float length = flat.magnitude();
    flat = length > 1e-5f ? flat / length : engine::Vector3{};
    const float back = std::clamp(backOffMeters, 0.0f, kMaxBackOff);
    // From (0, 0, 0) to (3, 0, 4) the distance is 5 and the direction (0.6, 0, 0.8), so a back-off
    // of 0.7 gives (2.58, 0, 3.44). From closer than the back-off, the point lies behind the
    // helper and it steps away.
    GoTo(targetPos - flat * back);
}

void FarmingFruitHelper::GoRest() {
    SetActionIndex(0);
    engine::NavMeshAgent* agent = NvAgent.get();
    if (!restPoint) {
        if (agent && agent->hasPath()) agent->ResetPath();
        return;
    }
    const engine::Vector3 rest = restPoint->position();
    // A new path is requested only when the current destination is more than about 0.22 from the
    // rest point (0.05 is squared) and no path is being computed, so resting ticks do not keep
    // restarting the walk.
    if (agent && !agent->pathPending() && (agent->destination() - rest).sqrMagnitude() > kRestReachSqr)
        GoTo(rest);
    Face(rest);
}

void FarmingFruitHelper::GoToDropPoint() {
    if (!dropPoint) {
        SetActionIndex(0);
        return;
    }
    engine::NavMeshAgent* agent = NvAgent.get();
    if (agent && !agent->pathPending()) GoTo(dropPoint.get());
    Face(dropPoint->position());
}

bool FarmingFruitHelper::GoToDropPointAndWait() {
    // With no drop point this must report arrival, or the pending delivery would never end and
    // seeding would never start.
    if (!dropPoint) return true;
    GoToDropPoint();
    // The slack widens the default reach from 1.5 to 1.6, so stopping right at the edge still
    // counts.
    return DistanceTo(dropPoint->position()) <= interactDistance + kDropSlack;
}

void FarmingFruitHelper::SafeSet(const engine::Ref<engine::GameObject>& go, bool state) {
    ShowTool(go, state);
}

// Works apart from the ticks and does not look at the mode, so a tomato touched while seeding or
// resting is taken too.
void FarmingFruitHelper::OnTriggerEnter(engine::Collider& other) {
    gameItem* item = other.gameObject().GetComponent<gameItem>();
    StackHandler* own = pickStack.get();
    if (!item || item->itemtype != ItemType::tomato || !own || !own->canStoreCratesStack()) return;
    // The helper's colliders all report here: one tomato is taken once.
    if (OnStack(*own, item)) return;
    // The tomato's own sphere is switched off before it joins the stack, so that collider sets off
    // no more triggers while carried.
    ColliderExtensions::SetEnabledSafe(item->GetComponent<engine::SphereCollider>(), false);
    own->pushObj(item, static_cast<float>(own->stackCount), false, false, false);
    if (CropsData* data = cropScriptable.get()) {
        // The guard keeps fruitAmount from going below zero, and the saved count is changed only
        // along with it.
        if (data->fruitAmount > 0) {
            data->fruitAmount -= 1;
            PrefManager::set_TomatoInfields(-1);
        }
        auto& fallen = data->fruitTransform;
        engine::Transform* point = &item->transform();
        // Taking the carried tomato off the list stops NextValidFruit from sending the helper
        // after its own load.
        fallen.erase(std::remove_if(fallen.begin(), fallen.end(),
                                    [point](const engine::Ref<engine::Transform>& t) { return t.get() == point; }),
                     fallen.end());
    }
}

void FarmingFruitHelper::SetVacuum(bool on) {
    if (engine::Animator* anim = Anim.get()) anim->SetBool(kVacuum, on);
}

void FarmingFruitHelper::Play(const char* state, bool fromStart) {
    engine::Animator* anim = Anim.get();
    if (!anim) return;
    // A forced start rewinds layer 0 to time 0. Otherwise a state already playing is left alone,
    // so a call on each tick does not freeze it at its first frame.
    if (fromStart)
        anim->Play(state, 0, 0);
    else if (!anim->GetCurrentAnimatorStateInfo(0).IsName(state))
        anim->Play(state);
}
