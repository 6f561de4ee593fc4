/*
 * Runs a helper that gathers steaks, delivers them and hunts animals, as a small state machine
 * stepped once per frame. Update picks the step by currTask, and the steps change the task and
 * send the nav agent to its next goal. Trigger contacts act alongside this: touching a steak
 * stacks it, and touching the current target starts a timed kill routine that ends by setting the
 * task back to free. The ground's lists of steaks and animals are the shared state, and the
 * carried count decides between gathering, delivering and hunting.
 */
#include "helpers/HunterHelper.h"

#include <algorithm>

#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "animals/Ihuntbehavior.h"
#include "core/GameManager.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "farm/ColliderExtensions.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"

namespace {

const int kSpeed = engine::Animator::StringToHash("speed");
const int kSword = engine::Animator::StringToHash("sword");

// An animal hidden by the kill routine is inactive and so no longer counts as a target, even if it
// is still listed.
bool Live(const HuntBehaviour* animal) {
    return animal && animal->gameObject().activeInHierarchy();
}

}  // namespace

// References that are already set are kept; only empty ones are looked up on the same object.
void HunterHelper::Awake() {
    if (!nvAgent) nvAgent = GetComponent<engine::NavMeshAgent>();
    if (!stackHandler) stackHandler = GetComponent<StackHandler>();
    if (!helperAnim) helperAnim = GetComponent<engine::Animator>();
}

void HunterHelper::Start() {
    if (GameManager* hub = GameManager::instance.get()) huntingAreaController = hub->huntingAreaController;
}

// Without a ground the hunter logs the error once, stays free and walks to its rest point. The
// reference is tested each frame, so work begins as soon as one is set.
void HunterHelper::Update() {
    if (!huntingAreaController) {
        if (!loggedNoGround_)
            engine::Debug::LogErrorf("HunterHelper \"{}\" has no hunting ground; it rests",
                                     gameObject().name);
        loggedNoGround_ = true;
        currTask = HuntHelperTask::free;
        if (restPoint) GoTo(restPoint->position());
    } else {
        onUpdate();
    }
    Animate();
}

// Carries out one decision for the current task. A changed task is acted on in the next frame,
// since each call runs a single case.
void HunterHelper::onUpdate() {
    switch (currTask) {
        case HuntHelperTask::pickItem:
            if (HasItemsAvailable())
                CheckSteak();
            else if (Carried() == 0)
                TryHuntOrRest();
            else
                GoDrop();
            break;
        case HuntHelperTask::dropItem: {
            // Delivery goes on until the stack is empty, even if new steaks appear meanwhile.
            // Nothing here unloads the stack; this case only watches the count fall to zero.
            ShowSword(false);
            if (Carried() == 0) {
                currTask = HuntHelperTask::free;
                break;
            }
            const engine::NavMeshAgent* agent = nvAgent.get();
            // The destination is given again only when the agent has no path, which leaves a walk
            // in progress undisturbed.
            if (agent && !agent->hasPath() && dropPoint) GoTo(dropPoint->position());
            break;
        }
        case HuntHelperTask::free:
            ShowSword(false);
            // CheckSteak returns false only when there is nothing to fetch and nothing carried,
            // the one situation in which hunting or resting is considered.
            if (!CheckSteak()) TryHuntOrRest();
            break;
        case HuntHelperTask::Hunting:
            Hunting();
            break;
        case HuntHelperTask::seeding:
            break;
    }
}

// Steaks on the ground or on the stack take over from the hunt. Otherwise only a live target
// already in process is followed here; in any other case the task returns to free and the next
// frame chooses again from the list.
void HunterHelper::Hunting() {
    if (HasItemsAvailable() || Carried() > 0) {
        CheckSteak();
        return;
    }
    HuntBehaviour* target = Hunt.get();
    if (Live(target) && target->inProcess) {
        GoTo(target->transform().position());
        SwordByDistance(*target);
    } else {
        currTask = HuntHelperTask::free;
    }
}

// The sword object's own active flag selects the animation, so ShowSword also decides which state
// plays. Speed is a plain 1 or 0, depending on whether the agent has a path.
void HunterHelper::Animate() {
    engine::Animator* anim = helperAnim.get();
    if (!anim) return;
    if (sword && sword->activeSelf()) {
        anim->Play("sword");
        anim->SetBool(kSword, true);
    } else {
        anim->Play("Blend Tree");
        anim->SetBool(kSword, false);
    }
    const engine::NavMeshAgent* agent = nvAgent.get();
    anim->SetFloat(kSpeed, agent && agent->hasPath() ? 1.0f : 0.0f);
}

// Counts list entries without testing them, so references to vanished steaks are included until
// CheckSteak removes them.
bool HunterHelper::HasItemsAvailable() const {
    const HuntingAreaController* ground = huntingAreaController.get();
    return ground && !ground->spawnItemsPosition.empty();
}

bool HunterHelper::HasAnimalsAvailable() const {
    const HuntingAreaController* ground = huntingAreaController.get();
    return ground && !ground->presentAnimals.empty();
}

void HunterHelper::GoDrop() {
    currTask = HuntHelperTask::dropItem;
    if (dropPoint) GoTo(dropPoint->position());
}

void HunterHelper::TryHuntOrRest() {
    if (HasAnimalsAvailable() && Carried() == 0 && !HasItemsAvailable()) {
        HuntAnimal();
        return;
    }
    if (restPoint) GoTo(restPoint->position());
    currTask = HuntHelperTask::free;
}

// Chooses between fetching and delivering. With room for 3 and 2 carried, a listed steak is walked
// to; with 3 carried, the load goes to the drop point first. Without a stack handler both room and
// load are 0, so the result is false and the task free.
bool HunterHelper::CheckSteak() {
    HuntingAreaController* ground = huntingAreaController.get();
    if (ground) {
        auto& lying = ground->spawnItemsPosition;
        // Dropping dead references first keeps the availability test below from sending the hunter
        // after steaks that no longer exist.
        lying.erase(std::remove_if(lying.begin(), lying.end(), [](const auto& s) { return !s; }),
                    lying.end());
    }
    const StackHandler* stack = stackHandler.get();
    const int room = stack ? stack->maxPickAmount : 0;
    if (HasItemsAvailable() && Carried() < room) {
        currTask = HuntHelperTask::pickItem;
        if (engine::GameObject* steak = GetClosestItemTransform()) GoTo(steak->transform().position());
        return true;
    }
    if (Carried() == 0) {
        currTask = HuntHelperTask::free;
        return false;
    }
    GoDrop();
    return true;
}

// Compares squared distances, which give the same order without a square root: steaks 3 and 2
// units away compare as 9 and 4, and the second wins.
engine::GameObject* HunterHelper::GetClosestItemTransform() const {
    const HuntingAreaController* ground = huntingAreaController.get();
    if (!ground || ground->spawnItemsPosition.empty()) return nullptr;
    const engine::Vector3 at = transform().position();
    engine::GameObject* best = ground->spawnItemsPosition.front().get();
    float bestDistance = best ? (best->transform().position() - at).sqrMagnitude() : 0;
    for (size_t i = 1; i < ground->spawnItemsPosition.size(); ++i) {
        engine::GameObject* steak = ground->spawnItemsPosition[i].get();
        if (!steak) continue;
        const float d = (steak->transform().position() - at).sqrMagnitude();
        // The first entry may be empty, in which case the first live steak replaces it whatever
        // its distance. The strict comparison keeps the earlier entry on a tie.
        if (!best || d < bestDistance) {
            best = steak;
            bestDistance = d;
        }
    }
    return best;
}

// Takes the first suitable animal in list order, not the nearest. Animals in process are passed
// over, as they have already been caught.
void HunterHelper::HuntAnimal() {
    if (HasItemsAvailable() || Carried() > 0) return;
    const HuntingAreaController* ground = huntingAreaController.get();
    if (ground)
        for (const auto& ref : ground->presentAnimals) {
            HuntBehaviour* animal = ref.get();
            if (!Live(animal) || animal->inProcess) continue;
            Hunt = animal;
            currTask = HuntHelperTask::Hunting;
            // The agent may still be halted from an earlier catch, and a stopped agent would not
            // walk to the new destination.
            if (engine::NavMeshAgent* agent = nvAgent.get()) agent->set_isStopped(false);
            GoTo(animal->transform().position());
            SwordByDistance(*animal);
            return;
        }
    currTask = HuntHelperTask::free;
}

void HunterHelper::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& obj = other.gameObject();
    gameItem* item = obj.GetComponent<gameItem>();
    // Both the tag and the item type must match before the object is treated as a steak. This runs
    // in any task, so steaks touched on the way are picked up too.
    if (obj.CompareTag("Steak") && item && item->itemtype == ItemType::steak) {
        PickSteak(obj);
        return;
    }
    HuntBehaviour* animal = obj.GetComponent<HuntBehaviour>();
    // The touched collider may sit on a child object, so the animal is also looked for on the
    // object of the attached rigidbody. Only the current target is caught; brushing against
    // another animal does nothing.
    if (!animal)
        if (engine::Rigidbody* body = other.attachedRigidbody())
            animal = body->gameObject().GetComponent<HuntBehaviour>();
    if (animal && animal == Hunt.get() && Live(animal)) Catch(*animal);
}

// Does nothing when the stack can't take more, so the steak stays listed and can be fetched after
// a delivery.
void HunterHelper::PickSteak(engine::GameObject& steak) {
    StackHandler* stack = stackHandler.get();
    if (!stack || !stack->canStoreCratesStack()) return;
    engine::BoxCollider* box = steak.GetComponent<engine::BoxCollider>();
    // Both of the hunter's colliders meet the same steak: the first contact takes it.
    if (box && !box->enabled()) return;
    ColliderExtensions::SetEnabledSafe(box, false);
    stack->pushObj(steak.GetComponent<gameItem>(), 0, false, false, false);
    if (HuntingAreaController* ground = huntingAreaController.get()) {
        auto& lying = ground->spawnItemsPosition;
        auto it = std::find_if(lying.begin(), lying.end(), [&](const auto& s) { return s.get() == &steak; });
        // Taken off the list at once, so the search for the nearest steak no longer leads to one
        // that is already carried.
        if (it != lying.end()) lying.erase(it);
    }
    PrefManager::set_StakesInHuntingArea(-1);
}

void HunterHelper::Catch(HuntBehaviour& animal) {
    // Read before the flag is set, because the test further down has to know whether the animal
    // had been caught before this contact.
    const bool wasInProcess = animal.inProcess;
    animal.inProcess = true;
    if (engine::NavMeshAgent* agent = nvAgent.get()) agent->set_isStopped(true);
    const engine::Vector3 at = animal.transform().position();
    // The look point uses the hunter's own height, so it turns only sideways and doesn't tilt
    // towards a lower or higher animal.
    transform().LookAt({at.x, transform().position().y, at.z});
    if (engine::NavMeshAgent* its = animal.agent.get()) {
        its->set_isStopped(true);
        its->set_velocity({});
    }
    animal.ExitCurrentBehavior();
    SwingSword();
    if (engine::Transform* attach = animalAttachPoint.get()) {
        engine::Tweens::Get().LocalRotate(animal.transform(), attach->eulerAngles(), kPinSeconds);
        // The goal is the attach point's position at this moment, not followed afterwards, which
        // fits because the hunter's agent has just been stopped.
        engine::Tweens::Get().Move(animal.transform(), attach->position(), kPinSeconds);
    }
    // A repeated contact during a running kill sequence pins the animal again but must not strike
    // it twice or start a second sequence.
    if (wasInProcess && IsRunning(animalcoroutine)) return;
    animal.TakeDamageAndGiveSteak();
    animalcoroutine = StartRoutine(KillSequence(&animal));
}

// Spans 3 seconds in all, 1 for the first swing and 2 for the second, while Update keeps running.
// The steaks are already thrown by then, so the task may change during the waits.
engine::Routine HunterHelper::KillSequence(engine::Ref<HuntBehaviour> animal) {
    SwingSword();
    co_await engine::WaitSeconds(kFirstSwing);
    // Shown again because the free and delivery tasks may have hidden the sword since the first
    // swing.
    SwingSword();
    co_await engine::WaitSeconds(kSecondSwing);
    ShowSword(false);
    if (engine::Animator* anim = helperAnim.get()) anim->SetBool(kSword, false);
    // The animal may have vanished or been hidden during the waits, so it is resolved and tested
    // anew.
    if (HuntBehaviour* a = animal.get(); Live(a)) a->gameObject().SetActive(false);
    if (HuntingAreaController* ground = huntingAreaController.get()) StartRoutine(ground->waitForAnimal());
    Hunt.reset();
    if (engine::NavMeshAgent* agent = nvAgent.get()) agent->set_isStopped(false);
    animalcoroutine = {};
    // Free is the neutral restart: if steaks were picked up during the sequence, the next frame's
    // CheckSteak fetches more or sends the load off.
    currTask = HuntHelperTask::free;
}

// Switches the object only on a real change, so it can be called every frame.
void HunterHelper::ShowSword(bool on) {
    if (engine::GameObject* s = sword.get(); s && s->activeSelf() != on) s->SetActive(on);
}

// The limit itself is excluded: at 1.9 units the sword shows, at exactly 2 it doesn't.
void HunterHelper::SwordByDistance(const HuntBehaviour& target) {
    ShowSword(engine::Vector3::Distance(transform().position(), target.transform().position()) < kSwordReach);
}

void HunterHelper::SwingSword() {
    ShowSword(true);
    if (engine::Animator* anim = helperAnim.get()) {
        anim->Play("sword");
        anim->SetBool(kSword, true);
    }
}

void HunterHelper::GoTo(engine::Vector3 at) {
    if (engine::NavMeshAgent* agent = nvAgent.get()) agent->SetDestination(at);
}

// Without a stack handler the load counts as zero.
int HunterHelper::Carried() const {
    const StackHandler* stack = stackHandler.get();
    return stack ? stack->stackCount : 0;
}
