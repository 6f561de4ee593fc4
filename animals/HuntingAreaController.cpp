/*
 * Fills the hunting ground and keeps it populated. ManualStart lays out the saved steaks and adds
 * the first animals; waitForAnimal adds one more after a delay. Both go through AddAnimalinArea,
 * which makes copies until the list is full and then revives inactive entries, so presentAnimals
 * also serves as the reuse pool. Update only drives animation, reading the path and the inProcess
 * flag that the animals and their catcher change.
 */
#include "animals/HuntingAreaController.h"

#include <algorithm>
#include <string>

#include "animals/HuntBehaviour.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "farm/gameItem.h"

const int HuntingAreaController::Speed = engine::Animator::StringToHash("speed");
const int HuntingAreaController::Behavior = engine::Animator::StringToHash("behavior");

// Needs the templates, the spawn point and the roaming box to be set beforehand, since it uses all
// of them at once. A missing pool skips the steaks but not the animals, and a pool that gives no
// steak ends the restoring early.
void HuntingAreaController::ManualStart() {
    const int lying = PrefManager::StakesInHuntingArea();
    if (lying > 0) {
        stakesCount = lying;
        GameManager* hub = GameManager::instance.get();
        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        if (!pool) MissingReference("GameManager.poolManager");
        for (int i = 0; pool && i < stakesCount; ++i) {
            gameItem* steak = pool->getItem(ItemType::steak);
            if (!steak) break;
            engine::GameObject& go = steak->gameObject();
            // The throw in HuntBehaviour switches this collider off during flight; a restored
            // steak does not fly, so it must be pickable at once.
            if (auto* box = go.GetComponent<engine::BoxCollider>()) box->set_enabled(true);
            go.transform().SetParent(nullptr);
            go.transform().set_position(GetRandomPosition());
            spawnItemsPosition.emplace_back(&go);
        }
    }
    for (int i = 0; i < animalCountAlwaysPresent; ++i) AddAnimalinArea();
}

engine::Routine HuntingAreaController::waitForAnimal() {
    co_await engine::WaitSeconds(kRespawnSeconds);
    AddAnimalinArea();
}

engine::Vector3 HuntingAreaController::GetRandomPosition() {
    const float x = engine::Random::Range(areaXNegative, areaXpositive);
    const float z = engine::Random::Range(areaZNegative, areaZpositve);
    randomPosition = {x, kSteakHeight, z};
    return randomPosition;
}

engine::Vector3 HuntingAreaController::SpawnAt() const {
    const engine::Transform* at = spawnPoints.get();
    return at ? at->position() : transform().position();
}

void HuntingAreaController::AddAnimalinArea() {
    // Inactive animals count too, so a killed one is not revived while copies can still be made.
    // With 4 added at start, the next 6 successful calls make copies and the one after that looks
    // for a killed animal.
    if (presentAnimals.size() < kMaxAnimals) {
        // With 5 templates usable is 3 and with 2 it is 2, so the random index stays inside the
        // list.
        const int usable = static_cast<int>(std::min(animals.size(), kTemplatesUsed));
        if (usable == 0) {
            // Logged once only, as every later respawn would meet the same empty list.
            if (!noTemplateLogged_)
                engine::Debug::LogError("HuntingAreaController: no hunted-animal templates; no animal added");
            noTemplateLogged_ = true;
            return;
        }
        const std::string& prefab = animals[static_cast<size_t>(engine::Random::Range(0, usable))];
        engine::GameObject* go = gameObject().world().Instantiate(prefab);
        HuntBehaviour* animal = go ? go->GetComponent<HuntBehaviour>() : nullptr;
        if (!animal) {
            engine::Debug::LogErrorf("HuntingAreaController: template \"{}\" makes no hunted animal", prefab);
            if (go) gameObject().world().Destroy(go);
            return;
        }
        presentAnimals.emplace_back(animal);
        // Placed before it is activated, so that it wakes at the spawn point. SetBehavior is not
        // called here because Start of a new animal enters roaming.
        go->transform().set_position(SpawnAt());
        go->SetActive(true);
        animal->InitializeData();
        return;
    }
    std::vector<HuntBehaviour*> killed;
    for (const auto& ref : presentAnimals)
        if (HuntBehaviour* a = ref.get(); a && !a->gameObject().activeSelf()) killed.push_back(a);
    if (killed.empty()) return;
    HuntBehaviour* animal = killed[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(killed.size())))];
    animal->transform().set_position(SpawnAt());
    animal->gameObject().SetActive(true);
    animal->InitializeData();
    // Start does not run a second time, so a revived animal has to be put back into roaming by
    // hand.
    animal->SetBehavior();
}

void HuntingAreaController::Update() {
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->inGame) return;
    const float now = static_cast<float>(gameObject().world().timeSinceLevelLoad());
    for (const auto& ref : presentAnimals)
        if (HuntBehaviour* a = ref.get(); a && a->gameObject().activeInHierarchy()) Animate(*a, now);
}

// Picks the animation from three cases in order: being killed, moving, standing. Only the standing
// case is timed; the other two apply in every frame.
void HuntingAreaController::Animate(HuntBehaviour& animal, float now) {
    engine::Animator* anim = animal.herdAnimator.get();
    if (!anim) return;
    if (animal.inProcess) {
        anim->SetFloat(Speed, 0);
        anim->SetFloat(Behavior, 0);
        return;
    }
    const engine::NavMeshAgent* agent = animal.agent.get();
    if (agent && agent->hasPath()) {
        anim->SetFloat(Speed, 0.5f);
        if (anim->GetFloat(Behavior) != 0) anim->SetFloat(Behavior, 0);
        // Zero makes the timer already expired when the animal stops, so a resting pose is chosen
        // right away and the run animation does not go on in place.
        animal.IdleTimer = 0;
        return;
    }
    if (now <= animal.IdleTimer) return;
    animal.IdleTimer = now + static_cast<float>(engine::Random::Range(5, 15));
    // A speed other than 0 means the animal has just stopped, so it always gets a pose here. One
    // already standing changes pose on a draw of 81 to 99, otherwise it may play a one-off idle.
    if (anim->GetFloat(Speed) != 0 || engine::Random::Range(0, 100) > 80) {
        anim->SetFloat(Speed, 0);
        anim->SetFloat(Behavior, engine::Random::Range(0.0f, 100.0f) > 50 ? 1.0f : 0.0f);
    } else if (engine::Random::Range(0, 100) > 60) {
        const std::string n = std::to_string(engine::Random::Range(1, 4));
        // Both triggers get the same number because the code does not check which of the two poses
        // is showing.
        anim->SetTrigger("idle" + n);
        anim->SetTrigger("sittingidle" + n);
    }
}
