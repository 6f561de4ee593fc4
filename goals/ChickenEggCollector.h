#pragma once
// Side tutorial of the first chicken yard: pick up an egg lying in the yard (the yard is topped up
// to four), then sell one at the egg counter; 10 coins after each. While it runs the guided task
// list is hidden and quiet; it ends through the manager's exit, which records it as played.
#include <string>

#include "engine/Object.h"
#include "goals/TutorialTask.h"

class CustomerHandler;
class StackHandler;

class ChickenEggCollector : public TutorialTask {
  public:
    static constexpr int kCoinsPerStage = 10;

    engine::Ref<engine::GameObject> helperHotspot;             // the yard's helper hire tab
    engine::Ref<engine::GameObject> chickenDropCollider;       // kept off while eggs are to be sold
    engine::Ref<engine::GameObject> chickenEggTableDropPoint;  // hidden until the sale is made
    engine::Ref<engine::Transform> deliverPointTransform;      // the counter's drop place
    engine::Ref<engine::GameObject> targetPointArrow;
    engine::Ref<CustomerHandler> OrderCustomerHandler;  // the counter that takes eggs
    engine::Ref<StackHandler> OrderEggStack;            // that counter's egg sale stack
    std::string eggSprite = "chickenEggIcon";

    void Enter() override;
    void Exit() override;
    engine::Routine UpdateRoutine() override;

    // True when the player's stack holds at least one chicken egg in any column.
    static bool PlayerCarriesEgg();

  private:
    bool playing_ = false;  // entered and not yet exited
};
