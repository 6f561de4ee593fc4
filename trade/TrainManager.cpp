/*
 * Runs two trains, each through the same cycle: an order is drawn, goods fill the wagons, the load
 * is paid for, the train leaves, returns and gets a new order. The saved orders link the steps:
 * Pay sets them to zero, Update takes three zeros as the sign to depart, and wait or wait2 brings
 * the train back and draws again. CheckOrderCompletion starts a payout once the wagons are full.
 * SetTextsOnPlay has to restore the saved orders before the cycle can be trusted. A table of
 * member pointers lets the same loops serve all products.
 */
#include "trade/TrainManager.h"

#include <algorithm>
#include <string>

#include "backend/CommercialAd.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/ItemType.h"
#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/OrdersList.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/ClaimDailyRewardWindow.h"
#include "goals/TaskSystemManager.h"
#include "trade/BoosterWithEvents.h"

using Assets::Brimvale::Scripts::UI::ClaimDailyRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

constexpr int kOrderCap = 60;  // camel milk and eggs: a wagon holds no more
constexpr int kSeasonPassPoints = 100;
constexpr float kPayRaise = 1.2f;
constexpr int kFlyingCoins = 10;
constexpr int kCoinBatch = 10;
constexpr const char* kDispatcher = "Royal Dispatcher";
constexpr const char* kTradeTycoon = "Trade Tycoon";

// Logs the missing manager once and returns null, so each caller tests the result before playing a
// sound.
SoundManager* Sound() {
    if (SoundManager* s = SoundManager::SM.get()) return s;
    LogMissingOnce("SoundManager.SM");
    return nullptr;
}

// The trains draw from a stream of their own, so that adding them left the rest of the farm's
// draws (customers, hunted animals) in the order they had.
engine::RandomStream& OrderDraws() {
    // One stream serves both trains, so an extra draw for one shifts the numbers the other gets
    // next.
    static engine::RandomStream stream(0x7121);
    return stream;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (engine::GameObject* g = obj.get()) g->SetActive(on);
}

}  // namespace

using M = GameSavedDataManager;

// One row per product, made of pointers to members of the manager and of the save. A row holds no
// amounts itself; it says where a product's order, wagon, texts and saved values are kept.
struct TrainManager::Product {
    ItemType type;
    int train;  // 1 or 2
    engine::Ref<StackHandler> TrainManager::*wagon;
    int TrainManager::*order;
    engine::Ref<engine::GameObject> TrainManager::*tick;
    engine::Ref<engine::Text> TrainManager::*text;
    int (M::*savedOrder)() const;
    void (M::*setSavedOrder)(int);
    // The saved count of loaded goods, used for the progress text when the product has no wagon
    // object.
    int (M::*savedLoaded)() const;
    OrdersList::OrderData (OrdersList::*range)() const;
    bool capped;
};

// Train 1's three, then train 2's; the table's order is the restore's order.
const std::vector<TrainManager::Product>& TrainManager::Products() const {
    // Static and shared, which works because member pointers are not tied to one manager. Orders
    // are also drawn in this sequence, so moving a row changes which random number each product
    // receives.
    static const std::vector<Product> products = {
        {ItemType::milkBottle, 1, &TrainManager::trainStackMilk, &TrainManager::currentOrder,
         &TrainManager::camelMilkTick, &TrainManager::orderMilkText, &M::trainOrder, &M::set_trainOrder,
         &M::TrainTable, &OrdersList::GetCamelData, true},
        {ItemType::milkGoat, 1, &TrainManager::trainStackMilkGoat, &TrainManager::currentOrderGoat,
         &TrainManager::goatMilkTick, &TrainManager::orderMilkGoatText, &M::trainOrderGoat,
         &M::set_trainOrderGoat, &M::trainTableGoat, &OrdersList::GetGoatData, false},
        {ItemType::egg, 1, &TrainManager::trainStackChickenEgg, &TrainManager::currentOrderChickenEgg,
         &TrainManager::chickenEggTick, &TrainManager::orderChickenEggText, &M::trainOrderChickenEgg,
         &M::set_trainOrderChickenEgg, &M::trainTableChickenEgg, &OrdersList::GetChickenData, true},
        {ItemType::wool, 2, &TrainManager::trainStackSheepWool, &TrainManager::currentOrderSheepWool,
         &TrainManager::sheepWoolTick, &TrainManager::orderSheepWoolText, &M::trainOrderSheepWool,
         &M::set_trainOrderSheepWool, &M::trainTableSheepWool, &OrdersList::GetSheepData, false},
        {ItemType::milkCow, 2, &TrainManager::trainStackCow, &TrainManager::currentOrderCow,
         &TrainManager::cowMilkTick, &TrainManager::orderMilkCowText, &M::trainOrderCow, &M::set_trainOrderCow,
         &M::trainTableCow, &OrdersList::GetCowData, false},
        {ItemType::ostrichegg, 2, &TrainManager::trainStackOstrichEgg, &TrainManager::currentOrderOstrichEgg,
         &TrainManager::ostrichEggTick, &TrainManager::orderOstrichEggText, &M::trainOrderOstrichEgg,
         &M::set_trainOrderOstrichEgg, &M::trainTableOstrichEgg, &OrdersList::GetOstrichData, false},
    };
    return products;
}

// Which product of a train joins only when its flag is set; the first of each train always.
namespace {
// Camel milk and wool fall to the default and are part of each drawn order. A product that is
// turned down keeps the order 0 it was given just before, which is why later loops test for an
// order above zero.
bool TrainManagerWants(const TrainManager& t, ItemType type) {
    switch (type) {
        case ItemType::milkGoat:
            return t.shouldOrderGoatmilk;
        case ItemType::egg:
            return t.shouldOrderChickenEgg;
        case ItemType::milkCow:
            return t.shouldOrderCowMilk;
        case ItemType::ostrichegg:
            return t.shouldOrderOstrichEgg;
        default:
            return true;
    }
}
}  // namespace

// ---------------------------------------------------------------- arrival and departure

void TrainManager::SetArrived(engine::Animator* anim, bool arrived) {
    // The two animator flags are kept opposite, so the train is either arriving and waiting or
    // leaving.
    if (!anim) return;
    anim->SetBool("StartToWait", arrived);
    anim->SetBool("WaitToEnd", !arrived);
}

// Puts both trains in the station without drawing orders. Update does nothing until play begins,
// which leaves SetTextsOnPlay time to restore or draw them.
void TrainManager::Start() {
    SetArrived(trainOne.get(), true);
    TrainOneStartToWait = true;
    if (SoundManager* s = Sound()) s->trainArival();
    SetArrived(trainTwo.get(), true);
    TrainTwoStartToWait = true;
    if (SoundManager* s = Sound()) s->trainArival();
}

void TrainManager::Update() {
    // Before play begins the save's orders are not restored yet: a train would leave and redraw
    // an order over the goods loaded onto the one the restore draws.
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->inGame) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    // Three zeros mean that the order has been paid for. The waiting flag is part of the test so
    // that a train already on its way is not marked again.
    if (save->trainOrder() == 0 && save->trainOrderChickenEgg() == 0 && save->trainOrderGoat() == 0 &&
        TrainOneStartToWait)
        isOrderCompleted = true;
    if (TrainOneStartToWait && isOrderCompleted) {
        // Lowered before the routine starts; otherwise the next Update would send the same train
        // off a second time.
        TrainOneStartToWait = false;
        SetArrived(trainOne.get(), false);
        StartRoutine(wait());
    }
    if (save->trainOrderCow() == 0 && save->trainOrderSheepWool() == 0 && save->trainOrderOstrichEgg() == 0 &&
        TrainTwoStartToWait)
        isOrderCompleted2 = true;
    if (TrainTwoStartToWait && isOrderCompleted2) {
        TrainTwoStartToWait = false;
        SetArrived(trainTwo.get(), false);
        StartRoutine(wait2());
    }
}

// The train is away for 2 seconds and has 5 to roll in. Raising the waiting flag and drawing the
// order happen without a pause between them: if Update ran in between, it would find a waiting
// train whose saved orders are still zero and send it away again.
engine::Routine TrainManager::wait() {
    co_await engine::WaitSeconds(2.0);
    if (AchievementManager* a = AchievementManager::Get()) a->ProgressAchievement(kDispatcher, 1, 0);
    isOrderCompleted = false;
    SetArrived(trainOne.get(), true);
    co_await engine::WaitSeconds(5.0);
    TrainOneStartToWait = true;
    generateNewOrder();
}

// The same cycle for train 2, but its object is hidden for one second before it arrives. The total
// matches train 1: 2 + 1 + 4 seconds against 2 + 5.
engine::Routine TrainManager::wait2() {
    co_await engine::WaitSeconds(2.0);
    if (AchievementManager* a = AchievementManager::Get()) a->ProgressAchievement(kDispatcher, 1, 0);
    Show(trainObj2, false);
    isOrderCompleted2 = false;
    co_await engine::WaitSeconds(1.0);
    SetArrived(trainTwo.get(), true);
    Show(trainObj2, true);
    co_await engine::WaitSeconds(4.0);
    TrainTwoStartToWait = true;
    generateNewOrder2();
}

// ---------------------------------------------------------------- orders

void TrainManager::ShowProgress(const Product& p, int loaded) {
    const int order = this->*(p.order);
    const bool done = order == loaded;
    Show(this->*(p.tick), done);
    engine::Text* text = (this->*(p.text)).get();
    if (text) {
        text->gameObject().SetActive(!done);
        if (!done) text->text = std::to_string(loaded) + "/" + std::to_string(order);
    }
}

// Writes the drawn number to three places that have to agree: the order field prices the load, the
// wagon's capacity decides when it is full, and the saved order decides when the train may leave.
void TrainManager::DrawOrder(const Product& p, GameSavedDataManager* save) {
    OrdersList::OrderData range;
    if (trainOrders)
        range = ((*trainOrders).*(p.range))();
    else
        LogMissingOnce("TrainManager.trainOrders");
    int n = OrderDraws().Range(range.Min, range.Max);
    // A draw of 75 becomes 60 for a capped product, while the others keep the full number.
    if (p.capped) n = std::min(n, kOrderCap);
    this->*(p.order) = n;
    StackHandler* wagon = (this->*(p.wagon)).get();
    if (wagon) wagon->maxPickAmount = n;
    if (save) (save->*(p.setSavedOrder))(n);
    if (engine::Text* text = (this->*(p.text)).get())
        text->text = std::to_string(wagon ? wagon->stackCount : 0) + "/" + std::to_string(n);
}

// Renews train 1's order in a fixed sequence: activate products, zero the old orders, draw, save,
// empty the wagons. TrainOneStartToWait is left to the callers.
void TrainManager::generateNewOrder() {
    GameSavedDataManager* save = GameSavedDataManager::Get("TrainManager");
    // Comes before the draw because the draw reads the flags set here. An area bought during the
    // last order thus joins with this one.
    if (save && save->GetAreaUnlockStatus(mapArea::goatsArea1) == 1) activateGoatCamelMilking();
    if (save && save->GetAreaUnlockStatus(mapArea::chickenArea1) == 1) activateCowCamelMilking();
    const auto& products = Products();
    for (const Product& p : products) {
        if (p.train != 1) continue;
        Show(this->*(p.tick), false);
        if (engine::Text* text = (this->*(p.text)).get()) text->gameObject().SetActive(true);
        // Zeroed for all three products, since DrawOrder below touches only the wanted ones and an
        // old number would otherwise be priced again.
        this->*(p.order) = 0;
    }
    // Allows CheckOrderCompletion to pay once more; it stays shut from one payout until the next
    // order.
    orderCompleted = false;
    if (SoundManager* s = Sound()) s->trainArival();
    for (const Product& p : products)
        if (p.train == 1 && TrainManagerWants(*this, p.type)) DrawOrder(p, save);
    // One save after the whole order is drawn, so the stored table does not hold half of it.
    if (save) save->SaveTableData();
    for (const Product& p : products) {
        if (p.train != 1) continue;
        StackHandler* wagon = (this->*(p.wagon)).get();
        // Camel milk is cleared whatever its order; the other wagons only when they take part.
        if (wagon && (p.type == ItemType::milkBottle || this->*(p.order) > 0)) wagon->ClearStack();
    }
}

// The same sequence for train 2, with ostrich eggs and cow milk joining by their areas and wool
// needing no flag.
void TrainManager::generateNewOrder2() {
    GameSavedDataManager* save = GameSavedDataManager::Get("TrainManager");
    if (save && save->GetAreaUnlockStatus(mapArea::ostrichArea1) == 1) activateOstrichEgg();
    if (save && save->GetAreaUnlockStatus(mapArea::cowArea1) == 1) ActivateCowMilking();
    const auto& products = Products();
    for (const Product& p : products) {
        if (p.train != 2) continue;
        Show(this->*(p.tick), false);
        if (engine::Text* text = (this->*(p.text)).get()) text->gameObject().SetActive(true);
        this->*(p.order) = 0;
    }
    orderCompleted2 = false;
    if (SoundManager* s = Sound()) s->trainArival();
    for (const Product& p : products)
        if (p.train == 2 && TrainManagerWants(*this, p.type)) DrawOrder(p, save);
    if (save) save->SaveTableData();
    for (const Product& p : products) {
        if (p.train != 2) continue;
        StackHandler* wagon = (this->*(p.wagon)).get();
        if (wagon && (p.type == ItemType::milkCow || this->*(p.order) > 0)) wagon->ClearStack();
    }
}

// Replaces the egg order with a single egg and leaves train 1's other orders alone. The field, the
// wagon's capacity and the saved order are set together, as in DrawOrder, and the text then reads
// "0/1" for an empty wagon.
void TrainManager::GenerateChickenOrderForFtue() {
    Show(chickenEggTick, false);
    if (engine::Text* text = orderChickenEggText.get()) text->gameObject().SetActive(true);
    currentOrderChickenEgg = 1;
    StackHandler* wagon = trainStackChickenEgg.get();
    if (wagon) wagon->maxPickAmount = 1;
    if (GameSavedDataManager* save = GameSavedDataManager::Get("TrainManager")) save->set_trainOrderChickenEgg(1);
    if (engine::Text* text = orderChickenEggText.get())
        text->text = std::to_string(wagon ? wagon->stackCount : 0) + "/1";
    // Also raises the egg flag, so later orders of train 1 go on including eggs.
    activateCowCamelMilking();
}

// ---------------------------------------------------------------- activations

namespace {
// Containers are only switched on here; none of the activations hides one again.
void ShowAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& o : objects) Show(o, true);
}
}  // namespace

void TrainManager::activateGoatCamelMilking() {
    shouldOrderGoatmilk = true;
    ShowAll(goatCamelcountainers);
}
void TrainManager::activateCowCamelMilking() {
    shouldOrderChickenEgg = true;
    ShowAll(cowCamelcountainers);
}
// Sets no flag, unlike its neighbours, because wool is in each order of train 2 anyway; this only
// shows the containers.
void TrainManager::ActivateSheepWoolOrders() {
    ShowAll(sheepWoolContainer);
}
void TrainManager::ActivateCowMilking() {
    shouldOrderCowMilk = true;
    ShowAll(sheepContainers);
}
void TrainManager::activateOstrichEgg() {
    shouldOrderOstrichEgg = true;
    ShowAll(ostrichContainers);
}

// ---------------------------------------------------------------- restore and completion

void TrainManager::SetTextsOnPlay() {
    GameSavedDataManager* save = GameSavedDataManager::Get("TrainManager");
    if (!save) return;
    const auto& products = Products();
    for (const Product& p : products) this->*(p.order) = (save->*(p.savedOrder))();

    auto owned = [save](mapArea a) { return save->GetAreaUnlockStatus(a) == 1; };
    // A product counts as begun when the save holds an order or loaded goods for it. One whose
    // area is owned but which has neither is not switched on here; the next drawn order does that
    // from the area alone.
    auto begun = [save](int (M::*order)() const, int (M::*loaded)() const) {
        return (save->*order)() > 0 || (save->*loaded)() > 0;
    };
    if (owned(mapArea::goatsArea1) && begun(&M::trainOrderGoat, &M::trainTableGoat)) activateGoatCamelMilking();
    if (owned(mapArea::chickenArea1) && begun(&M::trainOrderChickenEgg, &M::trainTableChickenEgg))
        activateCowCamelMilking();
    if (owned(mapArea::sheepArea1)) ActivateSheepWoolOrders();
    if (owned(mapArea::cowArea1) && begun(&M::trainOrderCow, &M::trainTableCow)) ActivateCowMilking();
    if (owned(mapArea::ostrichArea1) && begun(&M::trainOrderOstrichEgg, &M::trainTableOstrichEgg))
        activateOstrichEgg();

    // All zeros occur before the first order, and also when the game was left after a payout but
    // before the train came back with a new one.
    if (save->trainOrderCow() == 0 && save->trainOrderSheepWool() == 0 && save->trainOrderOstrichEgg() == 0) {
        generateNewOrder2();
        TrainTwoStartToWait = true;
    }
    // Kept in a variable because generateNewOrder changes the saved orders, while the loop below
    // still needs to know whether train 1 was restored or drawn afresh.
    const bool trainOneHasOrder =
        save->trainOrder() != 0 || save->trainOrderChickenEgg() != 0 || save->trainOrderGoat() != 0;
    if (!trainOneHasOrder) {
        generateNewOrder();
        TrainOneStartToWait = true;
    }
    // Every wagon takes its capacity from the order it now has, whichever train drew afresh: a
    // wagon left at another capacity would pay for a short or an over-full load.
    for (const Product& p : products) {
        StackHandler* wagon = (this->*(p.wagon)).get();
        if (wagon) wagon->maxPickAmount = this->*(p.order);
        if (trainOneHasOrder) ShowProgress(p, wagon ? wagon->stackCount : (save->*(p.savedLoaded))());
    }
    // Last, because fullness depends on the capacities just set. A load that was complete but
    // unpaid when the game closed is paid now.
    CheckOrderCompletion();
}

// A product without a wagon object does not hold the train back. Wagons without an order are asked
// too; SetTextsOnPlay gives those a capacity of 0.
bool TrainManager::TrainFull(int train) const {
    for (const Product& p : Products()) {
        if (p.train != train) continue;
        const StackHandler* wagon = (this->*(p.wagon)).get();
        if (wagon && wagon->canStore()) return false;
    }
    return true;
}

void TrainManager::CheckOrderCompletion() {
    for (int train = 1; train <= 2; ++train) {
        // A reference, so that setting it below closes the right train's payout. While it is set
        // the train is skipped, and repeated calls during the coin animation do not pay twice.
        bool& completed = train == 1 ? orderCompleted : orderCompleted2;
        if (completed) continue;
        for (const Product& p : Products()) {
            if (p.train != train) continue;
            if (p.type != ItemType::milkBottle && this->*(p.order) <= 0) continue;
            const StackHandler* wagon = (this->*(p.wagon)).get();
            ShowProgress(p, wagon ? wagon->stackCount : 0);
        }
        if (!TrainFull(train)) continue;
        // Set before the routine starts, so the payout is closed to further calls from its first
        // step.
        completed = true;
        if (SoundManager* s = Sound()) s->orderComplete();
        StartRoutine(train == 1 ? giveCoin() : giveCoinTrain2());
    }
}

// ---------------------------------------------------------------- payout

struct TrainManager::Payout {
    // What differs between the two payouts: the train's number, the pile its coins land on and the
    // booster that doubles its eggs.
    int train;
    engine::Ref<StackHandler> pile;
    engine::Ref<BoosterWithEvents> eggBooster;
};

engine::Routine TrainManager::giveCoin() {
    // Not a coroutine itself; it hands back the one Pay creates. Train 1 is tied to the chicken
    // egg booster and train 2 to the ostrich one.
    return Pay({1, coinStack, chickenGoldenEggBooster});
}

engine::Routine TrainManager::giveCoinTrain2() {
    return Pay({2, coinstack2, ostrichGoldenEggBooster});
}

// Takes the payout by value because the coroutine outlives the caller's temporary; a reference
// would dangle after the first pause. Pricing, clearing and saving all happen before that pause,
// so leaving the game during the coin animation does not leave the order open.
engine::Routine TrainManager::Pay(Payout payout) {
    const int train = payout.train;
    engine::Ref<StackHandler> pile = payout.pile;
    GameManager* hub = GameManager::instance.get();
    GameSavedDataManager* save = GameSavedDataManager::Get("TrainManager");
    if (CommercialAd* ad = hub ? hub->CommercialAds.get() : nullptr)
        ad->showAd = true;
    else
        LogMissingOnce("GameManager.CommercialAds");
    if (save) save->set_seasonPassXp(kSeasonPassPoints);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateCompleteOrderTask(1);
    else
        LogMissingOnce("TaskSystemManager.instance");

    // Price the order: the first product always, the others when ordered; eggs double while the
    // train's golden-egg pad runs.
    int reward = 0;
    int units = 0;
    engine::Ref<StackHandler> firstWagon;
    for (const Product& p : Products()) {
        if (p.train != train) continue;
        const bool first = p.type == ItemType::milkBottle || p.type == ItemType::wool;
        if (first) firstWagon = this->*(p.wagon);
        const int order = this->*(p.order);
        if (!first && order <= 0) continue;
        // A product without a price is logged and adds nothing to the reward, but its units still
        // count toward the bottle bonus.
        std::optional<int> each = hub && hub->byProductData ? hub->byProductData->PriceOf(p.type) : std::nullopt;
        if (!each) engine::Debug::LogErrorf("TrainManager: no price for product {}", static_cast<int>(p.type));
        // Uses the order and not the wagon's count. With 20 camel milk at 5 and 10 eggs at 4 the
        // reward is 100 + 40, or 100 + 80 while the booster runs; the units are 30 either way.
        int term = each.value_or(0) * order;
        if (p.type == ItemType::egg || p.type == ItemType::ostrichegg)
            if (BoosterWithEvents* b = payout.eggBooster.get(); b && b->IsBoosterActive()) term *= 2;
        reward += term;
        units += order;
    }
    if (save) save->set_currentBottleCounter(units);
    if (StackHandler* s = pile.get())
        s->saveBefore(reward);
    else
        engine::Debug::LogError("TrainManager: train " + std::to_string(train) + " has no coin pile");
    for (const Product& p : Products()) {
        if (p.train != train) continue;
        const bool first = p.type == ItemType::milkBottle || p.type == ItemType::wool;
        // Has to run before the orders are zeroed, since the test reads them.
        if (StackHandler* wagon = (this->*(p.wagon)).get(); wagon && (first || this->*(p.order) > 0))
            wagon->clearValues();
    }
    for (const Product& p : Products()) {
        if (p.train != train) continue;
        // These zeros release the train: the next Update that finds all three departs it, while
        // this routine may still be moving coins.
        if (save) (save->*(p.setSavedOrder))(0);
        this->*(p.order) = 0;
    }
    if (save) save->SaveTableData();

    // The fly-in: coins that show the payment but do not count.
    engine::Ref<PoolManager> pool = hub ? hub->poolManager.get() : nullptr;
    // Coins start at the first slot of the train's first wagon, or at the pile itself, or at the
    // origin if both are gone. Capturing locals by reference works across pauses because they live
    // in the coroutine's frame.
    auto start = [&firstWagon, &pile]() {
        const StackHandler* w = firstWagon.get();
        if (w && !w->stackList.empty() && w->stackList[0].container) return w->stackList[0].container->position();
        const StackHandler* s = pile.get();
        return s ? s->transform().position() : engine::Vector3{};
    };
    for (int i = 0; i < kFlyingCoins; ++i) {
        // Pile and pool are fetched again on each pass, because either may disappear while the
        // routine is paused; the animation then stops and the steps after it still run.
        StackHandler* to = pile.get();
        PoolManager* p = pool.get();
        if (!to || !p) break;
        if (gameItem* coin = p->getItem(ItemType::coin)) {
            coin->transform().set_position(start());
            to->pushObj(coin, 0, false, true, false);
        }
        co_await engine::NextFrame();
    }
    // A reward of 100 becomes 120 and is pushed as 12 batches of 10 coins. The mission and the
    // achievement below are given the raised number too.
    reward = static_cast<int>(static_cast<float>(reward) * kPayRaise);
    for (int batch = 0; batch < reward / kCoinBatch; ++batch) {
        StackHandler* to = pile.get();
        PoolManager* p = pool.get();
        if (!to || !p) break;
        for (int i = 0; i < kCoinBatch; ++i) {
            gameItem* coin = p->getItem(ItemType::coin);
            if (coin) coin->transform().set_position(start());
            to->pushObj(coin, 0, true, false, false);
        }
        // A short pause after each batch spreads a large payment over several frames.
        co_await engine::WaitSeconds(0.001);
    }
    if (MissionManager* missions = MissionManager::instance.get()) missions->UpdateCoinCollectorMission(reward);
    if (AchievementManager* a = AchievementManager::Get()) a->ProgressAchievement(kTradeTycoon, reward, 0);

    // Fetched again because the routine has been paused since the first lookup.
    save = GameSavedDataManager::Get("TrainManager");
    if (save) {
        // The bar rises with each bonus reached: 30 units at index 0, 90 at index 1, 150 at index
        // 2.
        const int threshold = save->bottleCounterIndex() * 60 + 30;
        if (save->currentBottleCounter() >= threshold) {
            // Remembers the index as it was before the bonus moves it on; rewardRvBottle works out
            // the coins from this value.
            bottleMultiplayer = save->bottleCounterIndex();
            save->set_currentBottleCounter(-threshold);
            save->set_bottleCounterIndex(1);
        }
        // Only the first train's payout reaches the backend.
        if (train == 1 && save->tutorialCompleted() == 1) save->SaveAllDataToCloud();
    }
    PrefManager::set_OrderCompleteCount(1);
    UIManager* ui = UIManager::UI.get();
    if (GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr) hud->RamadanPassRedDot();
}

// ---------------------------------------------------------------- bottle bonus

void TrainManager::StartIEnumForReward() {
    // The bonus is not paid inside this call but one frame later, through the routine below.
    StartRoutine(bottleCompleteRvIenum());
}

engine::Routine TrainManager::bottleCompleteRvIenum() {
    co_await engine::NextFrame();
    rewardRvBottle();
}

void TrainManager::rewardRvBottle() {
    if (GameSavedDataManager* save = GameSavedDataManager::Get("TrainManager")) {
        // The amount grows with the remembered index: 360 coins for 0, 1080 for 1 and 1800 for 2.
        save->set_coin(bottleMultiplayer * 720 + 360);
        save->set_currentBottleCounter(-save->currentBottleCounter());
    }
    UIManager* ui = UIManager::UI.get();
    // The coin effect belongs to the daily reward window and is borrowed here; without that window
    // the bonus is paid with no effect.
    if (ClaimDailyRewardWindow* daily = ui ? ui->GetWindow<ClaimDailyRewardWindow>() : nullptr)
        Show(daily->inGameCoinEffect, true);
    // Comes after the coin change so that the refreshed texts can show it.
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}
