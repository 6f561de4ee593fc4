/*
 * Runs one huntable animal: roaming while it has a behaviour object, and throwing steaks when it
 * is caught. Start enters roaming once; after a catch has exited that state, Update idles until
 * SetBehavior is called again. InitializeData resets speed, flag and effect but does not enter a
 * state, so reusing an animal takes both calls.
 */
#include "animals/HuntBehaviour.h"

#include "animals/HuntingAreaController.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tweens.h"
#include "farm/gameItem.h"

void HuntBehaviour::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
}

void HuntBehaviour::Start() {
    freeBehaviour.Oninit(*this);
    currentState = HerdState::free;
    SetBehavior();
}

void HuntBehaviour::Update() {
    if (currentBehavior) currentBehavior->OnUpdate();
}

void HuntBehaviour::InitializeData() {
    if (engine::NavMeshAgent* a = agent.get()) a->speed = speed;
    inProcess = false;
    if (engine::GameObject* fx = particles.get()) fx->SetActive(false);
}

void HuntBehaviour::SetBehavior() {
    if (currentState == HerdState::free) currentBehavior = &freeBehaviour;
    if (currentBehavior) currentBehavior->OnEnter(*this);
}

// Leaves currentState as it was, so a later SetBehavior finds free and enters roaming again.
void HuntBehaviour::ExitCurrentBehavior() {
    if (currentBehavior) currentBehavior->OnExit();
    currentBehavior = nullptr;
}

void HuntBehaviour::TakeDamageAndGiveSteak() {
    StartRoutine(GiveSteaks());
}

engine::Routine HuntBehaviour::GiveSteaks() {
    if (engine::GameObject* fx = particles.get()) fx->SetActive(true);
    // One pass a second, even when no steak could be had. With itemSpawnRate 3 the steaks fly at
    // 0, 1 and 2 s and the effect goes off at 3 s.
    for (int i = 0; i < itemSpawnRate; ++i) {
        GameManager* hub = GameManager::instance.get();
        PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
        gameItem* steak = pool ? pool->getItem(ItemType::steak) : nullptr;
        if (!pool) MissingReference("GameManager.poolManager");
        if (steak) {
            engine::GameObject& go = steak->gameObject();
            // Not pickable while it flies.
            engine::Ref<engine::BoxCollider> box = go.GetComponent<engine::BoxCollider>();
            if (box) box->set_enabled(false);
            go.transform().SetParent(nullptr);
            const engine::Vector3 at = transform().position();
            go.transform().set_position(at);
            // hub needs no test here: a steak comes only from a pool, and the pool only from a
            // non-null hub.
            if (HuntingAreaController* ground = hub->huntingAreaController.get())
                ground->spawnItemsPosition.emplace_back(&go);
            else
                MissingReference("GameManager.huntingAreaController");
            // Each axis is drawn separately, so steaks land in a square around the animal: with
            // radius 1.5 a corner is about 2.1 units away.
            const float rx = engine::Random::Range(-jumpRadius, jumpRadius);
            const float rz = engine::Random::Range(-jumpRadius, jumpRadius);
            engine::Tweens::Get()
                .Jump(go.transform(), {at.x + rx, at.y, at.z + rz}, jumpPower, 1, jumpDuration)
                ->OnComplete([box] {
                    // The jump can end after this pass of the loop, so the callback holds its own
                    // reference and tests it before use.
                    if (engine::BoxCollider* b = box.get()) b->set_enabled(true);
                });
            PrefManager::set_StakesInHuntingArea(1);
        }
        co_await engine::WaitSeconds(1);
    }
    if (engine::GameObject* fx = particles.get()) fx->SetActive(false);
}
