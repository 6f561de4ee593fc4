/*
 * Runs a helper that alternates between raking olives off a tree, vacuuming them up and carrying
 * them away. Update passes to Decide at a fixed interval, and Decide picks one of HandleShake,
 * HandlePick, HandleDrop or resting; each handler does one short step and relies on being called
 * again. The state kept between steps is the active tree with its cached shaker and ring, the
 * current slice and the flag that a tree is being completed. LetTreeGo clears the tree and both
 * caches together, while the slice index is reset where a ring is finished.
 */
#include "helpers/OlivesHelper.h"

#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "farm/DatesCollector.h"
#include "farm/FruitManager.h"
#include "farm/RadialSliceFiller.h"
#include "farm/StackHandler.h"
#include "farm/TreeControllerOlives.h"
#include "farm/TreeShakerOlives.h"

namespace {

const int kRaking = engine::Animator::StringToHash("Raking");
const int kVacuum = engine::Animator::StringToHash("vacuum");

// The olives hang while the tree's time panel is switched off. Only the panel's own flag is read,
// so a hidden tree with its panel off passes too; callers therefore ask InScene as well.
bool Hanging(const TreeControllerOlives& tree) {
    const engine::GameObject* panel = tree.timeObject.get();
    return panel && !panel->activeSelf();
}

bool OnGround(const TreeControllerOlives& tree) {
    return tree._fruitManager && tree._fruitManager->isFruitOnGround();
}

bool InScene(const TreeControllerOlives& tree) {
    return tree.gameObject().activeInHierarchy();
}

float GameTime() {
    return engine::Time::time();
}

// Faces a point at the helper's own height.
void Face(engine::Transform& self, engine::Vector3 at) {
    self.LookAt(engine::Vector3{at.x, self.position().y, at.z});
}

}  // namespace

// Slice 1 lies at the offset angle itself and each further slice one share of the circle on. With
// the tree at the origin, offset 0, 4 slices and radius 2, slice 2 is at 90 degrees, so the point
// is (1.8, 0, 0). A slice count of 0 or less is treated as 1, which avoids dividing by zero.
engine::Vector3 OlivesHelper::SlicePoint(engine::Vector3 treeAt, float sliceRotationOffset, int slices, float radius,
                                         int sliceIndex) {
    const int count = slices > 0 ? slices : 1;
    const float angle = sliceRotationOffset + 360.0f / static_cast<float>(count) * static_cast<float>(sliceIndex - 1);
    const engine::Vector3 direction = engine::Quaternion::Euler(0, angle, 0) * engine::Vector3::forward();
    return treeAt + direction * (radius * kSliceReach);
}

void OlivesHelper::Start() {
    HelperBase::Start();
    _helperStack = GetComponent<StackHandler>();
    if (engine::NavMeshAgent* agent = NvAgent.get()) agent->updateRotation = true;
}

void OlivesHelper::Update() {
    HelperBase::Update();
    if (!Throttle(kDecisionInterval)) return;
    Decide();
}

void OlivesHelper::Decide() {
    DatesCollector* tool = vacuumTool.get();
    if (!tool) {
        if (!loggedNoTool_) engine::Debug::LogError("OlivesHelper: no vacuum tool; the helper rests");
        loggedNoTool_ = true;
        GoTo(restPoint.get());
        return;
    }
    // A full vacuum skips the search and goes straight to HandleDrop; the active tree and slice
    // index stay, so work there can resume afterwards.
    if (tool->collectedFruit < tool->MaxPickAmount()) {
        if (TreeControllerOlives* tree = _activeTree.get()) {
            // Asked before the ground check: finished slices drop olives while the tree is still
            // being raked, and without this order the helper would break off to vacuum after the
            // first branch.
            if (_isCompletingTree) {
                HandleShake();
                return;
            }
            if (OnGround(*tree)) {
                HandlePick();
                return;
            }
            if (Hanging(*tree) && InScene(*tree)) {
                HandleShake();
                return;
            }
        }
        LetTreeGo();
        if (TreeControllerOlives* tree = FindOlivesOnGround()) {
            _activeTree = tree;
            HandlePick();
            return;
        }
        if (TreeControllerOlives* tree = FindOlivesOnTrees()) {
            _activeTree = tree;
            HandleShake();
            return;
        }
        ActivateVacuum(false);
        // Nothing is left to rake or pick: an empty helper rests, while one with even a single
        // olive falls through to HandleDrop and delivers the part load.
        if (tool->collectedFruit <= 0) {
            if (!HasPath()) GoTo(restPoint.get());
            SetActionIndex(0);
            StopRaking();
            return;
        }
    }
    HandleDrop();
}

void OlivesHelper::LetTreeGo() {
    _activeTree = nullptr;
    _currentShaker = nullptr;
    _filler = nullptr;
}

TreeControllerOlives* OlivesHelper::FindOlivesOnGround() {
    for (const auto& ref : trees) {
        TreeControllerOlives* tree = ref.get();
        if (tree && InScene(*tree) && tree->_fruitManager && OnGround(*tree)) return tree;
    }
    return nullptr;
}

TreeControllerOlives* OlivesHelper::FindOlivesOnTrees() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    for (size_t i = 0; i < trees.size(); ++i) {
        // Returns rather than skips, so the lock covers the later trees as well and the list order
        // matters. A missing save counts as locked. FindOlivesOnGround has no such test.
        if (i == 1 && (!save || save->GetAreaUnlockStatus(mapArea::OlivesArea2) == 0)) return nullptr;
        TreeControllerOlives* tree = trees[i].get();
        if (tree && InScene(*tree) && tree->timeObject && Hanging(*tree)) return tree;
    }
    return nullptr;
}

engine::Vector3 OlivesHelper::CurrentSlicePoint() const {
    const RadialSliceFiller* ring = _filler.get();
    const TreeControllerOlives* tree = _activeTree.get();
    return SlicePoint(tree->transform().position(), ring->sliceRotationOffset, ring->slices, ring->radius,
                      _currentSliceIndex);
}

void OlivesHelper::HandleShake() {
    TreeControllerOlives* tree = _activeTree.get();
    if (!tree) return;
    ActivateVacuum(false);
    // Looked up once per tree and kept until LetTreeGo; keeping them across trees would make the
    // helper rake one tree by the ring of another.
    if (!_currentShaker) _currentShaker = tree->GetComponentInChildren<TreeShakerOlives>(true);
    if (!_filler) _filler = tree->GetComponentInChildren<RadialSliceFiller>(true);
    if (!_currentShaker || !_filler) return;
    _isCompletingTree = Hanging(*tree) && InScene(*tree);

    const engine::Vector3 point = CurrentSlicePoint();
    const engine::Vector3 standing = transform().position();
    // A walk under way is left to finish; a destination is given only when there is no path.
    if (!HasPath())
        if (engine::NavMeshAgent* agent = NvAgent.get()) agent->SetDestination(point);
    if (engine::Vector3::Distance(standing, point) >= kRakeReach) {
        StopRaking();
        return;
    }
    Face(transform(), tree->transform().position());
    const float now = GameTime();
    // Decisions come more often than raking calls: a call at 10.0 sets 10.5, so decisions at 10.2
    // and 10.4 do not rake and one at 10.6 does.
    if (now > _rakingCooldown) {
        _rakingCooldown = now + kRakeInterval;
        StartRakingAndFill(_currentSliceIndex);
    }
    // The last branch fell: the tree regrows and is let go. The ring may have emptied itself
    // before the last slice was seen complete, so the next tree starts at slice 1 here too.
    if (TreeControllerOlives* still = _activeTree.get(); still && still->IsRegrowing()) {
        StopRaking();
        LetTreeGo();
        _isCompletingTree = false;
        _currentSliceIndex = 1;
    }
}

void OlivesHelper::StartRakingAndFill(int sliceIndex) {
    TreeShakerOlives* shaker = _currentShaker.get();
    RadialSliceFiller* ring = _filler.get();
    if (!shaker || !ring) return;
    const engine::GameObject* circle = ring->circle.get();
    if (!circle || !circle->activeSelf()) return;
    shaker->suppressPlayerAnim = true;
    engine::Animator* anim = Anim.get();
    if (anim && !anim->GetBool(kRaking)) {
        anim->SetBool(kRaking, true);
        if (engine::GameObject* rake = rakingTool.get()) rake->SetActive(true);
    }
    shaker->OnFillStartedHelper(sliceIndex);
    ring->StartSliceFill(sliceIndex);

    // Slices count from 1 and _completed from 0, so slice 1 reads entry 0; an index outside the
    // vector ends the step.
    if (sliceIndex < 1 || static_cast<size_t>(sliceIndex) > ring->_completed.size()) return;
    if (!ring->_completed[static_cast<size_t>(sliceIndex - 1)]) return;
    // With 4 slices, completing slice 3 sends the helper on to slice 4, and completing slice 4
    // gives 5, which ends the tree and starts the count at 1 again.
    ++_currentSliceIndex;
    if (_isCompletingTree) {
        if (_currentSliceIndex <= ring->slices) {
            if (engine::NavMeshAgent* agent = NvAgent.get(); agent && _activeTree)
                agent->SetDestination(CurrentSlicePoint());
        } else {
            _isCompletingTree = false;
            _currentSliceIndex = 1;
            // Comes before LetTreeGo, because StopRaking reaches the shaker through the reference
            // that LetTreeGo clears.
            StopRaking();
            LetTreeGo();
        }
    } else if (_currentSliceIndex > ring->slices) {
        _currentSliceIndex = 1;
    }
}

void OlivesHelper::StopRaking() {
    if (TreeShakerOlives* shaker = _currentShaker.get()) {
        shaker->suppressPlayerAnim = false;
        shaker->OliveRakingEnded();
        shaker->StopShake();
    }
    if (engine::Animator* anim = Anim.get()) anim->SetBool(kRaking, false);
    if (engine::GameObject* rake = rakingTool.get()) rake->SetActive(false);
}

// Walks towards the first olive still listed with the vacuum on. No olive is counted here; the
// tool's own count tells Decide when to stop.
void OlivesHelper::HandlePick() {
    TreeControllerOlives* tree = _activeTree.get();
    if (!tree) return;
    StopRaking();
    ActivateVacuum(true);
    engine::Transform* olive = nullptr;
    if (tree->_fruitManager)
        for (const auto& t : tree->_fruitManager->fruitTransforms)
            if ((olive = t.get())) break;
    if (!olive) {
        DatesCollector* tool = vacuumTool.get();
        if (tool && tool->collectedFruit > 0)
            HandleDrop();
        else
            LetTreeGo();
        return;
    }
    engine::GameObject& go = olive->gameObject();
    if (!go.activeSelf()) {
        // A restored olive may lie hidden: show it where the helper can reach it.
        if (const engine::Transform* dummy = tree->dummyTransform.get()) olive->set_position(dummy->position());
        go.SetActive(true);
        if (!go.GetComponent<engine::Rigidbody>()) {
            auto* body = go.AddComponent<engine::Rigidbody>();
            body->angularDamping = 25;
            body->isKinematic = false;
        }
        if (auto* capsule = go.GetComponent<engine::CapsuleCollider>()) capsule->set_enabled(true);
    }
    const engine::Vector3 at = olive->position();
    if (!HasPath())
        if (engine::NavMeshAgent* agent = NvAgent.get()) agent->SetDestination(at);
    if (engine::Vector3::Distance(transform().position(), at) <= kFaceReach) Face(transform(), at);
}

void OlivesHelper::ActivateVacuum(bool active) {
    if (engine::GameObject* v = vacuum.get()) v->SetActive(active);
    DatesCollector* tool = vacuumTool.get();
    if (!tool) return;
    if (engine::Animator* anim = tool->playerAnimator.get()) anim->SetBool(kVacuum, active);
    // Decisions repeat this call, so the tool is told only of a change.
    if (tool->isActive != active) tool->SetVacuumActive(active);
}

void OlivesHelper::HandleDrop() {
    ActivateVacuum(false);
    if (!HasPath()) {
        SetActionIndex(0);
        GoTo(dropPoint.get());
    }
    StopRaking();
}
