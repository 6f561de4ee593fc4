#include "trade/CountersScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/UIParticle.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "trade/BoosterWithEvents.h"
#include "trade/CoinPicker.h"
#include "trade/Customer.h"
#include "trade/CustomerHandler.h"
#include "trade/CustomerQueue.h"
#include "trade/IncomeBooster.h"
#include "trade/ItemPusherToSales.h"
#include "trade/ItemRemoverAll.h"
#include "trade/OrderSeller.h"

namespace {

using Assets::Brimvale::Scripts::UI::CoinPicker;

constexpr int kCoinPlaceholders = 20;  // coins shown on a pile
constexpr int kSaleStackCapacity = 200;
constexpr int kWagonCapacity = 20;  // until the trains set it from their orders

struct CounterSetup {
    const char* point;  // layout point of the counter
    OrderTableNumber table;
    std::vector<ItemType> products;  // orderable, in bubble-icon order
    mapArea linkedArea;
    StackType pileKind;   // coin, coin2, or general with pileKey
    const char* pileKey;  // its own preference when pileKind is general
    const char* ordersKey;
    const char* handsKey;
    float customerSpacing;  // the third counter's queue is spaced by it as well
};

std::shared_ptr<engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    if (!active) go->SetActive(false);
    return go;
}

engine::BoxCollider* Trigger(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    box->center = {0, size.y / 2, 0};
    return box;
}

// A stack with its columns; fields are set before it wakes (a localSave stack restores then).
StackHandler* Stack(engine::World& world, engine::GameObject& parent, const std::string& name,
                    engine::Vector3 local, int columns, const std::function<void(StackHandler&)>& setUp) {
    engine::GameObject* go = Child(world, parent, name, local, false);
    auto* s = go->AddComponent<StackHandler>();
    for (int c = 0; c < columns; ++c) {
        engine::GameObject* column =
            Child(world, *go, "Column" + std::to_string(c), {0.3f * static_cast<float>(c), 0, 0});
        s->stackList.push_back({&column->transform(), {}});
    }
    setUp(*s);
    go->SetActive(true);
    return s;
}

std::string ItemName(ItemType type) {
    return std::string(JsonEnumNames(type).Name(type).value_or("item"));
}

// A customer of one row: its carry stack saves under the row's hands key.
void RegisterCustomerPrefab(engine::World& world, const std::string& prefab, const std::string& handsKey) {
    auto controller = Controller("Customer.json");
    world.RegisterPrefab(prefab, [prefab, handsKey, controller](engine::World& w) {
        engine::GameObject* go = w.CreateGameObject(prefab);
        go->tag = "Customer";
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->speed = 3.5f;
        auto* anim = go->AddComponent<engine::Animator>(controller);
        engine::GameObject* hands = Child(w, *go, "Hands", {0, 1.0f, 0.4f});
        auto* stack = go->AddComponent<StackHandler>();
        stack->stackList.push_back({&hands->transform(), {}});
        stack->localSavePath = handsKey;
        auto* c = go->AddComponent<Customer>();
        c->nvAgent = agent;
        c->animator = anim;
        c->stackHandler = stack;
        for (int i = 0; i < 3; ++i) c->skins.push_back(Child(w, *go, "Look" + std::to_string(i), {}, false));
        c->emojiBg = Child(w, *go, "EmojiBg", {0, 2.4f, 0}, false);
        c->happyEmoji = Child(w, *c->emojiBg, "Happy", {}, false);
        c->angryEmoji = Child(w, *c->emojiBg, "Angry", {}, false);
        return go;
    });
}

CustomerQueue* BuildQueue(engine::World& world, engine::GameObject& counter, CustomerHandler& handler,
                          const CounterSetup& setup, int row) {
    const float side = setup.table == OrderTableNumber::third ? 0.0f : (row == 0 ? -2.5f : 2.5f);
    const std::string name = "Queue" + std::to_string(row);
    engine::GameObject* go = Child(world, counter, name, {});
    auto* q = go->AddComponent<CustomerQueue>();
    q->queueStart = &Child(world, *go, "QueueStart", {side, 0, -2.5f})->transform();
    q->queueEnd = &Child(world, *go, "QueueEnd", {side, 0, -12})->transform();
    q->EntryPoint = &Child(world, *go, "EntryPoint", {side, 0, -16})->transform();
    q->ExitPoint = &Child(world, *go, "ExitPoint", {side + (row == 0 ? -6.0f : 6.0f), 0, -14})->transform();
    q->_customerHandler = &handler;
    q->customerSpacing = setup.customerSpacing;
    q->rowID = row;
    q->customerTemplate = std::string("Customer_") + setup.point + "_" + std::to_string(row);
    RegisterCustomerPrefab(world, q->customerTemplate, setup.handsKey + std::to_string(row));
    return q;
}

// The farm's output tables whose product this counter orders.
std::vector<engine::Ref<StackHandler>> SellableStacks(engine::World& world, const CounterSetup& setup) {
    std::vector<engine::Ref<StackHandler>> out;
    for (StackHandler* s : world.FindObjectsOfType<StackHandler>(true)) {
        if (s->isPlayer || s->stackType == StackType::general || s->stackType == StackType::coin ||
            s->stackType == StackType::coin2)
            continue;
        const bool egg = s->storingType == ItemType::egg && setup.table == OrderTableNumber::second;
        if (egg ||
            std::find(setup.products.begin(), setup.products.end(), s->storingType) != setup.products.end())
            out.push_back(s);
    }
    return out;
}

CustomerHandler* BuildCounter(engine::World& world, const FarmLayout& layout, GameManager& hub,
                              const CounterSetup& setup, BoosterWithEvents& chickenBooster,
                              BoosterWithEvents& ostrichBooster, IncomeBooster& incomeBooster,
                              const std::shared_ptr<OrdersList>& orders) {
    engine::GameObject* counter = world.CreateGameObject(setup.point);
    layout.Place(*counter, setup.point);
    const std::vector<engine::Ref<StackHandler>> sellable = SellableStacks(world, setup);
    counter->SetActive(false);  // the counter wakes with its parts in place
    auto* handler = counter->AddComponent<CustomerHandler>();
    handler->orderTablenumber = setup.table;
    handler->orderableTypes = setup.products;
    for (ItemType t : setup.products) handler->orderableSprites.push_back("icon_" + ItemName(t));
    handler->linkedArea = setup.linkedArea;
    handler->ordersList = orders;
    handler->incomeBooster = &incomeBooster;
    handler->chickenGoldenEggBooster = &chickenBooster;
    handler->ostrichGoldenEggBooster = &ostrichBooster;
    handler->_ordersSaveID = setup.ordersKey;
    handler->_customerSaveID = setup.handsKey;
    handler->sellableStacks = sellable;
    handler->station = Child(world, *counter, "Station", {0, 0, 0}, false);
    // The customers' ground: the queues behind the counter and the way to the sale stacks.
    auto* walkway = Child(world, *counter, "Walkway", {0, 0, -6})->AddComponent<engine::NavMeshSurface>();
    walkway->size = {static_cast<float>(setup.products.size()) + 16, 24};

    // Sale stacks along the counter, one per product; customers take from the back.
    engine::GameObject* sales = Child(world, *counter, "SaleStacks", {});
    auto* pusher = sales->AddComponent<ItemPusherToSales>();
    const float width = static_cast<float>(setup.products.size() - 1);
    for (size_t i = 0; i < setup.products.size(); ++i) {
        const ItemType product = setup.products[i];
        const float x = static_cast<float>(i) - width / 2;
        StackHandler* s =
            Stack(world, *sales, "Sale_" + ItemName(product), {x, 0.8f, 0}, 2, [&](StackHandler& st) {
                st.storingType = product;
                st.maxPickAmount = kSaleStackCapacity;
                st.localSave = true;
                st.localSavePath = std::string(setup.ordersKey) + "_sale_" + ItemName(product);
            });
        engine::GameObject* pick = Child(world, *sales, "PickPoint_" + ItemName(product), {x, 0, -1.2f});
        s->pickPoint = &pick->transform();
        pusher->saleStacks.push_back(s);
    }
    if (!pusher->saleStacks.empty()) pusher->selectedStack = pusher->saleStacks.front();
    handler->itemPusherToSales = pusher;

    // The player's side: the drop zone in front, the coin pile beside it.
    engine::GameObject* drop = Child(world, *counter, "RemoverZone", {0, 0, 2.5f});
    Trigger(*drop, {std::max(4.0f, width + 2), 2, 2});
    auto* remover = drop->AddComponent<ItemRemoverAll>();
    remover->itemPusherToSales = pusher;
    remover->removeTypes = setup.products;
    engine::Ref<CustomerHandler> handlerRef = handler;
    remover->onItemPushed.Add(handler, [handlerRef] {
        if (CustomerHandler* h = handlerRef.get()) h->CheckOrderCompletion();
    });

    engine::GameObject* pileRoot = Child(world, *counter, "CoinPile", {width / 2 + 3.0f, 0, 2.5f});
    Trigger(*pileRoot, {2, 2, 2});
    StackHandler* pile = Stack(world, *pileRoot, "Coins", {}, 1, [&](StackHandler& st) {
        st.stackType = setup.pileKind;
        st.storingType = ItemType::coin;
        st.maxPickAmount = 1'000'000;
        if (setup.pileKind == StackType::general) {
            st.localSave = true;
            st.localSavePath = setup.pileKey;
        }
        for (int p = 0; p < kCoinPlaceholders; ++p) {
            engine::GameObject* coin =
                Child(world, st.gameObject(), "Coin" + std::to_string(p),
                      {0.25f * static_cast<float>(p % 4), 0.1f * static_cast<float>(p / 4), 0}, false);
            st.FakeItems.push_back(coin);
        }
    });
    if (!pile->localSave) hub.stackstoSave.push_back(pile);
    auto* picker = pileRoot->AddComponent<CoinPicker>();
    picker->pickerStack = pile;
    picker->sound = pileRoot->AddComponent<engine::AudioSource>();
    picker->sound->clip = "coinCollect";
    picker->particlesImages = Child(world, *pileRoot, "CoinBurst", {0, 1, 0})->AddComponent<UIParticle>();
    handler->coinStack = pile;

    // The order bubbles, one per row.
    const int rows = setup.table == OrderTableNumber::third ? 1 : 2;
    auto bubbleController = Controller("OrderBubble.json");
    for (int row = 0; row < rows; ++row) {
        const float side = setup.table == OrderTableNumber::third ? 0.0f : (row == 0 ? -2.5f : 2.5f);
        engine::GameObject* bubble =
            Child(world, *counter, "OrderBubble" + std::to_string(row), {side, 3.2f, -2.5f}, false);
        handler->popupAnim.push_back(bubble->AddComponent<engine::Animator>(bubbleController));
        handler->orderText.push_back(Child(world, *bubble, "Amount", {})->AddComponent<engine::Text>());
        handler->orderImage.push_back(
            Child(world, *bubble, "Icon", {})->AddComponent<engine::SpriteRenderer>());
        handler->customerQueue.push_back(BuildQueue(world, *counter, *handler, setup, row));
    }
    counter->SetActive(true);
    return handler;
}

void BuildTrainLoadingZone(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::GameObject* zone = world.CreateGameObject("TrainLoadingZone");
    layout.Place(*zone, "TrainLoadingZone");
    Trigger(*zone, {4, 2, 4});
    engine::GameObject* wagons = Child(world, *zone, "Wagons", {-4, 0, 0});
    auto* seller = zone->AddComponent<OrderSeller>();
    const StackType kinds[] = {StackType::train,          StackType::trainGoat,
                               StackType::trainCow,       StackType::trainChickenEgg,
                               StackType::trainSheepWool, StackType::trainOstrichEgg};
    float z = -5;
    for (StackType kind : kinds) {
        StackHandler* wagon = Stack(world, *wagons, "Wagon" + std::to_string(static_cast<int>(kind)),
                                    {0, 1, z}, 2, [&](StackHandler& st) {
                                        st.stackType = kind;
                                        st.maxPickAmount = kWagonCapacity;
                                    });
        z += 2;
        seller->stackHandlerRefs.push_back(wagon);
        hub.stackstoSave.push_back(wagon);
    }
}

}  // namespace

void BuildCountersScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    engine::GameObject* boosters = world.CreateGameObject("CounterBoosters");
    auto* chicken = Child(world, *boosters, "ChickenGoldenEggBooster", {})->AddComponent<BoosterWithEvents>();
    chicken->boosterName = "ChickenGoldenEggBooster";
    auto* ostrich = Child(world, *boosters, "OstrichGoldenEggBooster", {})->AddComponent<BoosterWithEvents>();
    ostrich->boosterName = "OstrichGoldenEggBooster";
    auto* income = Child(world, *boosters, "IncomeBooster", {})->AddComponent<IncomeBooster>();
    income->boosterName = "IncomeBooster";

    // One orders asset, shared by the three counters.
    auto orders = std::make_shared<OrdersList>();
    const CounterSetup counters[] = {
        {"SaleCounter1",
         OrderTableNumber::first,
         {ItemType::milkBottle, ItemType::milkGoat, ItemType::milkCow, ItemType::date, ItemType::cheese,
          ItemType::olivesOil},
         mapArea::sellingArea1,
         StackType::coin,
         "",
         "customerOrder",
         "customerhands",
         1.5f},
        {"SaleCounter2",
         OrderTableNumber::second,
         {ItemType::chickenEgg, ItemType::cabage, ItemType::wool, ItemType::ostrichegg, ItemType::waterMelon,
          ItemType::steak},
         mapArea::chickenArea1,
         StackType::coin2,
         "",
         "customerOrder2",
         "customerhands2_",
         1.5f},
        {"SaleCounter3",
         OrderTableNumber::third,
         {ItemType::tomato, ItemType::wheat, ItemType::tomatoKethup, ItemType::wheatFloor},
         mapArea::tomatoArea1,
         StackType::general,
         "coinPile3",
         "customerOrder3",
         "customerhands3_",
         0.5f},
    };
    CustomerHandler* first =
        BuildCounter(world, layout, hub, counters[0], *chicken, *ostrich, *income, orders);
    CustomerHandler* second =
        BuildCounter(world, layout, hub, counters[1], *chicken, *ostrich, *income, orders);
    BuildCounter(world, layout, hub, counters[2], *chicken, *ostrich, *income, orders);
    hub.customerHandler1 = first;
    hub.customerHandler2 = second;
    BuildTrainLoadingZone(world, layout, hub);
}
