/*
 * Assembles three sales helpers and a hunter from the scene layout and wires each to the tables,
 * points and zones it works with, then calls the tree fruit and field builders. Sale counters,
 * picker zones and the steak table are looked up in the world, so they must exist before
 * BuildNewerHelpers runs. CounterTables turns one counter's goods into the list of tables its
 * helper serves, and MakeSalesHelper joins that list with a rest point and a drop point. A missing
 * counter, drop zone or steak table is logged and leaves the helper built but without that part.
 */
#include "helpers/NewerHelpersScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "farm/EggRemover.h"
#include "farm/StackHandler.h"
#include "farm/stackPicker.h"
#include "helpers/FieldHelpersScene.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/HunterHelper.h"
#include "helpers/ProductDeliveryHelper.h"
#include "helpers/ProductDeliveyHelperCheeseSupplier.h"
#include "helpers/TreeFruitHelpersScene.h"
#include "trade/CustomerHandler.h"

namespace {

std::shared_ptr<const engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

engine::Transform* Point(engine::World& world, const FarmLayout& layout, const std::string& name) {
    return MakeHelperPoint(world, name, layout.Get(name).position);
}

// The tables a picker zone hands out from that hold what the counter sells (its product tables,
// and any picker table of a product it orders), in the counter's product order (kinds it does
// not list last, as found). A table without a pick point gets one inside its picker zone.
std::vector<engine::Ref<StackHandler>> CounterTables(engine::World& world, const CustomerHandler& counter) {
    // Tables found through picker zones; a table with two pickers stands here twice, and add lets
    // it into the result once.
    std::vector<StackHandler*> served;
    for (stackPicker* picker : world.FindObjectsOfType<stackPicker>(true))
        if (StackHandler* table = picker->pickerStack.get()) served.push_back(table);
    const auto& products = counter.orderableTypes;
    std::vector<StackHandler*> tables;
    // Takes a table only if a picker hands out from it and it is not yet listed, so null entries
    // and sellable stacks without a picker are dropped.
    auto add = [&](StackHandler* t) {
        if (t && std::find(served.begin(), served.end(), t) != served.end() &&
            std::find(tables.begin(), tables.end(), t) == tables.end())
            tables.push_back(t);
    };
    // The counter's own stacks go in first, so after the stable sort they stay ahead of other
    // tables of the same kind.
    for (const auto& ref : counter.sellableStacks) add(ref.get());
    for (StackHandler* t : served)
        if (std::find(products.begin(), products.end(), t->storingType) != products.end()) add(t);
    // Position in the product order: with two products listed, the first ranks 0, the second 1 and
    // an unlisted kind 2, because find then returns the end.
    auto rank = [&](const StackHandler* t) {
        return std::find(products.begin(), products.end(), t->storingType) - products.begin();
    };
    std::stable_sort(tables.begin(), tables.end(),
                     [&](const StackHandler* a, const StackHandler* b) { return rank(a) < rank(b); });
    std::vector<engine::Ref<StackHandler>> out;
    for (StackHandler* table : tables) {
        // Stored on the table itself, so a later helper serving the same table uses the same
        // point. A ProductDeliveryHelper does not walk to a table that lacks one.
        if (!table->pickPoint)
            table->pickPoint = &Child(world, table->gameObject(), "HelperPickPoint", {0, 0, 1})->transform();
        out.emplace_back(table);
    }
    return out;
}

struct SalesHelper {
    const char* name;
    const char* counter;
    UpgradeID id;
};

// Returns a helper even when the counter is missing, since the caller writes to the result without
// a null test; with no tables and no drop point, its update sends it to rest. With cheeseSupplier
// true the object really is a ProductDeliveyHelperCheeseSupplier, which the caller's cast relies
// on.
ProductDeliveryHelper* MakeSalesHelper(engine::World& world, const FarmLayout& layout, const SalesHelper& s,
                                       bool cheeseSupplier) {
    const std::string rest = std::string(s.name) + "Rest";
    engine::GameObject* body = MakeHelperBody(world, s.name, layout.Get(rest).position);
    // The stack starts without a kind; HandlePick gives it the kind of the chosen table before
    // each trip.
    MakeHelperStack(world, *body, ItemType::none);
    body->AddComponent<engine::Animator>(Controller("Helper.json"));
    ProductDeliveryHelper* helper = cheeseSupplier ? body->AddComponent<ProductDeliveyHelperCheeseSupplier>()
                                                   : body->AddComponent<ProductDeliveryHelper>();
    helper->helperId = s.id;
    helper->restPoint = Point(world, layout, rest);
    engine::GameObject* counter = world.FindPath(s.counter);
    CustomerHandler* handler = counter ? counter->GetComponent<CustomerHandler>() : nullptr;
    if (!handler) {
        engine::Debug::LogErrorf("Helpers: no sale counter {} for {}", s.counter, s.name);
        return helper;
    }
    helper->pickStacks = CounterTables(world, *handler);
    if (engine::GameObject* zone = world.FindPath(std::string(s.counter) + "/RemoverZone"))
        helper->dropPoint =
            MakeHelperPoint(world, std::string(s.name) + "Drop", zone->transform().position());
    else
        engine::Debug::LogErrorf("Helpers: sale counter {} has no drop zone for {}", s.counter, s.name);
    return helper;
}

// Wires the agent, stack, animator, rest point and sword before looking for the steak table, so a
// missing table costs the hunter only its drop point.
void MakeHunter(engine::World& world, const FarmLayout& layout) {
    engine::GameObject* body =
        MakeHelperBody(world, "HuntingHelper", layout.Get("HuntingHelperRest").position);
    StackHandler* carried = MakeHelperStack(world, *body, ItemType::steak);
    auto* anim = body->AddComponent<engine::Animator>(Controller("Hunter.json"));
    auto* hunter = body->AddComponent<HunterHelper>();
    hunter->nvAgent = body->GetComponent<engine::NavMeshAgent>();
    hunter->stackHandler = carried;
    hunter->helperAnim = anim;
    hunter->restPoint = Point(world, layout, "HuntingHelperRest");
    hunter->animalAttachPoint = &Child(world, *body, "AnimalAttachPoint", {0, 0.3f, 1.2f})->transform();
    hunter->sword = Child(world, *body, "Sword", {0.4f, 1, 0.3f}, false);

    // The drop zone beside the steak table takes the hunter's whole load.
    engine::GameObject* tableObj = world.FindPath("SteakTable");
    StackHandler* table = tableObj ? tableObj->GetComponent<StackHandler>() : nullptr;
    if (!table) {
        engine::Debug::LogError(
            "Helpers: the hunting ground has no steak table; the hunter has no drop point");
        return;
    }
    engine::Transform* drop = Point(world, layout, "HuntingHelperDrop");
    engine::GameObject* zone = world.CreateGameObject("HuntingHelperDropZone");
    zone->transform().set_position(drop->position());
    auto* box = zone->AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = {2, 2, 2};
    // Raises the box by half its height, so it reaches from the drop point's level to 2 above it.
    box->center = {0, 1, 0};
    zone->AddComponent<EggRemover>()->dropStack = table;
    hunter->dropPoint = drop;
}

}  // namespace

void BuildNewerHelpers(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    auto* first = static_cast<ProductDeliveyHelperCheeseSupplier*>(
        MakeSalesHelper(world, layout, {"SalesHelper1", "SaleCounter1", UpgradeID::saleHelper}, true));
    // The supplier asks this counter's orders and the milk stack below when it chooses where milk
    // goes; if either is missing, the milk goes to the counter.
    first->CustomerHandler = hub.customerHandler1;
    if (engine::GameObject* sale = world.FindPath("SaleCounter1/SaleStacks/Sale_milkBottle"))
        first->milkSellStack = sale->GetComponent<StackHandler>();
    first->cheeseRawMatDropPoint = Point(world, layout, "CheeseMachineInput");
    MakeSalesHelper(world, layout, {"SalesHelper2", "SaleCounter2", UpgradeID::saleHelper2}, false);
    MakeSalesHelper(world, layout, {"SalesHelper3", "SaleCounter3", UpgradeID::seller3}, false);
    MakeHunter(world, layout);
    BuildTreeFruitHelpers(world, layout, hub);
    BuildFieldHelpers(world, layout, hub);
}
