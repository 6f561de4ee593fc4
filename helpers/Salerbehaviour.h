#pragma once
// The older sales worker's job: carries products from their tables to the delivery trains. A
// first-train worker (saler) serves camel milk, goat milk and chicken eggs, a second-train worker
// (salerTrain2) cow milk, wool and ostrich eggs, in that order of preference. It only takes a
// product while some wagon still wants goods, and a load whose wagon filled meanwhile goes to the
// return point of its kind, where a zone puts it back onto its table. The zones at the train and
// at the return points unload it; the job walks, loads at the table and waits.
#include <vector>

#include "core/StackType.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/Helper.h"
#include "helpers/HelperType.h"
#include "helpers/IHelper.h"

class StackHandler;
class TrainManager;
namespace engine {
class NavMeshAgent;
}

class Salerbehaviour : public IHelper {
  public:
    static constexpr float kArrive = 1.5f;  // world units from the pick point counted as there

    HelperType currentHelper = HelperType::saler;
    engine::Ref<engine::NavMeshAgent> nvAgent;
    engine::Ref<engine::Transform> salePoint;  // the host's drop point, at the train
    engine::Ref<engine::Transform> restPoint;
    engine::Ref<StackHandler> salerStack;
    std::vector<engine::Ref<StackHandler>> AllPickStacks;  // the product tables, from the host
    Helper::HelperTask currTask = Helper::HelperTask::pickItem;
    engine::Ref<TrainManager> trainInstance;
    engine::Ref<engine::Transform> targetpoint;  // the pick point walked to; none at first
    engine::Ref<StackHandler> currentStack;      // the table chosen last
    engine::Ref<engine::Transform> returnPoint1, returnPoint2, returnPoint3;
    engine::Ref<engine::Transform> pickpoint1, pickpoint2, pickpoint3;
    engine::Ref<StackHandler> milkStack, milkStackGoat, milkStackCow;  // the milking area's tables

    void onEnter(Helper& baseClass) override;
    void onUpdate() override;
    // Chooses the first product, in order of preference, whose wagon has room and whose table
    // holds goods, and sets off for that table.
    void checkTargetForSeller();
    // Heads for the train while the wagon of the load's kind has room, else for its return point.
    void DropItems();

  private:
    struct Row {
        StackType table;                                       // the product table's kind
        engine::Ref<StackHandler> TrainManager::*wagon;        // the wagon tested for room
        engine::Ref<engine::Transform> Salerbehaviour::*pick;  // where the table is loaded from
        engine::Ref<engine::Transform> Salerbehaviour::*ret;   // where an unwanted load goes
    };
    static const std::vector<Row>& Rows(HelperType kind);
    StackHandler* Wagon(const Row& row) const;
    bool AnyWagonHasRoom() const;
    void Pick();
    void GoTo(const engine::Ref<engine::Transform>& point);
    void Choose(StackHandler& table);

    bool missing_ = false;  // a reference the job cannot work without is absent: it rests
};
