/*
 * Builds the selling side of the farm in code: three boosters, three sale counters and the train
 * station, all wired to one orders list and to the game manager. A table of CounterSetup rows
 * drives BuildCounter, which makes the sale stacks, drop zone, coin pile, bubbles and queues of
 * one counter. Counters and station are assembled while inactive and activated last, so their
 * components wake with their fields filled. The farm's output tables are found by searching the
 * world, so they must exist before this runs. Save keys tie the rebuilt objects to stored progress
 * and have to stay distinct and unchanged.
 */
#include "trade/CountersScene.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/AdsManager.h"
#include "core/FarmLayout.h"
#include "core/LogOnce.h"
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
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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
#include "trade/TrainManager.h"

namespace {

using Assets::Brimvale::Scripts::UI::CoinPicker;

constexpr int kCoinPlaceholders = 20;  // coins shown on a pile
constexpr int kSaleStackCapacity = 200;
// Preference keys of the two train piles. Coins already saved are found again only under the same
// key, so renaming one loses them.
constexpr const char* kTrainPile1 = "trainCoinPile1";
constexpr const char* kTrainPile2 = "trainCoinPile2";

// What differs between the counters, one value per counter in BuildCountersScene. ordersKey and
// handsKey also serve as prefixes: product names are appended to the first for the sale stacks,
// row numbers to the second for the customers' hands.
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

// Reads the file on each call, so callers load once and pass the shared pointer to several
// animators, as the two trains and the bubbles of one counter do.
std::shared_ptr<engine::AnimatorController> Controller(const char* file) {
    return engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / file).string());
}

engine::GameObject* Child(engine::World& world, engine::GameObject& parent, const std::string& name,
                          engine::Vector3 local, bool active = true) {
    engine::GameObject* go = world.CreateGameObject(name, &parent.transform());
    go->transform().set_localPosition(local);
    // Switched off before the object is returned, so components the caller adds next join an
    // inactive object and can still be configured.
    if (!active) go->SetActive(false);
    return go;
}

engine::BoxCollider* Trigger(engine::GameObject& go, engine::Vector3 size) {
    auto* box = go.AddComponent<engine::BoxCollider>();
    box->isTrigger = true;
    box->size = size;
    // Lifted by half the height so that the box stands on the object's origin: a height of 2
    // reaches from 0 to 2 instead of from -1 to 1.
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
        // Columns stand 0.3 apart along x, so a stack of two has them at 0 and 0.3. Each starts
        // with an empty item list.
        s->stackList.push_back({&column->transform(), {}});
    }
    // The callback sees a stack that already has its columns but is still inactive. It may add
    // children too, as CoinPile does with its placeholder coins.
    setUp(*s);
    // Under a counter that is still inactive this sets only the stack's own flag; it becomes
    // active in the world together with the counter.
    go->SetActive(true);
    return s;
}

std::string ItemName(ItemType type) {
    // The name ends up in sale-stack save keys as well as in object and icon names, so changing an
    // enum's name also moves that product's stored stock to another key. A type without a name
    // becomes "item".
    return std::string(JsonEnumNames(type).Name(type).value_or("item"));
}

// A customer of one row: its carry stack saves under the row's hands key.
void RegisterCustomerPrefab(engine::World& world, const std::string& prefab, const std::string& handsKey) {
    // Loaded once at registration and captured by the factory, so the customers of a row share one
    // controller instead of reading the file at each spawn.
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
        // Three looks, all hidden at first; Customer::ReactivateRandom shows one of them when the
        // customer is initiated or enters.
        for (int i = 0; i < 3; ++i) c->skins.push_back(Child(w, *go, "Look" + std::to_string(i), {}, false));
        c->emojiBg = Child(w, *go, "EmojiBg", {0, 2.4f, 0}, false);
        c->happyEmoji = Child(w, *c->emojiBg, "Happy", {}, false);
        c->angryEmoji = Child(w, *c->emojiBg, "Angry", {}, false);
        return go;
    });
}

CustomerQueue* BuildQueue(engine::World& world, engine::GameObject& counter, CustomerHandler& handler,
                          const CounterSetup& setup, int row) {
    // The third counter has a single queue in the middle; the others have row 0 at x -2.5 and row
    // 1 at x 2.5.
    const float side = setup.table == OrderTableNumber::third ? 0.0f : (row == 0 ? -2.5f : 2.5f);
    const std::string name = "Queue" + std::to_string(row);
    engine::GameObject* go = Child(world, counter, name, {});
    auto* q = go->AddComponent<CustomerQueue>();
    q->queueStart = &Child(world, *go, "QueueStart", {side, 0, -2.5f})->transform();
    q->queueEnd = &Child(world, *go, "QueueEnd", {side, 0, -12})->transform();
    q->EntryPoint = &Child(world, *go, "EntryPoint", {side, 0, -16})->transform();
    // Exits lie outward from the queue, so leaving customers don't walk back through the line: row
    // 0 goes from -2.5 to -8.5 and row 1 from 2.5 to 8.5. The third counter's only row leaves from
    // 0 to -6.
    q->ExitPoint = &Child(world, *go, "ExitPoint", {side + (row == 0 ? -6.0f : 6.0f), 0, -14})->transform();
    q->_customerHandler = &handler;
    q->customerSpacing = setup.customerSpacing;
    q->rowID = row;
    // Counter point and row make the prefab name unique. Row 1 of the second counter spawns
    // Customer_SaleCounter2_1, whose hands save under customerhands2_1. The queue and the
    // registration must use the same name.
    q->customerTemplate = std::string("Customer_") + setup.point + "_" + std::to_string(row);
    RegisterCustomerPrefab(world, q->customerTemplate, setup.handsKey + std::to_string(row));
    return q;
}

// The farm's output tables whose product this counter orders.
std::vector<engine::Ref<StackHandler>> SellableStacks(engine::World& world, const CounterSetup& setup) {
    std::vector<engine::Ref<StackHandler>> out;
    for (StackHandler* s : world.FindObjectsOfType<StackHandler>(true)) {
        // The player's own stack, general stacks and coin piles are not farm output, whatever they
        // store.
        if (s->isPlayer || s->stackType == StackType::general || s->stackType == StackType::coin ||
            s->stackType == StackType::coin2)
            continue;
        // ItemType::egg is a different value from the chickenEgg in the second counter's product
        // list, so the list search alone would miss stacks that store it.
        const bool egg = s->storingType == ItemType::egg && setup.table == OrderTableNumber::second;
        if (egg ||
            std::find(setup.products.begin(), setup.products.end(), s->storingType) != setup.products.end())
            out.push_back(s);
    }
    return out;
}

// A coin pile the player banks by walking onto it: a placeholder stack of a coin kind (its own
// save slot) or, for a general pile, its own preference key.
StackHandler* CoinPile(engine::World& world, engine::GameObject& parent, const std::string& name,
                       engine::Vector3 local, StackType kind, const char* key) {
    engine::GameObject* pileRoot = Child(world, parent, name, local);
    // The trigger goes on the same object as the CoinPicker added below, because the picker reacts
    // to OnTriggerEnter; the stack itself is a child.
    Trigger(*pileRoot, {2, 2, 2});
    StackHandler* pile = Stack(world, *pileRoot, "Coins", {}, 1, [&](StackHandler& st) {
        st.stackType = kind;
        st.storingType = ItemType::coin;
        st.maxPickAmount = 1'000'000;
        // Only a general pile saves itself under a key. For the coin kinds the key is ignored and
        // the caller has to see to saving, as BuildCounter does through stackstoSave.
        if (kind == StackType::general) {
            st.localSave = true;
            st.localSavePath = key;
        }
        // Placeholders lie four to a layer, using the remainder for the place and integer division
        // for the layer. Coin 5 gets x 0.25 and height 0.1, and the 20 coins fill five layers.
        // They start hidden and are separate from the count, which may be far larger.
        for (int p = 0; p < kCoinPlaceholders; ++p) {
            engine::GameObject* coin =
                Child(world, st.gameObject(), "Coin" + std::to_string(p),
                      {0.25f * static_cast<float>(p % 4), 0.1f * static_cast<float>(p / 4), 0}, false);
            st.FakeItems.push_back(coin);
        }
    });
    auto* picker = pileRoot->AddComponent<CoinPicker>();
    picker->pickerStack = pile;
    picker->sound = pileRoot->AddComponent<engine::AudioSource>();
    picker->sound->clip = "coinCollect";
    picker->particlesImages = Child(world, *pileRoot, "CoinBurst", {0, 1, 0})->AddComponent<UIParticle>();
    return pile;
}

CustomerHandler* BuildCounter(engine::World& world, const FarmLayout& layout, GameManager& hub,
                              const CounterSetup& setup, BoosterWithEvents& chickenBooster,
                              BoosterWithEvents& ostrichBooster, IncomeBooster& incomeBooster,
                              const std::shared_ptr<OrdersList>& orders) {
    engine::GameObject* counter = world.CreateGameObject(setup.point);
    layout.Place(*counter, setup.point);
    // Collected before this counter creates its own sale stacks, which store the same product
    // types; the search can therefore return only stacks that were built earlier.
    const std::vector<engine::Ref<StackHandler>> sellable = SellableStacks(world, setup);
    counter->SetActive(false);  // the counter wakes with its parts in place
    auto* handler = counter->AddComponent<CustomerHandler>();
    handler->orderTablenumber = setup.table;
    handler->orderableTypes = setup.products;
    // Kept parallel to orderableTypes: the icon at an index belongs to the product at that index,
    // so both must come from the same list in the same order.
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
    // Six products give a width of 22, four give 20. The ground has to reach the entry points at z
    // -16 and exits as far out as x 8.5 on either side, or customers could not walk there.
    walkway->size = {static_cast<float>(setup.products.size()) + 16, 24};

    // Sale stacks along the counter, one per product; customers take from the back.
    engine::GameObject* sales = Child(world, *counter, "SaleStacks", {});
    auto* pusher = sales->AddComponent<ItemPusherToSales>();
    // Stacks stand one unit apart, so n products span n - 1. Six give a width of 5 and run from x
    // -2.5 to 2.5, centred on the counter.
    const float width = static_cast<float>(setup.products.size() - 1);
    for (size_t i = 0; i < setup.products.size(); ++i) {
        const ItemType product = setup.products[i];
        const float x = static_cast<float>(i) - width / 2;
        StackHandler* s =
            Stack(world, *sales, "Sale_" + ItemName(product), {x, 0.8f, 0}, 2, [&](StackHandler& st) {
                // Each sale stack saves itself under the counter's orders key plus the product
                // name, so it is not added to the hub's stackstoSave. The key must be set here,
                // before the stack wakes.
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
    // The zone reaches one unit past the outer stacks: six products give 7, four give 5. With
    // three or fewer the minimum of 4 applies.
    Trigger(*drop, {std::max(4.0f, width + 2), 2, 2});
    auto* remover = drop->AddComponent<ItemRemoverAll>();
    remover->itemPusherToSales = pusher;
    remover->removeTypes = setup.products;
    // The callback keeps a Ref and resolves it at each push, so a push that arrives when the
    // handler no longer exists does nothing.
    engine::Ref<CustomerHandler> handlerRef = handler;
    remover->onItemPushed.Add(handler, [handlerRef] {
        if (CustomerHandler* h = handlerRef.get()) h->CheckOrderCompletion();
    });

    // The pile's place follows the counter's width and leaves a gap beside the drop zone. With six
    // products the zone ends at x 3.5, the pile is centred at 5.5 and its trigger begins at 4.5.
    StackHandler* pile = CoinPile(world, *counter, "CoinPile", {width / 2 + 3.0f, 0, 2.5f}, setup.pileKind,
                                  setup.pileKey);
    // The first two counters use coin kinds and need the hub to save them. The third has a general
    // pile that saves itself under coinPile3 and is left out.
    if (!pile->localSave) hub.stackstoSave.push_back(pile);
    handler->coinStack = pile;

    // The order bubbles, one per row.
    const int rows = setup.table == OrderTableNumber::third ? 1 : 2;
    auto bubbleController = Controller("OrderBubble.json");
    // Each pass adds one entry to popupAnim, orderText, orderImage and customerQueue, so the index
    // in these lists equals the queue's rowID. An entry skipped in one of them would shift the
    // later rows.
    for (int row = 0; row < rows; ++row) {
        // The same offsets as in BuildQueue, which put each bubble above the start of its own
        // queue; change both together.
        const float side = setup.table == OrderTableNumber::third ? 0.0f : (row == 0 ? -2.5f : 2.5f);
        engine::GameObject* bubble =
            Child(world, *counter, "OrderBubble" + std::to_string(row), {side, 3.2f, -2.5f}, false);
        handler->popupAnim.push_back(bubble->AddComponent<engine::Animator>(bubbleController));
        handler->orderText.push_back(Child(world, *bubble, "Amount", {})->AddComponent<engine::Text>());
        handler->orderImage.push_back(
            Child(world, *bubble, "Icon", {})->AddComponent<engine::SpriteRenderer>());
        handler->customerQueue.push_back(BuildQueue(world, *counter, *handler, setup, row));
    }
    // Comes last, since the handler and the stacks under the counter wake here and expect their
    // references, keys and queues to be set.
    counter->SetActive(true);
    return handler;
}

// One wagon of a train: its stack (saving its loaded count in the kind's slot), the tick shown
// once its order is loaded, the "3/14" count text and the decoration shown once the product
// joins the train.
struct WagonParts {
    StackHandler* stack;
    engine::GameObject* tick;
    engine::Text* text;
    engine::GameObject* decoration;
};
WagonParts Wagon(engine::World& world, engine::GameObject& wagons, StackType kind, float z) {
    StackHandler* stack = Stack(world, wagons, "Wagon" + std::to_string(static_cast<int>(kind)), {0, 1, z}, 2,
                                [&](StackHandler& st) {
                                    st.stackType = kind;
                                    st.maxPickAmount = 0;  // until its train has an order
                                });
    engine::GameObject& go = stack->gameObject();
    WagonParts parts{stack, Child(world, go, "Tick", {0, 1.5f, 0}, false), nullptr,
                     Child(world, go, "Decoration", {0, 0.5f, 0}, false)};
    // The count text takes the same spot as the tick, but starts visible while the tick starts
    // hidden.
    parts.text = Child(world, go, "Count", {0, 1.5f, 0})->AddComponent<engine::Text>();
    return parts;
}

// The station: the train loading zone with the six wagons, both trains, their coin piles and
// the bottle-bonus claim.
void BuildTrainStation(engine::World& world, const FarmLayout& layout, GameManager& hub,
                       BoosterWithEvents& chickenBooster, BoosterWithEvents& ostrichBooster,
                       const std::shared_ptr<OrdersList>& orders) {
    engine::GameObject* station = world.CreateGameObject("TrainStation");
    layout.Place(*station, "TrainStation");
    station->SetActive(false);  // the trains arrive with their parts in place
    auto* trains = station->AddComponent<TrainManager>();
    trains->trainOrders = orders;
    trains->chickenGoldenEggBooster = &chickenBooster;
    trains->ostrichGoldenEggBooster = &ostrichBooster;
    auto controller = Controller("Train.json");
    trains->trainOne = Child(world, *station, "Train1", {-6, 0, -4})->AddComponent<engine::Animator>(controller);
    engine::GameObject* second = Child(world, *station, "Train2", {-6, 0, 4});
    trains->trainTwo = second->AddComponent<engine::Animator>(controller);
    trains->trainObj2 = second;

    // The zone is not a child of the inactive station, so its wagons wake as they are built. The
    // manager receives them while it is still inactive itself.
    engine::GameObject* zone = world.CreateGameObject("TrainLoadingZone");
    layout.Place(*zone, "TrainLoadingZone");
    hub.trainsTransform = &zone->transform();  // where the guidance sends the player with orders
    Trigger(*zone, {4, 2, 4});
    engine::GameObject* wagons = Child(world, *zone, "Wagons", {-4, 0, 0});
    auto* seller = zone->AddComponent<OrderSeller>();
    seller->trainManager = trains;
    // The order fixes both the wagons' places, z -5 to 5 in steps of 2, and their order in the
    // seller's stackHandlerRefs.
    const StackType kinds[] = {StackType::train,          StackType::trainGoat,
                               StackType::trainChickenEgg, StackType::trainSheepWool,
                               StackType::trainCow,       StackType::trainOstrichEgg};
    float z = -5;
    for (StackType kind : kinds) {
        const WagonParts w = Wagon(world, *wagons, kind, z);
        z += 2;
        seller->stackHandlerRefs.push_back(w.stack);
        // Wagons save through the hub in the slot of their stack kind, unlike the train coin piles
        // below, which save under their own keys.
        hub.stackstoSave.push_back(w.stack);
        // Each case hands the wagon's stack, tick and text to the manager's fields for that
        // product. Decorations other than camel milk's stay hidden and go into one of the
        // manager's lists.
        switch (kind) {
            case StackType::train:
                trains->trainStackMilk = w.stack;
                trains->camelMilkTick = w.tick;
                trains->orderMilkText = w.text;
                w.decoration->SetActive(true);  // camel milk is always ordered
                break;
            case StackType::trainGoat:
                trains->trainStackMilkGoat = w.stack;
                trains->goatMilkTick = w.tick;
                trains->orderMilkGoatText = w.text;
                trains->goatCamelcountainers.push_back(w.decoration);
                break;
            case StackType::trainChickenEgg:
                trains->trainStackChickenEgg = w.stack;
                trains->chickenEggTick = w.tick;
                trains->orderChickenEggText = w.text;
                trains->cowCamelcountainers.push_back(w.decoration);
                break;
            case StackType::trainSheepWool:
                trains->trainStackSheepWool = w.stack;
                trains->sheepWoolTick = w.tick;
                trains->orderSheepWoolText = w.text;
                trains->sheepWoolContainer.push_back(w.decoration);
                break;
            case StackType::trainCow:
                trains->trainStackCow = w.stack;
                trains->cowMilkTick = w.tick;
                trains->orderMilkCowText = w.text;
                trains->sheepContainers.push_back(w.decoration);
                break;
            // Reached only by trainOstrichEgg, the last of the six kinds. A kind added to the
            // array without a case of its own would land here and overwrite the ostrich fields.
            default:
                trains->trainStackOstrichEgg = w.stack;
                trains->ostrichEggTick = w.tick;
                trains->orderOstrichEggText = w.text;
                trains->ostrichContainers.push_back(w.decoration);
                break;
        }
    }
    // Each train's pile saves under a key of its own: the coin slots belong to the counters.
    trains->coinStack = CoinPile(world, *station, "TrainCoinPile1", {0, 0, -6}, StackType::general, kTrainPile1);
    trains->coinstack2 = CoinPile(world, *station, "TrainCoinPile2", {0, 0, 6}, StackType::general, kTrainPile2);

    // The bottle bonus: claimed after a rewarded advertisement.
    engine::GameObject* canvas = world.FindPath("Canvas");
    // Without a Canvas in the world the button is still created, but with no parent.
    engine::GameObject* claim =
        world.CreateGameObject("BottleBonusButton", canvas ? &canvas->transform() : nullptr);
    claim->AddComponent<engine::RectTransform>();
    claim->AddComponent<engine::Image>()->spriteId = "button";
    engine::Ref<TrainManager> self(trains);
    claim->AddComponent<engine::Button>()->onClick.AddListener([self] {
        // Looked up at each click rather than when the button is built, so the advertisement
        // manager may appear later. While it is absent a click is logged and gives no bonus.
        AdsManager* ads = AdsManager::instance.get();
        if (!ads) {
            LogMissingOnce("AdsManager.instance");
            return;
        }
        // The bonus starts only from the advertisement's callback. The manager is resolved again
        // there, because it may be gone by the time the callback runs.
        ads->ShowRewarded([self] {
            if (TrainManager* t = self.get()) t->StartIEnumForReward();
        });
    });
    hub.trainManager = trains;
    // Wakes the TrainManager, so it has to follow the wagons, coin piles and orders assigned
    // above.
    station->SetActive(true);
}

}  // namespace

void BuildCountersScene(engine::World& world, const FarmLayout& layout, GameManager& hub) {
    // The boosters are made first because each counter takes references to all three, and the
    // station to the two golden egg ones.
    engine::GameObject* boosters = world.CreateGameObject("CounterBoosters");
    auto* chicken = Child(world, *boosters, "ChickenGoldenEggBooster", {})->AddComponent<BoosterWithEvents>();
    chicken->boosterName = "ChickenGoldenEggBooster";
    auto* ostrich = Child(world, *boosters, "OstrichGoldenEggBooster", {})->AddComponent<BoosterWithEvents>();
    ostrich->boosterName = "OstrichGoldenEggBooster";
    auto* income = Child(world, *boosters, "IncomeBooster", {})->AddComponent<IncomeBooster>();
    income->boosterName = "IncomeBooster";

    // One orders asset, shared by the three counters.
    auto orders = std::make_shared<OrdersList>();
    // No product appears in two counters, so an output table is offered to one counter only. The
    // orders keys, hands keys and pile slots differ as well; a repeated one would make two
    // counters overwrite each other's saved state.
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
    // Only the first two handlers are stored on the hub here; the third works through the
    // references BuildCounter gave it.
    hub.customerHandler1 = first;
    hub.customerHandler2 = second;
    // Runs after the counters and gets the same orders list, so trains and counters work on shared
    // data.
    BuildTrainStation(world, layout, hub, *chicken, *ostrich, orders);
}
