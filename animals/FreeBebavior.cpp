/*
 * An animal holds at most one grid cell as its target, and hasCell_ records whether that cell must
 * be given back. OnEnter reserves the first, OnUpdate swaps it for another once the agent has no
 * path, and OnExit returns it. During the tutorial's hold, no new cell is picked.
 */
#include "animals/FreeBebavior.h"

#include "animals/HerdBehavior.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "engine/nav/NavMeshAgent.h"

namespace {

// The tutorial's milking step keeps the animals standing.
bool TutorialHoldsAnimals() {
    const GameSavedDataManager* save = GameSavedDataManager::Get();
    return save && save->TutorialsPlayedCount() == 1;
}

}  // namespace

void FreeBebavior::Oninit(HerdBehavior& host) {
    // A re-bind (the tutorial moving the animal to another pen) gives the old pen its cell back.
    if (_grid != host.Grid) Release();
    host_ = &host;
    herdNVAgent = host.agent;
    _grid = host.Grid;
}

void FreeBebavior::OnEnter(HerdBehavior& host) {
    host_ = &host;
    if (TutorialHoldsAnimals()) return;
    if (!_grid) _grid = host.Grid;
    if (engine::NavMeshAgent* agent = herdNVAgent.get()) {
        agent->set_enabled(true);
        agent->speed = host.speed;
        agent->angularSpeed = 500;
    }
    // Relies on OnExit having released the last cell; overwriting a held one would leave it taken
    // for good.
    SetDestinationToRandom();
}

void FreeBebavior::SetDestinationToRandom() {
    if (!_grid) return;
    Grid::Point cell;
    if (!_grid->TryGetRandomFreePoint(cell)) return;
    randomDestination = cell;
    hasCell_ = true;
    if (engine::NavMeshAgent* agent = herdNVAgent.get())
        agent->SetDestination(
            {static_cast<float>(cell.x), static_cast<float>(cell.y), static_cast<float>(cell.z)});
}

void FreeBebavior::OnUpdate() {
    if (!host_ || TutorialHoldsAnimals()) return;
    const float now = static_cast<float>(host_->gameObject().world().timeSinceLevelLoad());
    if (now < _performanceDelayer) return;
    // Set before the path check, so an animal still walking also waits a full delay: at level time
    // 20 the next check falls between 28 and 34.
    _performanceDelayer = now + static_cast<float>(engine::Random::Range(8, 15));
    const engine::NavMeshAgent* agent = herdNVAgent.get();
    if (agent && agent->hasPath()) return;
    // Released before drawing, so even a pen with a single cell has one to offer.
    Release();
    SetDestinationToRandom();
}

void FreeBebavior::OnExit() {
    Release();
}

void FreeBebavior::Release() {
    if (hasCell_ && _grid) _grid->FreePoint(randomDestination);
    // Prevents a second release from freeing a cell that another animal has reserved since.
    hasCell_ = false;
}
