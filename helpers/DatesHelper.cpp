/*
 * Each throttled update makes one choice in Decide from two facts: the tool's load and whether the
 * palm held in fruitManager still has fruit on the ground. HandlePick then shakes, vacuums or
 * rests, while HandleDrop heads for dropPoint; neither gives a new destination while HasPath
 * holds. The searches leave their results in members, GetDatesOnTrees in shakePoint and
 * GetDatesOnGround in fruitManager, and ShakeTree and PickDatesFromGround read them there, so a
 * search must run before its action.
 */
#include "helpers/DatesHelper.h"

#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/DatesCollector.h"
#include "farm/FruitManager.h"
#include "farm/StackHandler.h"
#include "farm/TreeController.h"

namespace {

// A palm with no time panel counts as ready, just like one whose panel is switched off.
bool Hanging(const TreeController& palm) {
    const engine::GameObject* panel = palm.timeObject.get();
    return !panel || !panel->activeSelf();
}

bool OnGround(const TreeController& palm) {
    return palm._fruitManager && palm._fruitManager->isFruitOnGround();
}

bool InScene(const TreeController& palm) {
    return palm.gameObject().activeInHierarchy();
}

}  // namespace

void DatesHelper::Start() {
    HelperBase::Start();
    _helperStack = GetComponent<StackHandler>();
    if (engine::NavMeshAgent* agent = NvAgent.get()) agent->updateRotation = true;
}

void DatesHelper::Update() {
    HelperBase::Update();
    if (!Throttle(kDecisionInterval)) return;
    Decide();
}

void DatesHelper::Decide() {
    DatesCollector* tool = VacumeTool.get();
    if (!tool) {
        if (!loggedNoTool_) engine::Debug::LogError("DatesHelper: no vacuum tool; the helper rests");
        loggedNoTool_ = true;
        GoTo(restPoint.get());
        return;
    }
    // With room for 10 and 4 collected, a current palm that still has fruit on the ground leads to
    // HandlePick, and a bare one to HandleDrop. At 10 the palm is not looked at.
    if (tool->collectedFruit < tool->MaxPickAmount()) {
        TreeController* current = fruitManager.get();
        if (!current || OnGround(*current)) {
            HandlePick();
            return;
        }
        // The bare palm stays in fruitManager until the load reaches zero, which keeps every
        // decision on the drop. Clearing it lets the next decision search again.
        if (tool->collectedFruit <= 0) {
            fruitManager = nullptr;
            return;
        }
    }
    HandleDrop();
}

bool DatesHelper::SecondAreaOwned() const {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save && save->GetAreaUnlockStatus(mapArea::datesArea2) == 1;
}

void DatesHelper::HandlePick() {
    if (HasPath()) return;
    // Shaking comes first, so fallen dates wait until no palm passes the tree search.
    if (GetDatesOnTrees()) {
        ShakeTree();
    } else if (GetDatesOnGround()) {
        PickDatesFromGround();
    } else {
        ActivateVacume(false);
        GoTo(restPoint.get());
    }
}

TreeController* DatesHelper::GetDatesOnTrees() {
    for (size_t i = 0; i < trees.size(); ++i) {
        // Index 1 is tied to the second area, so reordering trees changes which palm the ownership
        // check guards.
        if (i == 1 && !SecondAreaOwned()) continue;
        TreeController* palm = trees[i].get();
        if (!palm || !Hanging(*palm) || !InScene(*palm)) continue;
        shakePoint = &palm->transform();
        return palm;
    }
    return nullptr;
}

void DatesHelper::ShakeTree() {
    if (engine::GameObject* v = vacuum.get()) v->SetActive(false);
    if (DatesCollector* tool = VacumeTool.get())
        if (engine::Animator* anim = tool->playerAnimator.get()) anim->SetBool("vacuum", false);
    engine::NavMeshAgent* agent = NvAgent.get();
    const engine::Transform* palm = shakePoint.get();
    // One step in front of the palm, inside its shaker's volume.
    if (agent && palm) agent->SetDestination(palm->position() + engine::Vector3{0, 0, 1});
}

TreeController* DatesHelper::GetDatesOnGround() {
    for (size_t i = 0; i < trees.size(); ++i) {
        TreeController* palm = trees[i].get();
        if (!palm || !OnGround(*palm)) continue;
        // The palm at index 1 is judged by ownership alone, the others by being active in the
        // scene.
        if (i == 1 ? !SecondAreaOwned() : !InScene(*palm)) continue;
        fruitManager = palm;
        return palm;
    }
    return nullptr;
}

void DatesHelper::PickDatesFromGround() {
    ActivateVacume(true);
    TreeController* palm = fruitManager.get();
    if (!palm || !palm->_fruitManager) return;
    const engine::Transform* date = nullptr;
    // Takes the first entry that still exists; dead references are skipped, and with none left the
    // helper gets no new destination.
    for (const auto& t : palm->_fruitManager->fruitTransforms)
        if ((date = t.get())) break;
    if (!date) return;
    const engine::Vector3 at = date->position();
    if (engine::NavMeshAgent* agent = NvAgent.get()) agent->SetDestination(at);
    if (engine::Vector3::Distance(transform().position(), at) <= kFaceReach)
        transform().LookAt(engine::Vector3{at.x, 0, at.z});
}

void DatesHelper::ActivateVacume(bool active) {
    if (engine::GameObject* v = vacuum.get()) v->SetActive(active);
    DatesCollector* tool = VacumeTool.get();
    if (!tool) return;
    if (engine::Animator* anim = tool->playerAnimator.get()) anim->SetBool("vacuum", active);
    // The tool is switched only on a change, so repeated decisions do not restart it, while the
    // hand model and animator flag are set each time.
    if (tool->isActive != active) {
        tool->gameObject().SetActive(active);
        tool->SetVacuumActive(active);
    }
}

void DatesHelper::HandleDrop() {
    if (engine::GameObject* v = vacuum.get()) v->SetActive(false);
    if (DatesCollector* tool = VacumeTool.get())
        if (engine::Animator* anim = tool->playerAnimator.get()) anim->SetBool("vacuum", false);
    if (HasPath()) return;
    SetActionIndex(0);
    GoTo(dropPoint.get());
}
