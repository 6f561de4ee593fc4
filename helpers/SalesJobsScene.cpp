/*
 * Builds two train sales workers and a corn shuttle out of helper hosts, stacks, named points and
 * trigger zones. It first reads the product tables from the hub, so the areas that own them must
 * be set up before it runs. Each worker then gets its tables, a pick point beside each table, and
 * return points whose zones lead back to those tables. The numbering of these points has to agree
 * with the rows in Salerbehaviour. A table that is not there is logged and its points and zones
 * are left out, while the rest is still built.
 */
#include "helpers/SalesJobsScene.h"

#include <string>
#include <vector>

#include "animals/MilkingAreaController.h"
#include "animals/ProcessAreaController.h"
#include "animals/SheepAreaController.h"
#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "farm/CropFieldsScene.h"
#include "farm/EggRemover.h"
#include "farm/StackHandler.h"
#include "helpers/Helper.h"
#include "helpers/HelperJobsScene.h"

namespace {

constexpr int kWorkerLoad = 4;  // nothing upgrades these workers' stacks
// A pick point stands this far from its table's centre: just outside the table's own picker
// zone (3 units wide), so only the worker's job loads it there, and only while a wagon wants goods.
constexpr float kPickOffset = 2.4f;

// The name serves twice: as the key of the layout entry and as the name of the point made there.
engine::Transform* Point(engine::World& world, const FarmLayout& layout, const std::string& name) {
    return MakeHelperPoint(world, name, layout.Get(name).position);
}

// Where a worker stands to load from a table, on the table's open side.
engine::Transform* PickPointAt(engine::World& world, const std::string& name, const StackHandler* table,
                               engine::Vector3 side) {
    // No table gives no point. The job never asks for it, because onEnter also drops the empty
    // table from its list and the search then skips that product.
    if (!table) return nullptr;
    // With side south, a table at z = 10 gives a point at z = 7.6. A picker zone 3 units wide
    // reaches 1.5 from the centre, which leaves 0.9 between its edge and the worker.
    return MakeHelperPoint(world, name, table->transform().position() + side * kPickOffset);
}

// A zone at a return point that puts a worker's load of the table's kind back onto that table. It
// serves helpers only: the player carrying milk to a counter past it keeps the milk.
void ReturnZone(engine::World& world, engine::Transform& point, StackHandler* table) {
    if (!table) return;
    // The zone is a child of the point at local zero, so it moves with the point.
    engine::GameObject* zone = world.CreateGameObject(point.gameObject().name + "Zone", &point);
    zone->transform().set_localPosition({0, 0, 0});
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    // Raising the centre by 1 makes the 2 unit cube stand on the point's level, from height 0 to
    // 2, instead of half below it.
    box->center = {0, 1, 0};
    zone->AddComponent<EggRemover>()->dropStack = table;
}

// Takes the first chicken area found and returns its product stack even if that is empty; later
// chicken areas are not tried.
StackHandler* ChickenEggTable(const GameManager& hub) {
    for (const auto& ref : hub.AreaProcessors)
        if (const ProcessAreaController* area = ref.get(); area && area->animalType == AnimalType::chicken)
            return area->productStack.get();
    return nullptr;
}

// The layout entry of the worker's name plus "Rest" gives both the starting place and the rest
// point, so a worker begins where it rests.
Helper* Worker(engine::World& world, const FarmLayout& layout, const std::string& name, HelperType kind,
               engine::Transform* drop) {
    const std::string rest = name + "Rest";
    Helper* h = MakeHelperHost(world, name, kind, layout.Get(rest).position);
    h->restPoint = Point(world, layout, rest);
    h->dropPoint = drop;
    // No goods type is fixed at build time, since one worker carries several products. Choose in
    // the sales job gives the empty stack the type of the chosen table.
    h->stackHandler = MakeHelperStack(world, h->gameObject(), ItemType::none);
    h->stackHandler->maxPickAmount = kWorkerLoad;
    return h;
}

void Missing(const char* what) {
    engine::Debug::LogError(std::string("Sales workers: the farm scene has no ") + what);
}

}  // namespace

void BuildSalesJobs(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // Without a milking area all three milk tables are null, which is reported once.
    const MilkingAreaController* milking = hub.milkingAreaController.get();
    StackHandler* camelMilk = milking ? milking->milkStack.get() : nullptr;
    StackHandler* goatMilk = milking ? milking->goatStack.get() : nullptr;
    StackHandler* cowMilk = milking ? milking->cowStack.get() : nullptr;
    StackHandler* chickenEggs = ChickenEggTable(hub);
    const SheepAreaController* shearing = hub.SheeringAreaController.get();
    StackHandler* wool = shearing ? shearing->productStack.get() : nullptr;
    const ProcessAreaController* nests = hub.ostrichAreaController.get();
    StackHandler* ostrichEggs = nests ? nests->productStack.get() : nullptr;
    if (!milking) Missing("milking area");
    if (!chickenEggs) Missing("chicken egg table");
    if (!wool) Missing("wool table");
    if (!ostrichEggs) Missing("ostrich egg table");

    // One loading zone serves both trains.
    engine::Transform* drop = Point(world, layout, "SalesWorkerDrop");
    const engine::Vector3 south{0, 0, -1}, north{0, 0, 1};

    Helper* first = Worker(world, layout, "SalesWorkerTrain1", HelperType::saler, drop);
    // Null entries are allowed: the job skips them and only refuses to work when no table at all
    // is left.
    first->productTables = {camelMilk, goatMilk, chickenEggs};
    // Pick 2 is the egg table and pick 3 the goat milk table, as the first train's rows expect.
    // Swapping them would send the worker to one table while it loads from the other.
    first->pickPoint1 = PickPointAt(world, "SalesWorkerTrain1Pick1", camelMilk, south);
    first->pickPoint2 = PickPointAt(world, "SalesWorkerTrain1Pick2", chickenEggs, north);
    first->pickPoint3 = PickPointAt(world, "SalesWorkerTrain1Pick3", goatMilk, south);
    // return3 stays empty because no row of the first train uses it.
    first->return1 = Point(world, layout, "SalesWorkerTrain1Return1");
    first->return2 = Point(world, layout, "SalesWorkerTrain1Return2");
    ReturnZone(world, *first->return1, chickenEggs);
    // Both milk rows name the second return point, so it carries two zones, one for each table.
    ReturnZone(world, *first->return2, camelMilk);
    ReturnZone(world, *first->return2, goatMilk);

    Helper* second = Worker(world, layout, "SalesWorkerTrain2", HelperType::salerTrain2, drop);
    second->productTables = {cowMilk, wool, ostrichEggs};
    // For the second train the numbers run alike: cow milk 1, wool 2 and ostrich eggs 3, for
    // picking and for returning.
    second->pickPoint1 = PickPointAt(world, "SalesWorkerTrain2Pick1", cowMilk, south);
    second->pickPoint2 = PickPointAt(world, "SalesWorkerTrain2Pick2", wool, north);
    second->pickPoint3 = PickPointAt(world, "SalesWorkerTrain2Pick3", ostrichEggs, south);
    second->return1 = Point(world, layout, "SalesWorkerTrain2Return1");
    second->return2 = Point(world, layout, "SalesWorkerTrain2Return2");
    second->return3 = Point(world, layout, "SalesWorkerTrain2Return3");
    ReturnZone(world, *second->return1, cowMilk);
    ReturnZone(world, *second->return2, wool);
    ReturnZone(world, *second->return3, ostrichEggs);

    // The shuttle stands in the corn table's picker zone to load and in the camels' corn trough's
    // drop zone to unload.
    engine::GameObject* cornTableObj = world.FindPath(std::string(kCornField1) + "/Table");
    const StackHandler* cornTable = cornTableObj ? cornTableObj->GetComponent<StackHandler>() : nullptr;
    engine::GameObject* trough = world.FindPath("CamelCornTrough");
    engine::GameObject* troughZone = trough ? world.FindPath("CamelCornTrough/CornDropZone") : nullptr;
    Helper* shuttle =
        MakeHelperHost(world, "CornShuttle", HelperType::storer, layout.Get("CornShuttleRest").position);
    shuttle->restPoint = Point(world, layout, "CornShuttleRest");
    // The shuttle carries one product, so its stack is typed here; its job never sets a type.
    shuttle->stackHandler = MakeHelperStack(world, shuttle->gameObject(), ItemType::corn);
    shuttle->stackHandler->maxPickAmount = kWorkerLoad;
    // The offsets 0.8 and 1 stay within the 1.5 that the picker zone reaches, unlike the sales
    // workers' 2.4, because here the zone does the loading. Without the table the pick point stays
    // empty and the shuttle stands still.
    if (cornTable)
        shuttle->pickPoint = MakeHelperPoint(world, "CornShuttlePick",
                                             cornTable->transform().position() + engine::Vector3{0.8f, 0, 1});
    else
        Missing("corn table");
    if (troughZone)
        shuttle->dropPoint = MakeHelperPoint(world, "CornShuttleDrop", troughZone->transform().position());
    else
        Missing("corn drop zone at the camels' trough");
}
