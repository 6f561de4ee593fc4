/*
 * Runs a counter's orders from a customer's arrival to the payment. ServeCustomer binds the
 * customer's stack to a row, then GenerateOrder picks the order and SetUpOrder shows it, links it
 * to a sale stack and sets its deadline. CheckOrderCompletion chooses a row and CheckRow starts
 * SellStuff, which pays, moves the goods and tells the queue that the customer is done.
 * _isOrderCompleted marks a row whose sale is running: CheckRow sets it, ExitCuatomer clears it,
 * and meanwhile neither the deadline nor a second sale can touch that row.
 */
#include "trade/CustomerHandler.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "backend/CommercialAd.h"
#include "core/AchievementManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LevelUpWindow.h"
#include "core/LogOnce.h"
#include "core/MissionManager.h"
#include "core/PoolManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/json/JsonShape.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"
#include "trade/BoosterWithEvents.h"
#include "trade/Customer.h"
#include "trade/CustomerQueue.h"
#include "trade/IncomeBooster.h"
#include "trade/ItemPusherToSales.h"
#include "trade/LevelCompleteAnim.h"
#include "trade/OrderGeneration.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Key under which CoinFlight reports the coins of each payment as achievement progress.
constexpr const char* kTradeTycoon = "Trade Tycoon";
constexpr int kSeasonPassPointsPerOrder = 100;

// Gives each row its own preference: with the default prefix, row 1 is stored under
// "customerhands1".
std::string RowKey(const std::string& prefix, int row) {
    return prefix + std::to_string(row);
}

// A member that is not a whole number counts as missing.
int IntMember(const nlohmann::json& o, const char* name, int fallback) {
    // Floats, strings and booleans fail is_number_integer, so get<int> is never called on a value
    // of the wrong type.
    auto it = o.find(name);
    return it != o.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

}  // namespace

// Both are defined here rather than in the header because unique_ptr needs the complete
// OrderGeneration type to destroy it, and the header only forward-declares that class.
CustomerHandler::CustomerHandler() = default;
CustomerHandler::~CustomerHandler() = default;

void CustomerHandler::Awake() {
    // Start schedules these two by name through Invoke and InvokeRepeating, so the strings there
    // must match the ones registered here.
    RegisterMethod("CalculateTime", [this] { CalculateTime(); });
    RegisterMethod("CheckOrderCompletion", [this] { CheckOrderCompletion(); });
}

// Row maps every index except 1 to row 0, so a bad index reads row 0. The result is null when
// customerQueue has no entry for the row, and callers test for that.
CustomerQueue* CustomerHandler::Queue(int row) const {
    const size_t r = Row(row);
    return r < customerQueue.size() ? customerQueue[r].get() : nullptr;
}

StackHandler* CustomerHandler::PickStack(int row) const {
    return _pickStack[Row(row)].get();
}
StackHandler* CustomerHandler::CustomerStack(int row) const {
    return _customerStack[Row(row)].get();
}

void CustomerHandler::Start() {
    CalculateTime();
    InvokeRepeating("CalculateTime", 1, 1);
    if (!ordersList) ordersList = std::make_shared<OrdersList>();
    ordersList->AssignData();
    // Zero or a negative value in the data set keeps the customerWaitTime already set on the
    // component.
    if (ordersList->timeToWaitForCustomers > 0)
        customerWaitTime = static_cast<float>(ordersList->timeToWaitForCustomers);
    else
        engine::Debug::LogWarningf("{}: the orders data set gives no customer waiting time; {} s are used",
                                   gameObject().name, customerWaitTime);
    // Stops at the shorter of the two lists; a product without a sprite gets no entry, and
    // ShowBubble then clears its icon.
    for (size_t i = 0; i < orderableTypes.size() && i < orderableSprites.size(); ++i)
        _orderIcons[orderableTypes[i]] = orderableSprites[i];
    // Must exist before the queues start: without it ServeCustomer has to put the order off by a
    // second.
    _orderGeneration = std::make_unique<OrderGeneration>(ordersList, itemPusherToSales, sellableStacks,
                                                         orderableTypes, orderTablenumber);
    LoadOrders();
    GameSavedDataManager* saves = GameSavedDataManager::Get("CustomerHandler");
    if (engine::GameObject* s = station.get(); s && saves && saves->GetAreaUnlockStatus(linkedArea) == 1)
        s->SetActive(true);
    // InitiateQueue calls ServeCustomer before it returns, so the saved orders, the icons and the
    // generator have to be in place by now. Loading the orders later would overwrite the ones just
    // given out.
    for (const auto& q : customerQueue)
        if (CustomerQueue* queue = q.get()) queue->InitiateQueue();
    Invoke("CheckOrderCompletion", 2);
}

// ---------------------------------------------------------------- saved orders

void CustomerHandler::LoadOrders() {
    // Both rows are emptied first, so each early return below leaves a valid state in which
    // GenerateOrder draws new orders.
    _ordersList = {};
    const std::string text = engine::PlayerPrefs::GetString(_ordersSaveID, "");
    if (text.empty()) return;
    const nlohmann::json doc = engine::json_shape::ParseOutside(text, _ordersSaveID);
    if (!doc.is_array()) {
        engine::Debug::LogErrorf("{}: the saved orders under \"{}\" are not a list; both rows start empty",
                                 gameObject().name, _ordersSaveID);
        return;
    }
    // A saved list shorter than two rows leaves the rest empty, and further entries are ignored.
    for (size_t r = 0; r < kRows && r < doc.size(); ++r) {
        const nlohmann::json& o = doc[r];
        if (!o.is_object()) continue;
        const int type = IntMember(o, "saveType", static_cast<int>(ItemType::none));
        // The number comes from storage, so it is checked against the enum's range before the
        // cast; anything outside becomes none, which the restore loop below skips.
        _ordersList[r].saveType =
            type >= 0 && type < kItemTypeCount ? static_cast<ItemType>(type) : ItemType::none;
        _ordersList[r].amount = IntMember(o, "amount", 0);
    }
    PoolManager* pool = GameManager::instance ? GameManager::instance->poolManager.get() : nullptr;
    ItemPusherToSales* pusher = itemPusherToSales.get();
    for (int r = 0; r < kRows; ++r) {
        const ItemType type = _ordersList[static_cast<size_t>(r)].saveType;
        // Goods come back only for products this counter still sells. The saved order itself stays
        // in _ordersList either way.
        if (type == ItemType::none ||
            std::find(orderableTypes.begin(), orderableTypes.end(), type) == orderableTypes.end())
            continue;
        // The amount held is separate from the amount ordered: with an order of 5 and a held count
        // of 2, two pooled items go back to the sale stacks and the order still asks for 5.
        const int held = engine::PlayerPrefs::GetInt(RowKey(_customerSaveID, r), 0);
        for (int i = 0; i < held && pool && pusher; ++i)
            if (gameItem* item = pool->getItem(type)) pusher->PushItemToStack(item);
    }
}

void CustomerHandler::SaveOrders() const {
    // ordered_json writes the members in the order given here; plain nlohmann::json would sort
    // them and put amount before saveType.
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const OrderSaveType& o : _ordersList)
        rows.push_back({{"saveType", static_cast<int>(o.saveType)}, {"amount", o.amount}});
    engine::PlayerPrefs::SetString(_ordersSaveID, rows.dump());
}

// ---------------------------------------------------------------- orders

void CustomerHandler::ServeCustomer(Customer* customer, int customerRowIndex) {
    if (!customer) return;
    const int row = static_cast<int>(Row(customerRowIndex));
    // Bound before the order is made, because SetUpOrder writes the product and the amount into
    // this stack and ForceGenerateOrder takes it as the sign that a customer is present.
    _customerStack[static_cast<size_t>(row)] = customer->stackHandler;
    if (_orderGeneration)
        GenerateOrder(0, row);
    else
        StartRoutine(ServeWhenReady(row));
}

engine::Routine CustomerHandler::ServeWhenReady(int row) {
    co_await engine::WaitSeconds(1);
    GenerateOrder(0, row);
}

void CustomerHandler::EmptyCustomerStack(int row) {
    if (StackHandler* s = _customerStack[Row(row)].get()) {
        s->ClearStack();
        s->saveDataFunc();
    }
}

// Takes the order from the first source that applies: an amount parked in _nextOrder, the order
// argument, or the row's own saved, waiting or newly drawn order. The first two set only the
// amount, since ForceGenerateOrder has already written the product to row 0.
void CustomerHandler::GenerateOrder(int order, int row) {
    int value = 0;
    if (_nextOrder >= 1) {
        value = _nextOrder;
        // Reset at once so that the parked amount is used for one order only. It belongs to row 0,
        // whichever row made this call.
        _nextOrder = 0;
        EmptyCustomerStack(0);
        row = 0;
    } else if (order > 0) {
        value = order;
    } else {
        OrderSaveType& current = _ordersList[Row(row)];
        // An amount of 1 or more is an order restored from the save, and it is kept as it is.
        // Otherwise the waiting order moves up: waiting 3 and current 0 become current 3 and
        // waiting 0, and a new order is drawn only if nothing was waiting.
        if (current.amount < 1) {
            OrderSaveType& waiting = _ordersListWaiting[Row(row)];
            if (waiting.amount == 0 && _orderGeneration)
                waiting = _orderGeneration->GenerateOrder(ItemType::none);
            current = waiting;
            waiting.amount = 0;
            SaveOrders();
        }
        SetUpOrder(row);
        return;
    }
    _ordersList[Row(row)].amount = value;
    EmptyCustomerStack(0);
    SaveOrders();
    SetUpOrder(row);
}

void CustomerHandler::SetUpOrder(int row) {
    const size_t r = Row(row);
    OrderSaveType& o = _ordersList[r];
    // Done before the icon and stack lookups below, so both of them see chickenEgg. An order saved
    // as egg passes through here again after a restart.
    if (o.saveType == ItemType::egg) o.saveType = ItemType::chickenEgg;
    ShowBubble(row, o);
    ItemPusherToSales* pusher = itemPusherToSales.get();
    _pickStack[r] = pusher ? pusher->GetStackForType(o.saveType) : nullptr;
    if (StackHandler* cs = _customerStack[r].get()) {
        // These limits drive the transfer: SellStuff keeps moving items for as long as this
        // stack's canStore allows.
        cs->storingType = o.saveType;
        cs->maxPickAmount = o.amount;
    }
    // With the default of 150 s, an order set up at 10:00:00 expires at the first check at or
    // after 10:02:30. The deadline is not saved, so a restored order gets the full time again.
    customersWaitTime[r] = engine::DateTime::UtcNow().AddSeconds(customerWaitTime);
    startCheckingTime[r] = o.amount != 1;
    if (CustomerQueue* q = Queue(row))
        if (Customer* c = q->GetFirstInLine()) c->TurnOffEmoji();
    // The sale stack may already hold enough goods, in which case the sale starts without waiting
    // for another delivery.
    CheckOrderCompletion();
}

void CustomerHandler::ShowBubble(int row, const OrderSaveType& order) {
    const size_t r = Row(row);
    if (r < orderText.size())
        if (engine::Text* t = orderText[r].get()) t->text = std::to_string(order.amount);
    if (r < orderImage.size())
        if (engine::SpriteRenderer* image = orderImage[r].get()) {
            auto icon = _orderIcons.find(order.saveType);
            image->spriteId = icon == _orderIcons.end() ? std::string() : icon->second;
        }
    if (r < popupAnim.size())
        if (engine::Animator* anim = popupAnim[r].get()) {
            anim->gameObject().SetActive(true);
            anim->SetBool("Exit", false);
        }
}

// Draws the row's next order while the current customer is still collecting, and shows it in the
// bubble ahead of time. GenerateOrder later moves it into _ordersList when the next customer is
// served.
void CustomerHandler::GeneratePriorOrder(int row) {
    const size_t r = Row(row), other = 1 - r;
    // The other row's product is passed as the one to ignore: its waiting order if it has one,
    // since that will replace the current order, otherwise the current order.
    const ItemType ignore = _ordersListWaiting[other].amount != 0 ? _ordersListWaiting[other].saveType
                                                                  : _ordersList[other].saveType;
    if (_orderGeneration) _ordersListWaiting[r] = _orderGeneration->GenerateOrder(ignore);
    ShowBubble(row, _ordersListWaiting[r]);
}

void CustomerHandler::ForceGenerateOrder(int orderValue, ItemType orderType) {
    // Row 1 already asks for exactly this, so row 0 keeps its own order.
    if (_ordersList[1].saveType == orderType && _ordersList[1].amount == orderValue) return;
    _ordersList[0].saveType = orderType;
    // Without a customer in row 0 there is no stack to set up, so the amount is parked until
    // GenerateOrder next runs.
    if (_customerStack[0])
        GenerateOrder(orderValue, 0);
    else
        _nextOrder = orderValue;
}

ItemType CustomerHandler::GetCurrentOrderType(int OrderIndex) const {
    return _ordersList[Row(OrderIndex)].saveType;
}

// ---------------------------------------------------------------- completion

void CustomerHandler::CheckOrderCompletion() {
    StackHandler* pick0 = _pickStack[0].get();
    StackHandler* pick1 = _pickStack[1].get();
    const OrderSaveType& o0 = _ordersList[0];
    const OrderSaveType& o1 = _ordersList[1];
    if (!TwoRows()) {
        if (o0.amount >= 1 && pick0 && pick0->stackCount >= o0.amount) CheckRow(0);
        return;
    }
    if (!pick0 || !pick1) return;
    int row = 0;
    // With separate stacks the rows take turns. _isPrevOrderC1 is true after a sale in row 0, so
    // row 1 goes next if its stack is full enough, and row 0 is tried otherwise; after a sale in
    // row 1 it is the other way round.
    if (pick0 != pick1) {
        if (_isPrevOrderC1)
            row = pick1->stackCount >= o1.amount ? 1 : 0;
        else
            row = pick0->stackCount < o0.amount ? 1 : 0;
    } else {
        // On a shared stack a customer who already holds goods goes first, then the smaller order,
        // because fewer goods fill it: with orders of 5 and 2, row 1 is chosen. Equal orders take
        // turns.
        const StackHandler* c0 = _customerStack[0].get();
        const StackHandler* c1 = _customerStack[1].get();
        if (c0 && c0->stackCount > 0)
            row = 0;
        else if (c1 && c1->stackCount > 0)
            row = 1;
        else if (o0.amount != o1.amount)
            row = o1.amount < o0.amount ? 1 : 0;
        else
            row = _isPrevOrderC1 ? 1 : 0;
    }
    CheckRow(row);
}

void CustomerHandler::CheckRow(int row) {
    const size_t r = Row(row), other = 1 - r;
    // While the other row's sale is running, this row waits until that customer holds at least one
    // item. SellStuff calls CheckRow for this row again once the other customer has finished
    // loading.
    if (TwoRows() && _isOrderCompleted[other]) {
        const StackHandler* otherCustomer = _customerStack[other].get();
        if (!otherCustomer || otherCustomer->stackCount == 0) return;
    }
    const OrderSaveType& o = _ordersList[r];
    StackHandler* pick = _pickStack[r].get();
    StackHandler* customer = _customerStack[r].get();
    if (o.saveType == ItemType::none || o.amount < 1 || _isOrderCompleted[r]) return;
    if (!pick || pick->stackCount < o.amount || !customer || !customer->canStore()) return;
    startCheckingTime[r] = false;
    // Set before the routine starts, so any check made while the sale is running returns above
    // instead of selling the order twice.
    _isOrderCompleted[r] = true;
    _isPrevOrderC1 = r == 0;
    StartRoutine(SellStuff(static_cast<int>(r)));
}

engine::Routine CustomerHandler::SellStuff(int row) {
    const size_t r = Row(row);
    CustomerQueue* queue = Queue(row);
    engine::Ref<Customer> customer = queue ? queue->GetFirstInLine() : nullptr;
    if (!customer) co_return;
    // The references are copied because the row's members may be pointed at another stack during
    // the waits. They are tested again after each wait, as the objects may be gone by then.
    engine::Ref<StackHandler> pick = _pickStack[r];
    engine::Ref<StackHandler> bag = _customerStack[r];
    auto walking = [customer] { return customer && customer->HasPath(); };
    auto setExit = [this, r] {
        if (r < popupAnim.size())
            if (engine::Animator* anim = popupAnim[r].get()) anim->SetBool("Exit", true);
    };

    // With two rows the order is paid first and the customer then steps to the pick point, which
    // frees the counter for those waiting behind. At the third counter the customer walks up to
    // the counter first and is paid for on arrival.
    if (TwoRows()) {
        GiveCompletionReward(row);
        setExit();
        const engine::Transform* point = pick && pick->pickPoint ? pick->pickPoint.get() : nullptr;
        customer->WalkTo(point  ? point->position()
                         : pick ? pick->transform().position()
                                : customer->transform().position());
        customer->SetAnimFloat("speed", 1);
        if (CustomerQueue* q = Queue(row)) {
            q->SendExtraCustomer();
            q->UpdateCustomerPosition();
        }
        GeneratePriorOrder(row);
        // The fixed wait comes before the path test, so the routine does not depend on HasPath
        // being true right after WalkTo.
        co_await engine::WaitSeconds(1);
        co_await engine::WaitWhile(walking);
        if (!customer) co_return;
        if (pick && pick->pickPoint) customer->transform().set_rotation(pick->pickPoint->rotation());
        customer->SetAnimFloat("speed", 0);
        customer->SetAnimFloat("actionIndex", 0.25f);
    } else {
        if (CustomerQueue* q = Queue(0); q && q->queueStart) customer->WalkTo(q->queueStart->position());
        co_await engine::WaitSeconds(0.5f);
        co_await engine::WaitWhile(walking);
        GiveCompletionReward(0);
        setExit();
        co_await engine::WaitSeconds(0.5f);
        if (CustomerQueue* q = Queue(0)) q->SendExtraCustomer();
    }

    bool firstItem = true;
    while (bag && bag->canStore()) {
        // Only the items after the first are delayed: an order of 5 has four pauses, 0.4 s in
        // total, plus any wait for goods.
        if (!firstItem) co_await engine::WaitSeconds(0.1f);
        firstItem = false;
        // The other row may share this stack; wait for goods rather than pop an empty stack.
        co_await engine::WaitUntil([pick] { return !pick || pick->canPick(); });
        StackHandler* from = pick.get();
        StackHandler* to = bag.get();
        if (!from || !to) break;
        if (gameItem* item = from->popObj()) to->pushObj(item, 0, false, false, false);
        from->AdjustSaleTableStack();
        from->saveDataFunc();
    }
    if (customer) customer->SetAnimFloat("speed", 1);
    // The other row may have been turned away by CheckRow while this customer's hands were empty;
    // now that they hold goods, it gets another chance.
    if (TwoRows()) CheckRow(static_cast<int>(1 - r));
    co_await engine::WaitWhile(walking);
    if (CustomerQueue* q = Queue(row)) {
        if (customer && q->ExitPoint) customer->WalkTo(q->ExitPoint->position());
        // Clears the running mark before the queue moves on, because the next customer's order
        // cannot be sold while it is set.
        ExitCuatomer(row);
        q->CustomerServed(true);
    } else {
        ExitCuatomer(row);
    }
}

// ---------------------------------------------------------------- payment

int CustomerHandler::PriceOf(ItemType type, int amount) {
    GameManager* hub = GameManager::instance.get();
    std::optional<int> each = hub && hub->byProductData ? hub->byProductData->PriceOf(type) : std::nullopt;
    if (!each) {
        engine::Debug::LogErrorf("{}: no sale price for product {}; the order pays nothing",
                                 gameObject().name, static_cast<int>(type));
        return 0;
    }
    // The raise is cut to whole coins before any doubling: 2 items at 4 coins make 8, then 9.6
    // becomes 9, and the income booster makes 18. For chicken eggs with the golden egg booster
    // also active the price is 36.
    int price = *each * amount;
    price = static_cast<int>(static_cast<float>(price) * kPriceRaise);
    if (IncomeBooster* b = incomeBooster.get(); b && b->IsBoosterActive()) price *= 2;
    if (type == ItemType::chickenEgg)
        if (BoosterWithEvents* b = chickenGoldenEggBooster.get(); b && b->IsBoosterActive()) price *= 2;
    if (type == ItemType::ostrichegg)
        if (BoosterWithEvents* b = ostrichGoldenEggBooster.get(); b && b->IsBoosterActive()) price *= 2;
    return price;
}

void CustomerHandler::GiveCompletionReward(int row) {
    const size_t r = Row(row);
    // The order keeps its product after payment, so this zero is what stops LoadOrders from
    // handing goods back for an order already paid.
    engine::PlayerPrefs::SetInt(RowKey(_customerSaveID, row), 0);
    OrderSaveType& o = _ordersList[r];
    const int price = PriceOf(o.saveType, o.amount);
    if (StackHandler* pile = coinStack.get()) pile->saveBefore(price);
    if (GameSavedDataManager* save = GameSavedDataManager::Instance.get()) save->SaveTableData();
    // Cleared only after PriceOf has read it, and saved before the coins fly, so a restart during
    // the flight finds no open order to pay again.
    o.amount = 0;
    SaveOrders();
    StartRoutine(CoinFlight(row, price));
}

// The coins are only for show, one per frame. The money is the single pushObj(price) after the
// loop, so a missing pool or coin costs the player nothing.
engine::Routine CustomerHandler::CoinFlight(int row, int price) {
    engine::Ref<StackHandler> pile = coinStack;
    engine::Ref<StackHandler> bag = _customerStack[Row(row)];
    GameManager* hub = GameManager::instance.get();
    engine::Ref<PoolManager> pool = hub ? hub->poolManager.get() : nullptr;
    for (int i = 0; i < kCoinFlightItems; ++i) {
        StackHandler* to = pile.get();
        PoolManager* p = pool.get();
        if (!to || !p) break;
        if (gameItem* coin = p->getItem(ItemType::coin)) {
            const StackHandler* from = bag.get();
            const engine::Transform* start = from && !from->stackList.empty() && from->stackList[0].container
                                                 ? from->stackList[0].container.get()
                                                 : nullptr;
            coin->transform().set_position(start ? start->position() : to->transform().position());
            to->pushObj(coin, 0, false, true, false);
        }
        co_await engine::NextFrame();
    }
    if (StackHandler* to = pile.get()) {
        to->pushObj(price);
        to->saveDataFunc();  // coins of a later or overlapping payment are saved as they land
    }
    if (MissionManager* missions = MissionManager::instance.get())
        missions->UpdateCoinCollectorMission(price);
    if (AchievementManager* achievements = AchievementManager::Get())
        achievements->ProgressAchievement(kTradeTycoon, price, 0);
}

// ---------------------------------------------------------------- deadlines and exits

void CustomerHandler::CalculateTime() {
    const engine::DateTime now = engine::DateTime::UtcNow();
    for (int row = 0; row < kRows; ++row) {
        const size_t r = Row(row);
        // Skips rows with no deadline armed, with time left or with a sale running; a customer
        // whose goods are on the way is not sent off.
        if (!startCheckingTime[r] || now < customersWaitTime[r] || _isOrderCompleted[r]) continue;
        startCheckingTime[r] = false;
        if (CustomerQueue* q = Queue(row)) q->CustomerServed(false);
        // An amount of 0 makes GenerateOrder draw a fresh order for the next customer instead of
        // repeating the expired one.
        _ordersList[r] = {ItemType::none, 0};
    }
}

// Ends a sale: the row is opened again and the finished order is reported to the ads, season pass,
// tasks and HUD. Each of them is optional, and season pass points are given only while the pass
// button is active.
void CustomerHandler::ExitCuatomer(int row) {
    _isOrderCompleted[Row(row)] = false;
    GameManager* hub = GameManager::instance.get();
    if (CommercialAd* ad = hub ? hub->CommercialAds.get() : nullptr) ad->showAd = true;
    UIManager* ui = UIManager::UI.get();
    if (LevelUpWindow* levelUp = ui ? ui->GetWindow<LevelUpWindow>() : nullptr)
        if (LevelCompleteAnim* screen = levelUp->levelUpFunctions.get())
            if (engine::GameObject* btn = screen->ramadanPassBtn.get(); btn && btn->activeSelf())
                if (GameSavedDataManager* save = GameSavedDataManager::Instance.get())
                    save->set_seasonPassXp(kSeasonPassPointsPerOrder);
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateCompleteOrderTask(1);
    else
        LogMissingOnce("TaskSystemManager.instance");
    if (GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr) hud->RamadanPassRedDot();
}
