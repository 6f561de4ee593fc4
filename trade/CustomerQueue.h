#pragma once
// The queue of walking customers of one counter row. It creates its customers from a template,
// lines them up behind the counter, brings the first one to the counter and hands it over, sends
// served or angry customers to the exit, and reuses customers that have left. Nothing of the
// queue is saved.
#include <deque>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class Customer;
class CustomerHandler;

class CustomerQueue : public engine::Component {
  public:
    engine::Ref<engine::Transform> queueStart;  // at the counter: position and facing
    engine::Ref<engine::Transform> queueEnd, ExitPoint, EntryPoint;
    engine::Ref<CustomerHandler> _customerHandler;
    float customerSpacing = 1.5f;  // world units: arrival distance, and the third counter's spacing unit
    int maxQueueSize = 5;          // customers made when the queue starts
    int rowID = 0;                 // the counter row served (0 or 1)
    std::string customerTemplate;  // prefab the customers are made from
    std::vector<engine::Ref<Customer>> outCustomers;  // one entry per departure

    void Awake() override;
    void Update() override;

    // Makes the customers, warps them into place and hands the first to the counter.
    void InitiateQueue();
    // The first customer is done: served (true) or timed out (false). Nothing when nobody waits.
    void CustomerServed(bool received);
    void SendExtraCustomer();
    void UpdateCustomerPosition();
    // Hands the first customer to the counter once it is within customerSpacing of queueStart;
    // otherwise tries again 2 s later.
    void delayCustomerServing();
    Customer* GetFirstInLine() const;
    int WaitingCount() const { return static_cast<int>(_customerQueue.size()); }
    const std::deque<engine::Ref<Customer>>& Waiting() const { return _customerQueue; }

  private:
    bool IsThirdCounter() const;
    Customer* MakeCustomer(engine::Vector3 at);
    Customer* FirstInactiveOut() const;
    void AddCustomerToQueue(Customer* customer, bool movelast);
    void UpdateQueuePositions(bool instant);
    void FaceCounterWhenInLine(Customer& c) const;
    engine::Vector3 StartPosition() const;

    engine::Ref<Customer> _firstInLine;
    std::deque<engine::Ref<Customer>> _customerQueue;
};
