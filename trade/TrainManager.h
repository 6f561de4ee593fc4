#pragma once
// The two delivery trains at the station. Each asks for an order of up to three products, one
// wagon stack per product (a wagon's capacity is its product's order, so an unordered product
// has capacity 0 and counts as full). When every wagon of a train is full the train pays the
// order onto its coin pile, leaves and comes back 7 s later with a new order.
//
// Train 1: camel milk always, goat milk and chicken eggs once their first area is owned.
// Train 2: wool always, cow milk and ostrich eggs likewise. Orders live in the game-value save
// record; the wagons save their own loaded counts. Every delivered unit also counts towards the
// bottle bonus, claimed through StartIEnumForReward.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

class BoosterWithEvents;
class GameSavedDataManager;
class OrdersList;
class StackHandler;

class TrainManager : public engine::Component {
  public:
    // --- wagons, orders, ticks and texts (camel milk, goat milk, chicken eggs | wool, cow milk,
    // ostrich eggs) ---
    engine::Ref<StackHandler> trainStackMilk, trainStackMilkGoat, trainStackChickenEgg, trainStackSheepWool,
        trainStackCow, trainStackOstrichEgg;
    int currentOrder = 0, currentOrderGoat = 0, currentOrderChickenEgg = 0, currentOrderSheepWool = 0,
        currentOrderCow = 0, currentOrderOstrichEgg = 0;
    engine::Ref<engine::GameObject> camelMilkTick, goatMilkTick, chickenEggTick, sheepWoolTick, cowMilkTick,
        ostrichEggTick;
    engine::Ref<engine::Text> orderMilkText, orderMilkGoatText, orderChickenEggText, orderSheepWoolText,
        orderMilkCowText, orderOstrichEggText;

    // Products that have joined their train; set once, never cleared while the scene runs.
    bool shouldOrderGoatmilk = false, shouldOrderChickenEgg = false, shouldOrderCowMilk = false,
         shouldOrderOstrichEgg = false;
    std::vector<engine::Ref<engine::GameObject>> goatCamelcountainers, cowCamelcountainers, sheepWoolContainer,
        sheepContainers, ostrichContainers;

    // --- the trains ---
    engine::Ref<engine::Animator> trainOne, trainTwo;  // "StartToWait", "WaitToEnd"
    engine::Ref<engine::GameObject> trainObj2;         // hidden while train 2 turns round
    bool TrainOneStartToWait = false, TrainTwoStartToWait = false;
    bool isOrderCompleted = false, isOrderCompleted2 = false;  // departure asked for
    bool orderCompleted = false, orderCompleted2 = false;      // payout of the current order started
    std::shared_ptr<OrdersList> trainOrders;                   // the counters' asset, shared

    // --- payout ---
    engine::Ref<StackHandler> coinStack, coinstack2;
    engine::Ref<BoosterWithEvents> chickenGoldenEggBooster, ostrichGoldenEggBooster;
    int bottleMultiplayer = 0;  // the index of the last bottle threshold crossed in this run

    void Start() override;
    void Update() override;

    // Restores both trains from the save once play has begun (the wagons' counts restored).
    void SetTextsOnPlay();
    // Refreshes the ticks and texts; starts the payout of a train whose wagons are all full.
    void CheckOrderCompletion();
    void generateNewOrder();
    void generateNewOrder2();
    // The tutorial's order: train 1 takes exactly one chicken egg.
    void GenerateChickenOrderForFtue();

    void activateGoatCamelMilking();
    void activateCowCamelMilking();
    void ActivateSheepWoolOrders();
    void ActivateCowMilking();
    void activateOstrichEgg();

    engine::Routine wait();
    engine::Routine wait2();
    engine::Routine giveCoin();
    engine::Routine giveCoinTrain2();

    // The bottle bonus claim: pays one frame later.
    void StartIEnumForReward();
    engine::Routine bottleCompleteRvIenum();
    void rewardRvBottle();

  private:
    struct Product;
    struct Payout;
    const std::vector<Product>& Products() const;
    void DrawOrder(const Product& p, GameSavedDataManager* save);
    void ShowProgress(const Product& p, int loaded);
    bool TrainFull(int train) const;
    void SetArrived(engine::Animator* anim, bool arrived);
    engine::Routine Pay(Payout payout);  // by value: the routine outlives the caller
};
