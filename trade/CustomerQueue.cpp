/*
 * Moves customers through three places: _customerQueue for those waiting, _firstInLine for the one
 * at the counter, and outCustomers for those sent away. CustomerServed shifts everyone one step
 * along and schedules delayCustomerServing, which hands the new first customer to the
 * CustomerHandler once it is close enough. Customers in outCustomers whose object has gone
 * inactive are put back in line before new ones are made.
 */
#include "trade/CustomerQueue.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/StackHandler.h"
#include "trade/Customer.h"
#include "trade/CustomerHandler.h"

void CustomerQueue::Awake() {
    RegisterMethod("delayCustomerServing", [this] { delayCustomerServing(); });
}

bool CustomerQueue::IsThirdCounter() const {
    const CustomerHandler* h = _customerHandler.get();
    return h && h->orderTablenumber == OrderTableNumber::third;
}

engine::Vector3 CustomerQueue::StartPosition() const {
    const engine::Transform* t = queueStart.get();
    return t ? t->position() : transform().position();
}

// Returns null, with an error logged, when the template gives no Customer; callers then simply
// have one customer fewer.
Customer* CustomerQueue::MakeCustomer(engine::Vector3 at) {
    engine::GameObject* go =
        gameObject().world().Instantiate(customerTemplate, at, engine::Quaternion::identity());
    Customer* c = go ? go->GetComponent<Customer>() : nullptr;
    if (!c) {
        engine::Debug::LogErrorf("{}: customer template \"{}\" makes no customer", gameObject().name,
                                 customerTemplate);
        return nullptr;
    }
    if (StackHandler* s = c->stackHandler.get()) s->localSave = true;
    c->Initiate(this);
    go->SetActive(true);
    return c;
}

// An inactive object marks a customer free for reuse. Entries stay in outCustomers after reuse, so
// a customer may be listed more than once.
Customer* CustomerQueue::FirstInactiveOut() const {
    for (const auto& ref : outCustomers)
        if (Customer* c = ref.get(); c && !c->gameObject().activeSelf()) return c;
    return nullptr;
}

Customer* CustomerQueue::GetFirstInLine() const {
    return _firstInLine.get();
}

// With the default size of 5, one customer goes to the counter and four wait. The first is handed
// over at once, without the distance check that later customers go through.
void CustomerQueue::InitiateQueue() {
    const engine::Vector3 end = queueEnd ? queueEnd->position() : StartPosition();
    for (int i = 0; i < maxQueueSize; ++i)
        if (Customer* c = MakeCustomer(end)) _customerQueue.push_back(c);
    if (_customerQueue.empty()) return;
    _firstInLine = _customerQueue.front();
    _customerQueue.pop_front();
    _firstInLine->WalkTo(StartPosition());
    UpdateQueuePositions(true);
    if (CustomerHandler* h = _customerHandler.get()) h->ServeCustomer(_firstInLine.get(), rowID);
}

void CustomerQueue::FaceCounterWhenInLine(Customer& c) const {
    if (!queueStart) return;
    // Tests where the customer stands now, not where it is heading, so one still more than 1 unit
    // off to the side keeps its own facing.
    if (std::fabs(c.transform().position().x - queueStart->position().x) <= 1.0f)
        c.transform().set_rotation(queueStart->rotation());
}

void CustomerQueue::UpdateQueuePositions(bool instant) {
    const engine::Vector3 start = StartPosition();
    if (IsThirdCounter()) {
        const engine::Vector3 forward = queueStart ? queueStart->forward() : engine::Vector3{0, 0, 1};
        int k = 1;
        for (const auto& ref : _customerQueue) {
            // With the default spacing each place is 1.5 * 6 = 9 units, so customers stand 9, 18
            // and 27 units behind the counter. The first in line is not moved here, and instant
            // has no effect.
            if (Customer* c = ref.get())
                c->WalkTo(start - forward * (customerSpacing * 6.0f * static_cast<float>(k)));
            ++k;
        }
        return;
    }
    auto place = [&](Customer& c, engine::Vector3 at) {
        // The old path is dropped first, or the agent would go on walking; Warp then brings the
        // agent to the same spot as the transform.
        if (engine::NavMeshAgent* agent = c.nvAgent.get()) agent->ResetPath();
        c.transform().set_position(at);
        if (engine::NavMeshAgent* agent = c.nvAgent.get()) agent->Warp(at);
        if (queueStart) c.transform().set_rotation(queueStart->rotation());
    };
    if (Customer* first = _firstInLine.get()) {
        if (instant)
            place(*first, start);
        else
            first->WalkTo(start);
    }
    int k = 1;
    for (const auto& ref : _customerQueue) {
        Customer* c = ref.get();
        // Places lie 2 units apart along z: -2, -4, -6. k also counts empty references, so a lost
        // customer leaves a gap.
        const engine::Vector3 at = start + engine::Vector3{0, 0, -2.0f * static_cast<float>(k++)};
        if (!c) continue;
        if (instant) {
            place(*c, at);
        } else {
            c->WalkTo(at);
            FaceCounterWhenInLine(*c);
        }
    }
}

void CustomerQueue::CustomerServed(bool received) {
    if (_customerQueue.empty()) return;
    Customer* previous = _firstInLine.get();
    _firstInLine = _customerQueue.front();
    _customerQueue.pop_front();
    if (Customer* first = _firstInLine.get()) first->WalkTo(StartPosition());
    Invoke("delayCustomerServing", 1);
    if (previous) {
        previous->Served(ExitPoint ? ExitPoint->position() : StartPosition(), received);
        // Update animates only the waiting customers and the first in line, so the walk of a
        // leaving customer is started here.
        previous->SetAnimFloat("speed", 1);
        outCustomers.push_back(previous);
    }
    if (Customer* back = FirstInactiveOut()) {
        if (!back->startPoint) back->Initiate(this);
        back->Enter();
        // With movelast false this also lines up the whole queue, which is why only the other
        // branch calls UpdateQueuePositions itself.
        AddCustomerToQueue(back, false);
    } else {
        UpdateQueuePositions(false);
    }
}

void CustomerQueue::AddCustomerToQueue(Customer* customer, bool movelast) {
    if (!customer) return;
    _customerQueue.push_back(customer);
    if (!movelast) {
        UpdateQueuePositions(false);
        return;
    }
    // Only the newcomer walks and the others stay put. The size already includes it, so the third
    // customer waiting stands 3 units behind the counter.
    customer->WalkTo(StartPosition() +
                     engine::Vector3{0, 0, -1.0f * static_cast<float>(_customerQueue.size())});
    FaceCounterWhenInLine(*customer);
}

void CustomerQueue::SendExtraCustomer() {
    size_t n = outCustomers.size();
    auto addNew = [&](engine::Vector3 at) {
        if (Customer* c = MakeCustomer(at)) {
            c->Enter();
            AddCustomerToQueue(c, true);
        }
    };
    if (n < 2) {
        if (_customerQueue.size() <= 2) addNew(queueEnd ? queueEnd->position() : StartPosition());
        return;
    }
    // Nothing in this method removes entries from outCustomers, so the pass limit is what ends the
    // loop: two departures allow at most 5 passes. A pass does nothing when no customer is free
    // for reuse and more than two are waiting.
    for (size_t i = 0; n > 1 && i < 2 * n + 1; ++i, n = outCustomers.size()) {
        if (Customer* back = FirstInactiveOut()) {
            if (!back->startPoint) back->Initiate(this);
            back->Enter();
            AddCustomerToQueue(back, true);
        } else if (_customerQueue.size() <= 2) {
            addNew(EntryPoint ? EntryPoint->position() : StartPosition());
        }
    }
}

void CustomerQueue::UpdateCustomerPosition() {
    // Also protects the loop below: for an empty queue the unsigned size() - 1 would wrap to a
    // huge index.
    if (_customerQueue.size() < 2) return;
    for (size_t i = _customerQueue.size() - 1; i >= 1; --i) {
        Customer* c = _customerQueue[i].get();
        Customer* ahead = _customerQueue[i - 1].get();
        if (c && ahead) c->WalkTo(ahead->transform().position());
    }
    if (Customer* head = _customerQueue.front().get()) head->WalkTo(StartPosition());
}

void CustomerQueue::delayCustomerServing() {
    Customer* first = _firstInLine.get();
    if (!first) return;
    if (engine::Vector3::Distance(first->transform().position(), StartPosition()) < customerSpacing) {
        if (CustomerHandler* h = _customerHandler.get()) h->ServeCustomer(first, rowID);
    } else {
        // Each miss schedules just one more try, so the polling ends by itself once the customer
        // is handed over or no longer exists.
        Invoke("delayCustomerServing", 2);
    }
}

// Sets the walking animation from the path each frame, so it overrides the speed other code sets
// on these customers.
void CustomerQueue::Update() {
    auto animate = [](Customer* c) {
        if (c && c->nvAgent) c->SetAnimFloat("speed", c->HasPath() ? 1.0f : 0.0f);
    };
    for (const auto& ref : _customerQueue) animate(ref.get());
    animate(_firstInLine.get());
}
