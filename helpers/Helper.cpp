/*
 * Runs a helper's job and turns its state into animation. Start creates the job object for the
 * helper's kind, and Update steps it before Animate reads the agent, the stack and the tools, so
 * the pose matches what the job has just done. The trigger callbacks work beside the job on the
 * same stack and tools: they collect eggs for the egg collector and switch the farmer's sickle and
 * cutting effect.
 */
#include "helpers/Helper.h"

#include "animals/ChickenAreaController.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ParticleEffect.h"
#include "farm/ColliderExtensions.h"
#include "farm/CropPatchBase.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/ChickenEggHelper.h"
#include "helpers/CropHelper.h"
#include "helpers/HerderBehaviour.h"
#include "helpers/OstrichEggHelper.h"
#include "helpers/Salerbehaviour.h"
#include "helpers/StorerBehaviour.h"

namespace {

// Tells a tool that is set and switched on from one that is merely set; Animate needs both
// distinctions.
bool Shown(const engine::Ref<engine::GameObject>& obj) {
    return obj && obj->activeSelf();
}

}  // namespace

void Helper::setBehaviour() {
    switch (helpertype) {
        case HelperType::herder:
            helperBehaviour = std::make_unique<HerderBehaviour>();
            break;
        case HelperType::farmer:
            helperBehaviour = std::make_unique<CropHelper>();
            break;
        case HelperType::ChickenEggHelper:
            helperBehaviour = std::make_unique<ChickenEggHelper>();
            break;
        case HelperType::ostrichEggHelper:
            helperBehaviour = std::make_unique<OstrichEggHelper>();
            break;
        case HelperType::saler:
        case HelperType::salerTrain2:
            helperBehaviour = std::make_unique<Salerbehaviour>();
            break;
        case HelperType::storer:
            helperBehaviour = std::make_unique<StorerBehaviour>();
            break;
        case HelperType::milker:
        case HelperType::datesHelper:
            // Returns before onEnter, since these kinds have no job object to call it on.
            return;
    }
    helperBehaviour->onEnter(*this);
}

void Helper::SetAnimationVal(float val) {
    if (engine::Animator* anim = helperAnim.get()) anim->SetFloat("actionIndex", val);
}

void Helper::OnEnable() {
    if (engine::GameObject* effect = vfx.get()) {
        effect->SetActive(true);
        // The effect is shown each time the helper is enabled, and the routine hides it again.
        StartRoutine(vfxCloseWait());
    }
}

engine::Routine Helper::vfxCloseWait() {
    co_await engine::WaitSeconds(kVfxSeconds);
    // The reference is read afresh because the effect may have been destroyed during the wait.
    if (engine::GameObject* effect = vfx.get()) effect->SetActive(false);
}

void Helper::Start() {
    // A job set before the start is kept, so it is not replaced or entered a second time.
    if (!helperBehaviour) setBehaviour();
}

void Helper::Update() {
    // Kinds without a job do nothing at all, not even the animator.
    if (!helperBehaviour) return;
    helperBehaviour->onUpdate();
    Animate();
}

void Helper::Animate() {
    engine::Animator* anim = helperAnim.get();
    if (!anim) return;
    if (Shown(vacume)) {
        anim->Play("Vacuum");
        anim->SetBool("vacuum", true);
    } else {
        anim->Play("Blend Tree");
        anim->SetBool("vacuum", false);
    }
    const engine::NavMeshAgent* agent = nvAgent.get();
    anim->SetFloat("speed", agent && agent->hasPath() ? 1.0f : 0.0f);

    const StackHandler* stack = stackHandler.get();
    // A host that has a vacuum, shown or not, gets no action pose here, and neither does one
    // without a stack.
    if (!stack || vacume) return;
    // Carrying wins over tools: with a load in hand the pose is 0.25 even while the sickle is
    // shown. For these hosts a value set from elsewhere through SetAnimationVal lasts only until
    // the next frame.
    if (stack->canPick()) {
        SetAnimationVal(0.25f);
    } else if (!harvestingTool && !seedsTool && !waterTool) {
        anim->Play("Blend Tree");
        SetAnimationVal(0);
    } else {
        // The first tool shown decides, so sickle and seeds together give 1. With tools present
        // but all hidden the pose is idle.
        SetAnimationVal(Shown(harvestingTool) ? 1.0f
                        : Shown(seedsTool)    ? 0.5f
                        : Shown(waterTool)    ? 0.75f
                                              : 0.0f);
    }
}

void Helper::PickEgg(engine::GameObject& egg) {
    StackHandler* stack = stackHandler.get();
    gameItem* item = egg.GetComponent<gameItem>();
    // All conditions are checked before anything changes. An egg refused for lack of room stays as
    // it is, and a later contact can still pick it up.
    if (!stack || !item || item->itemtype != ItemType::chickenEgg || !stack->canStore()) return;
    // Read before the push, so that the yard is given the place where the egg lay and not its
    // place on the stack.
    const engine::Vector3 at = egg.transform().position();
    // Turned off first: contact callbacks repeat while the colliders overlap, and an egg already
    // stacked would otherwise be picked again.
    ColliderExtensions::SetEnabledSafe(egg.GetComponent<engine::BoxCollider>(), false);
    stack->pushObj(item, 0, false, false, false);
    GameManager* hub = GameManager::instance.get();
    if (ChickenAreaController* yard = hub ? hub->newChickenController.get() : nullptr) {
        yard->RemoveEgg(egg);
        yard->RemoveExcludedXPoint(at);
        yard->RemoveExcludedZPoint(at);
    }
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_ChickenEggsInArea(-1);
}

void Helper::OnTriggerStay(engine::Collider& other) {
    engine::GameObject& obj = other.gameObject();
    if (helpertype == HelperType::ChickenEggHelper) {
        if (obj.CompareTag("Eggs")) PickEgg(obj);
        return;
    }
    if (helpertype != HelperType::farmer) return;
    CropPatchBase* patch = obj.GetComponent<CropPatchBase>();
    const StackHandler* stack = stackHandler.get();
    if (!patch || patch->cropStage != CropStages::harvest || !stack || !stack->isFree()) return;
    // This runs repeatedly during a contact, so tool and effect are switched on only when they are
    // off; the effect is not restarted each time.
    if (engine::GameObject* tool = harvestingTool.get(); tool && !tool->activeSelf()) tool->SetActive(true);
    if (engine::ParticleEffect* cut = patch->cropCutEffect.get(); cut && !cut->isPlaying()) cut->Play();
}

void Helper::OnTriggerExit(engine::Collider& other) {
    if (helpertype != HelperType::farmer) return;
    CropPatchBase* patch = other.gameObject().GetComponent<CropPatchBase>();
    if (!patch) return;
    // Leaving a patch hides the sickle whatever the patch's stage. If the farmer still stands in
    // another ripe one, the next OnTriggerStay shows it again.
    if (engine::GameObject* tool = harvestingTool.get()) tool->SetActive(false);
    if (engine::ParticleEffect* cut = patch->cropCutEffect.get(); cut && cut->isPlaying()) cut->Stop();
}
