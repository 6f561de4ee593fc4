#pragma once
// One sale counter: up to two customers at a time, one per row, each row fed by its own queue.
// The customer at the front of a row shows an order (a product and an amount). Goods dropped at
// the counter's remover zone land on its sale stacks; once a sale stack holds a row's order the
// counter pays the price onto its coin pile, the customer takes the goods and leaves, and the
// next one steps up. An order not filled in time (device UTC clock) sends its customer away
// angry; an order of one item never times out.
//
// The two current orders are kept under the preference _ordersSaveID as
//   [{"saveType":12,"amount":3},{"saveType":14,"amount":0}]
// (row 0 first, no white space). Goods a row's customer held are counted under _customerSaveID
// plus the row digit and return to the sale stacks when the counter starts.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "core/OrdersList.h"
#include "core/mapArea.h"
#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "trade/OrderSaveType.h"
#include "trade/OrderTableNumber.h"

class BoosterWithEvents;
class Customer;
class CustomerQueue;
class IncomeBooster;
class ItemPusherToSales;
class OrderGeneration;
class StackHandler;

class CustomerHandler : public engine::Component {
  public:
    static constexpr int kRows = 2;
    static constexpr int kCoinFlightItems = 10;  // visual coins per payment
    static constexpr float kPriceRaise = 1.2f;

    OrderTableNumber orderTablenumber = OrderTableNumber::first;
    engine::Ref<StackHandler> coinStack;  // the counter's coin pile
    std::vector<ItemType> orderableTypes;
    std::vector<std::string> orderableSprites;  // bubble icons, parallel to orderableTypes
    engine::Ref<ItemPusherToSales> itemPusherToSales;
    std::vector<engine::Ref<StackHandler>> sellableStacks;  // product tables elsewhere on the farm
    std::vector<engine::Ref<CustomerQueue>> customerQueue;  // index = row
    mapArea linkedArea = mapArea::selling;                  // unlocking it shows station
    std::vector<engine::Ref<engine::Text>> orderText;       // per row
    std::vector<engine::Ref<engine::SpriteRenderer>> orderImage;
    engine::Ref<engine::GameObject> station;
    std::vector<engine::Ref<engine::Animator>> popupAnim;  // per row, bool "Exit"; its object is the bubble
    std::shared_ptr<OrdersList> ordersList;
    engine::Ref<IncomeBooster> incomeBooster;  // may be unset
    engine::Ref<BoosterWithEvents> chickenGoldenEggBooster, ostrichGoldenEggBooster;
    float customerWaitTime = 150;  // seconds; the remote value replaces it at start
    std::string _ordersSaveID = "customerOrder";
    std::string _customerSaveID = "customerhands";

    CustomerHandler();
    ~CustomerHandler() override;

    void Awake() override;
    void Start() override;

    // The queue's customer has reached the counter.
    void ServeCustomer(Customer* customer, int customerRowIndex);
    void CheckOrderCompletion();
    // Tutorial hook: the next order of row 0 is orderValue items of orderType.
    void ForceGenerateOrder(int orderValue, ItemType orderType);
    ItemType GetCurrentOrderType(int OrderIndex) const;

    // --- state, for the HUD and tests ---
    const OrderSaveType& CurrentOrder(int row) const { return _ordersList[Row(row)]; }
    const OrderSaveType& WaitingOrder(int row) const { return _ordersListWaiting[Row(row)]; }
    bool IsOrderCompleted(int row) const { return _isOrderCompleted[Row(row)]; }
    bool IsDeadlineArmed(int row) const { return startCheckingTime[Row(row)]; }
    engine::DateTime Deadline(int row) const { return customersWaitTime[Row(row)]; }
    int NextOrder() const { return _nextOrder; }
    StackHandler* PickStack(int row) const;
    StackHandler* CustomerStack(int row) const;
    // The price of amount items of type now (boosters included), coins.
    int PriceOf(ItemType type, int amount);

  private:
    static size_t Row(int row) { return row == 1 ? 1 : 0; }
    bool TwoRows() const { return orderTablenumber != OrderTableNumber::third; }
    void LoadOrders();
    void SaveOrders() const;
    void GenerateOrder(int order, int row);
    void SetUpOrder(int row);
    void GeneratePriorOrder(int row);
    void CheckRow(int row);
    void CalculateTime();
    void GiveCompletionReward(int row);
    void ExitCuatomer(int row);
    void ShowBubble(int row, const OrderSaveType& order);
    void EmptyCustomerStack(int row);
    CustomerQueue* Queue(int row) const;
    engine::Routine SellStuff(int row);
    engine::Routine CoinFlight(int row, int price);
    engine::Routine ServeWhenReady(int row);

    int _nextOrder = 0;
    std::array<bool, kRows> _isOrderCompleted{};
    bool _isPrevOrderC1 = false;
    std::array<engine::Ref<StackHandler>, kRows> _customerStack;
    std::array<engine::Ref<StackHandler>, kRows> _pickStack;
    std::array<OrderSaveType, kRows> _ordersList;
    std::array<OrderSaveType, kRows> _ordersListWaiting;
    std::unique_ptr<OrderGeneration> _orderGeneration;
    std::map<ItemType, std::string> _orderIcons;
    std::array<engine::DateTime, kRows> customersWaitTime;
    std::array<bool, kRows> startCheckingTime{};
};
