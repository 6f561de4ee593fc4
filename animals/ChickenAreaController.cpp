/*
 * Runs the laying yard: puts saved eggs back, sends a fed, free bird to a random spot and places
 * an egg where it stands when the countdown ends. Update animates the birds and starts at most one
 * laying per pass; processIenum then takes that bird through the wait, the hunger and the egg to
 * its search for food, while FillFiller runs the timer bar beside it. ManualStart supplies the
 * processTime that both of them use.
 */
#include "animals/ChickenAreaController.h"

#include <algorithm>
#include <string>

#include "animals/AutoHerdBehavior.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/MissionManager.h"
#include "core/PoolManager.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace {

const engine::Color kGolden{1, 0.92156863f, 0.015686275f, 1};

// Gives a pooled egg, detached from its parent and with its collider on, or null when there is no
// pool or no egg, so callers check before placing it.
engine::GameObject* TakeEgg() {
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    if (!pool) {
        MissingReference("GameManager.poolManager");
        return nullptr;
    }
    engine::GameObject* egg = pool->getItemObject(ItemType::chickenEgg);
    if (!egg) return nullptr;
    egg->transform().SetParent(nullptr);
    if (auto* box = egg->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
    if (egg->transform().childCount() > 0) egg->transform().GetChild(0)->set_localScale({1.7f, 1.7f, 1.7f});
    return egg;
}

}  // namespace

void ChickenAreaController::ManualStart() {
    if (AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get())
        processTime = tuning->detailsAboutAnimals.chickenEggProductionTime;
    else
        MissingReference("AnimalDetailsManager.instance");
}

void ChickenAreaController::Start() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    const int saved = save ? save->ChickenEggsInArea() : 0;
    if (saved <= 0) return;
    eggsCount = saved;
    for (int i = 0; i < saved; ++i) LayOutEgg(GetRandomPosition());
}

void ChickenAreaController::LayOutEgg(engine::Vector3 at) {
    engine::GameObject* egg = TakeEgg();
    if (!egg) return;
    egg->transform().set_position(at);
    eggsPosition.push_back(egg);
    AddExcludedXPoint(at);
    AddExcludedZPoint(at);
}

void ChickenAreaController::SpawnEggsForTutorial() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    const int saved = save->ChickenEggsInArea();
    if (saved > 3) return;
    // Tops the yard up to four: with 1 egg saved it lays 3. The saved figure is read once, before
    // the loop, so the bound stays put while the setter runs.
    for (int i = 0; i < 4 - saved; ++i) {
        LayOutEgg(GetRandomPosition());
        save->set_ChickenEggsInArea(1);
    }
}

// Draws spots until one is at least collisionRadius from every obstacle that still exists. The
// draws are capped so that a crowded yard cannot hang the game; when they run out, the last spot
// is used even if it is too close.
engine::Vector3 ChickenAreaController::GetRandomPosition() {
    for (int draw = 0; draw < kMaxSpotDraws; ++draw) {
        randomPosition = {engine::Random::Range(areaXNegative, areaXpositive), kEggHeight,
                          engine::Random::Range(areaZNegative, areaZpositve)};
        const bool clear = std::all_of(existingTransforms.begin(), existingTransforms.end(), [&](const auto& obstacle) {
            return !obstacle ||
                   engine::Vector3::Distance(obstacle->transform().position(), randomPosition) >= collisionRadius;
        });
        if (clear) break;
    }
    return randomPosition;
}

engine::Vector3 ChickenAreaController::GenerateRandomDestinationWithExclusions() {
    return {engine::Random::Range(areaXNegative, areaXpositive), 0, engine::Random::Range(areaZNegative, areaZpositve)};
}

AutoHerdBehavior* ChickenAreaController::getReadyHerd() const {
    for (const auto& ref : autoHerds)
        if (AutoHerdBehavior* b = ref.get(); b && b->currentState == HerdState::free && !b->isLocked && b->isFed)
            return b;
    return nullptr;
}

void ChickenAreaController::Update() {
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->inGame) return;
    const double now = gameObject().world().timeSinceLevelLoad();
    PlayIdleAnimations(autoHerds, now);
    if (now <= processFireRate) return;
    // Holds the time the next pass must wait for: after one at 12.0 s the next comes later than
    // 12.1 s. The idle animations above are not held back by it.
    processFireRate = static_cast<float>(now + 0.1);
    AutoHerdBehavior* chicken = getReadyHerd();
    if (!chicken) return;
    engine::Transform* marker = randomPoints.get();
    if (!marker) {
        MissingReference("ChickenAreaController.randomPoints");
        return;
    }
    // This has to take the bird out of the free state, or a later pass could pick it again while
    // it lays.
    chicken->setProcessBehavior(marker);
    marker->set_position(GenerateRandomDestinationWithExclusions());
    AddExcludedXPoint(marker->position());
    AddExcludedZPoint(marker->position());
    StartRoutine(processIenum(chicken, marker));
}

// Takes references rather than pointers because the bird can be destroyed during a wait; c is
// fetched again after each one.
engine::Routine ChickenAreaController::processIenum(engine::Ref<AutoHerdBehavior> herdBehavior,
                                                    engine::Ref<engine::Transform> point) {
    AutoHerdBehavior* c = herdBehavior.get();
    if (!c) co_return;
    engine::Ref<engine::Animator> anim = c->herdAnimator;
    if (engine::Animator* a = anim.get()) {
        a->SetFloat("speed", 1);
        a->speed = 1;
    }
    if (engine::NavMeshAgent* agent = c->agent.get())
        if (engine::Transform* p = point.get()) agent->SetDestination(p->position());
    if (GameManager* hub = GameManager::instance.get()) hub->PassProgressionEvent("Milking");
    co_await engine::WaitSeconds(1);
    if (!(c = herdBehavior.get())) co_return;
    if (engine::Animator* a = anim.get()) a->SetFloat("speed", 0);
    c->time = processTime;
    // The countdown below stops only under zero, so a processTime of 15 gives 16 one-second waits;
    // the bar gets processTime + 1 to cover the same span.
    StartRoutine(FillFiller(herdBehavior, static_cast<float>(processTime + 1)));
    // Real time: the countdown ignores the game's time scale.
    while (true) {
        if (!(c = herdBehavior.get())) co_return;
        if (c->time < 0) break;
        --c->time;
        co_await engine::WaitSecondsRealtime(1);
    }
    // Clears the fed state, which keeps getReadyHerd from choosing this bird again until it has
    // been fed.
    c->setHungry(true);
    c->time = processTime;
    if (engine::GameObject* egg = TakeEgg()) {
        const engine::Vector3 at = c->transform().position();
        egg->transform().set_position({at.x, kEggHeight, at.z});
        eggsPosition.push_back(egg);
        if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_ChickenEggsInArea(1);
    }
    if (engine::Animator* a = anim.get()) {
        a->SetFloat("speed", 0.5f);
        a->speed = 0.6f;
    }
    c->setFeedingBehavior();
}

// Keeps its own references to the pop-up and the bar, so it needs the bird only at the start. A
// duration of zero or less skips the loop and with it the division.
engine::Routine ChickenAreaController::FillFiller(engine::Ref<AutoHerdBehavior> herdBehavior, float duration) {
    AutoHerdBehavior* c = herdBehavior.get();
    if (!c) co_return;
    engine::Ref<engine::GameObject> popup = c->timerPopUp;
    engine::Ref<engine::MeshRenderer> bar = c->fill;
    if (popup) popup->SetActive(true);
    float elapsed = 0;
    while (elapsed < duration) {
        co_await engine::NextFrame();
        elapsed += static_cast<float>(gameObject().world().deltaTime());
        if (engine::MeshRenderer* r = bar.get())
            r->material().SetFloat("_FillAmount", std::clamp(elapsed / duration, 0.0f, 1.0f));
    }
    if (popup) popup->SetActive(false);
    if (engine::MeshRenderer* r = bar.get()) r->material().SetFloat("_FillAmount", 0);
}

void ChickenAreaController::ActivateGoldenEggs(bool activate) {
    if (chickenMaterial) chickenMaterial->set_color(activate ? kGolden : engine::Color{1, 1, 1, 1});
    if (!activate) return;
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateBoosterMission(MissionBoosterType::GolderEggBooster, 1);
    else
        MissingReference("MissionManager.instance");
}

// Handles each bird by the first case that fits: walking, laying, then idle. Eating birds are
// skipped, as their own routine drives them.
void ChickenAreaController::PlayIdleAnimations(const std::vector<engine::Ref<AutoHerdBehavior>>& birds, double now) {
    for (const auto& ref : birds) {
        AutoHerdBehavior* b = ref.get();
        if (!b || !b->gameObject().activeInHierarchy() || b->currentState == HerdState::feeding) continue;
        engine::Animator* anim = b->herdAnimator.get();
        if (!anim) continue;
        const engine::NavMeshAgent* agent = b->agent.get();
        if (agent && agent->hasPath()) {
            anim->SetFloat("speed", 0.5f);
            if (anim->GetFloat("behavior") != 0) anim->SetFloat("behavior", 0);
            // A zero timer makes the idle roll due as soon as the bird stops.
            b->IdleTimer = 0;
        } else if (b->currentState == HerdState::milking) {
            if (anim->GetFloat("speed") != 0) {
                anim->SetFloat("speed", 0);
                anim->SetFloat("behavior", 0);
            }
        } else if (now > b->IdleTimer) {
            b->IdleTimer = static_cast<float>(now + engine::Random::Range(5, 15));
            // A bird that has just stopped roaming still has speed 0.5, so its first roll always
            // picks a pose. Later rolls change the pose about one time in five and play a trigger
            // about one time in three.
            if (anim->GetFloat("speed") != 0 || engine::Random::Range(0, 100) > 80) {
                anim->SetFloat("speed", 0);
                anim->SetFloat("behavior", engine::Random::Range(0.0f, 100.0f) > 50 ? 1.0f : 0.0f);
            } else if (engine::Random::Range(0, 100) > 60) {
                const std::string n = std::to_string(engine::Random::Range(1, 4));
                anim->SetTrigger("idle" + n);
                anim->SetTrigger("sittingidle" + n);
            }
        }
    }
}

// Finds the egg by address and drops it from the list; an egg that is not listed changes nothing.
// The saved count is not touched here.
void ChickenAreaController::RemoveEgg(const engine::GameObject& egg) {
    auto it = std::find_if(eggsPosition.begin(), eggsPosition.end(),
                           [&](const engine::Ref<engine::GameObject>& e) { return e.get() == &egg; });
    if (it != eggsPosition.end()) eggsPosition.erase(it);
}

// Compares floats exactly, so the point must hold the very value that was added. Every equal entry
// goes, even one recorded for another spot with the same x.
void ChickenAreaController::RemoveExcludedXPoint(engine::Vector3 point) {
    std::erase(excludedXPoints, point.x);
}

// The x and z values are kept in separate lists, so freeing a spot takes both calls.
void ChickenAreaController::RemoveExcludedZPoint(engine::Vector3 point) {
    std::erase(excludedZPoints, point.z);
}
