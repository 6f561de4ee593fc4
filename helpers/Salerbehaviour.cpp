/*
 * Runs a sales worker as a small state machine: onEnter copies the host's references and picks a
 * first table, then each onUpdate does one step of the current task. The product rows tie a table
 * kind to its wagon, pick point and return point, and the search, the room test and the delivery
 * all read them. checkTargetForSeller leaves its choice in currentStack and targetpoint; Pick
 * loads from that table, and DropItems reads the same table again to decide where the load goes.
 * An emptied stack sets the task to free, which starts the next search.
 */
#include "helpers/Salerbehaviour.h"

#include <string>
#include <utility>

#include "animals/MilkingAreaController.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/TrainManager.h"

// Row order is the order of preference, since the searches take the first row that fits. Kinds
// other than salerTrain2 get the first table.
const std::vector<Salerbehaviour::Row>& Salerbehaviour::Rows(HelperType kind) {
    // The pick numbers do not follow the row order: goat milk comes second but is loaded at
    // pickpoint3. The scene builder must fill the points to match.
    static const std::vector<Row> first = {
        {StackType::milk, &TrainManager::trainStackMilk, &Salerbehaviour::pickpoint1,
         &Salerbehaviour::returnPoint2},
        {StackType::goatMilk, &TrainManager::trainStackMilkGoat, &Salerbehaviour::pickpoint3,
         &Salerbehaviour::returnPoint2},
        {StackType::chickenEggs, &TrainManager::trainStackChickenEgg, &Salerbehaviour::pickpoint2,
         &Salerbehaviour::returnPoint1},
    };
    static const std::vector<Row> second = {
        {StackType::cowMilk, &TrainManager::trainStackCow, &Salerbehaviour::pickpoint1,
         &Salerbehaviour::returnPoint1},
        {StackType::SheepWool, &TrainManager::trainStackSheepWool, &Salerbehaviour::pickpoint2,
         &Salerbehaviour::returnPoint2},
        {StackType::OstrichEggs, &TrainManager::trainStackOstrichEgg, &Salerbehaviour::pickpoint3,
         &Salerbehaviour::returnPoint3},
    };
    return kind == HelperType::salerTrain2 ? second : first;
}

void Salerbehaviour::onEnter(Helper& baseClass) {
    currentHelper = baseClass.helpertype;
    nvAgent = baseClass.nvAgent;
    salePoint = baseClass.dropPoint;
    restPoint = baseClass.restPoint;
    salerStack = baseClass.stackHandler;
    returnPoint1 = baseClass.return1;
    returnPoint2 = baseClass.return2;
    returnPoint3 = baseClass.return3;
    pickpoint1 = baseClass.pickPoint1;
    pickpoint2 = baseClass.pickPoint2;
    pickpoint3 = baseClass.pickPoint3;
    for (const auto& table : baseClass.productTables)
        if (table) AllPickStacks.push_back(table);
    if (GameManager* hub = GameManager::instance.get()) {
        trainInstance = hub->trainManager;
        if (const MilkingAreaController* milking = hub->milkingAreaController.get()) {
            milkStack = milking->milkStack;
            milkStackGoat = milking->goatStack;
            milkStackCow = milking->cowStack;
        }
    }

    // Collects what is absent into one warning, such as "agent, sale point". Rest, pick and return
    // points are not required here, because GoTo ignores an empty point.
    std::string absent;
    for (const auto& [name, present] : {std::pair<const char*, bool>{"trains", bool(trainInstance)},
                                        {"product tables", !AllPickStacks.empty()},
                                        {"carried stack", bool(salerStack)},
                                        {"agent", bool(nvAgent)},
                                        {"sale point", bool(salePoint)}})
        if (!present) absent += absent.empty() ? name : std::string(", ") + name;
    if (!absent.empty()) {
        // onUpdate and checkTargetForSeller stop on this flag, which lets Pick and the drop step
        // use nvAgent and salerStack without testing them.
        missing_ = true;
        engine::Debug::LogWarning(baseClass.gameObject().name + ": sales worker without " + absent +
                                  "; it stays at rest");
        GoTo(restPoint);
        return;
    }
    checkTargetForSeller();
}

void Salerbehaviour::GoTo(const engine::Ref<engine::Transform>& point) {
    if (engine::NavMeshAgent* agent = nvAgent.get(); agent && point) agent->SetDestination(point->position());
}

StackHandler* Salerbehaviour::Wagon(const Row& row) const {
    TrainManager* trains = trainInstance.get();
    return trains ? (trains->*row.wagon).get() : nullptr;
}

// Looks at all wagons of this worker's train, not just the one for the chosen table. A worker can
// therefore load goods whose own wagon is full, and DropItems then takes them to the return point.
bool Salerbehaviour::AnyWagonHasRoom() const {
    for (const Row& row : Rows(currentHelper))
        if (const StackHandler* wagon = Wagon(row); wagon && wagon->canStore()) return true;
    return false;
}

void Salerbehaviour::Choose(StackHandler& table) {
    currentStack = &table;
    // Empty-handed, it takes only this table's goods, so the tables it passes on the way leave
    // it alone.
    if (StackHandler* own = salerStack.get(); own && !own->canPick()) own->storingType = table.storingType;
}

// Example: the camel milk wagon is full, the goat milk wagon has room but its table is empty, and
// eggs have both room and stock. Row one is skipped, row two only sets currentStack, and row three
// sends the worker to pickpoint2. If no row fits, the task stays as it was and a later update
// searches again.
void Salerbehaviour::checkTargetForSeller() {
    if (missing_) return;
    for (const Row& row : Rows(currentHelper)) {
        const StackHandler* wagon = Wagon(row);
        if (!wagon || !wagon->canStore()) continue;
        StackHandler* table = nullptr;
        for (const auto& ref : AllPickStacks)
            if (StackHandler* s = ref.get(); s && s->stackType == row.table) {
                table = s;
                break;
            }
        if (!table) continue;
        Choose(*table);
        if (!table->canPick()) continue;
        targetpoint = this->*row.pick;
        GoTo(targetpoint);
        currTask = Helper::HelperTask::pickItem;
        return;
    }
}

void Salerbehaviour::onUpdate() {
    if (missing_) return;
    switch (currTask) {
        case Helper::HelperTask::free:
            // Rest comes first so that a table found by the search sets its own destination
            // afterwards. In the other order a worker with a task would walk to rest.
            GoTo(restPoint);
            checkTargetForSeller();
            break;
        case Helper::HelperTask::pickItem:
            Pick();
            break;
        case Helper::HelperTask::dropItem:
            DropItems();
            // Something else empties the stack during the walk, and an empty stack is the whole
            // test, so a load put back on its table ends the trip too.
            if (!salerStack->canPick()) {
                currTask = Helper::HelperTask::free;
                if (AchievementManager* a = AchievementManager::Get())
                    a->ProgressAchievement("Dream Team", 1, 0);
            }
            break;
        case Helper::HelperTask::seeding:
            break;
    }
}

void Salerbehaviour::Pick() {
    StackHandler* table = currentStack.get();
    const bool tableHolds = table && table->canPick();
    engine::NavMeshAgent& agent = *nvAgent;
    // While walking, the one thing checked is that the table still has goods; if it has run out,
    // the worker gives up the trip and searches again.
    if (agent.hasPath()) {
        if (!tableHolds) currTask = Helper::HelperTask::free;
        return;
    }
    // The task starts as pickItem, so this is reached when onEnter found no table to serve.
    if (!targetpoint) {
        checkTargetForSeller();
        return;
    }
    const float away = engine::Vector3::Distance(agent.transform().position(), targetpoint->position());
    // The path can end short of the point. At 2 units away with goods on the table it sets off
    // again; at 1.2 it counts as arrived. With an empty table it falls through to the checks
    // below.
    if (away > kArrive && tableHolds) {
        GoTo(targetpoint);
        return;
    }
    StackHandler& own = *salerStack;
    if (own.canPick()) {
        currTask = Helper::HelperTask::dropItem;
        return;
    }
    if (!tableHolds) {
        currTask = Helper::HelperTask::free;
        return;
    }
    // No wagon wants anything: it waits at the table without loading.
    if (!AnyWagonHasRoom()) return;
    int moved = 0;
    // Stops at whichever ends first: with room for 4 and 6 on the table, 4 move and 2 stay. An
    // empty pop also ends it, so the loop cannot spin.
    while (own.canStore() && table->canPick()) {
        gameItem* item = table->popObj();
        if (!item) break;
        own.pushObj(item, 0, false, false, false);
        ++moved;
    }
    // With nothing moved, the task stays pickItem and the next update tries again without saving
    // the table.
    if (moved == 0) return;
    table->saveDataFunc();
    currTask = Helper::HelperTask::dropItem;
}

// Runs on every update of the drop task, so a wagon that fills during the walk turns the worker
// towards the return point, and one that gains room turns it back. The kind comes from the table
// chosen last, not from the load itself.
void Salerbehaviour::DropItems() {
    const StackHandler* table = currentStack.get();
    for (const Row& row : Rows(currentHelper)) {
        if (!table || table->stackType != row.table) continue;
        const StackHandler* wagon = Wagon(row);
        GoTo(wagon && wagon->canStore() ? salePoint : this->*row.ret);
        return;
    }
    // A load of another kind: the first train's worker takes it to its second return point, the
    // second train's worker has nowhere to take it.
    if (currentHelper == HelperType::saler) GoTo(returnPoint2);
}
