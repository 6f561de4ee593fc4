#pragma once
// Roaming: the animal walks from cell to cell of its pen's grid, checking every 8 to 14 s
// whether it has arrived and then reserving a new random cell.
#include <memory>

#include "animals/Grid.h"
#include "animals/Iherdbehavior.h"
#include "engine/Object.h"

namespace engine {
class NavMeshAgent;
}

class FreeBebavior : public Iherdbehavior {
  public:
    engine::Ref<engine::NavMeshAgent> herdNVAgent;
    Grid::Point randomDestination;  // the reserved cell while hasCell
    std::shared_ptr<::Grid> _grid;
    float _performanceDelayer = 0;  // level time of the next re-pick check, seconds

    void Oninit(HerdBehavior& host) override;
    void OnEnter(HerdBehavior& host) override;
    void OnExit() override;
    void OnUpdate() override;

    // Reserves a random free cell and walks there; with no grid or no free cell nothing happens.
    void SetDestinationToRandom();
    bool hasCell() const { return hasCell_; }

  private:
    void Release();
    HerdBehavior* host_ = nullptr;
    bool hasCell_ = false;
};
