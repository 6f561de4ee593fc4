// The backend balances "CN" (coins) and "GM" (gems) follow the device's currency record: a
// reconciliation after every batch, and an ordered queue for the coin changes found at sign-in.
#include <algorithm>
#include <cstdlib>

#include "backend/BackendFacilities.h"
#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Debug.h"
#include "engine/json/Json.h"
#include "platform/Reachability.h"
#include "platform/backend/BackendClient.h"

using engine::Debug;

namespace {

bool Online() {
    return platform::Reachability::internetReachability() != platform::NetworkReachability::NotReachable;
}

// The first wait after a success and the ceiling for the doubling in OnAddCoinFail.
constexpr double kFirstResendSeconds = 1.0;
constexpr double kLongestResendSeconds = 60.0;

}  // namespace

// Asks the backend for its balances and leaves the comparison to OnGettingVirtualCurrency. The
// answer comes later, so the callback holds a Ref and does nothing if the manager is gone.
void GameSavedDataManager::UpdateVC() {
    if (!Online()) return;
    platform::BackendClient* client = BackendOrSay("UpdateVC");
    if (!client) return;
    engine::Ref<GameSavedDataManager> self(this);
    client->GetUserInventory(
        [self](const Balances& inventory) {
            if (GameSavedDataManager* m = self.get()) m->OnGettingVirtualCurrency(inventory);
        },
        [](const platform::BackendError& e) { Debug::Log("OnFetchFailVirtualCurrency" + e.message); });
}

void GameSavedDataManager::OnGettingVirtualCurrency(const Balances& inventory) {
    // Only "CN" and "GM" have a counterpart on the device, and other codes are skipped. A device
    // balance of 70 against 100 on the backend subtracts 30 there; equal balances send nothing.
    for (const auto& [code, backend] : inventory) {
        int device;
        if (code == "CN")
            device = coin();
        else if (code == "GM")
            device = gem();
        else
            continue;
        if (device < backend)
            SubtractUpdateVC(code, backend - device);
        else if (device > backend)
            AddUpdateVC(code, device - backend);
    }
}

// Sent directly, without the coin queue and without callbacks. A difference that remains is
// measured afresh by the next reconciliation.
void GameSavedDataManager::AddUpdateVC(const std::string& vcName, int amount) {
    if (!Online()) return;
    if (platform::BackendClient* client = BackendOrSay("AddUpdateVC"))
        client->AddUserVirtualCurrency(vcName, amount, nullptr, nullptr);
}

void GameSavedDataManager::SubtractUpdateVC(const std::string& vcName, int amount) {
    if (!Online()) return;
    if (platform::BackendClient* client = BackendOrSay("SubtractUpdateVC"))
        client->SubtractUserVirtualCurrency(vcName, amount, nullptr, nullptr);
}

static void RecordChange(GameSavedDataManager& m, const std::string& code, int amount, bool add) {
    // A zero change is dropped before the time stamp, so it cannot make the record look newer than
    // it is.
    if (amount == 0) return;
    CurrencyXPData& currency = m.data().currencyXPData;
    currency.SaveTime = TimeDifferenceManager::UtcNow();
    if (!add) PrefManager::set_currencyData(engine::Json::Write(currency));
    // Codes other than coins bypass the queue: they are sent once, and a failure is logged without
    // a resend from here.
    if (code != "CN") {
        if (!Online()) {
            Debug::Logf("Backend \"{}\" change of {} not sent: offline", code, amount);
            return;
        }
        platform::BackendClient* client = BackendFacilities::installedClient();
        if (!client) {
            Debug::Logf("Backend \"{}\" change of {} not sent: no backend client", code, amount);
            return;
        }
        auto fail = [](const platform::BackendError& e) { Debug::LogError(e.report); };
        if (add)
            client->AddUserVirtualCurrency(code, amount, nullptr, fail);
        else
            client->SubtractUserVirtualCurrency(code, std::abs(amount), nullptr, fail);
        return;
    }
    // The change is queued even when offline, and UpdateQueue does the waiting. queuePushed stays
    // true while entries are being worked off, so a second change only joins the end and does not
    // start a parallel send.
    m.coinCloudQueue.push_back({amount, add ? "add" : "sub"});
    if (!m.queuePushed) {
        m.queuePushed = true;
        m.UpdateQueue();
    }
}

void GameSavedDataManager::addVirtualData(const std::string& virtualName, int amount) {
    RecordChange(*this, virtualName, amount, true);
}

void GameSavedDataManager::subtractVirtualData(const std::string& virtualName, int amount) {
    RecordChange(*this, virtualName, amount, false);
}

// Sends the head of the queue and nothing else. The answer, through virtualSuccess or
// OnAddCoinFail, decides what follows, which keeps coin changes in order and one at a time.
void GameSavedDataManager::UpdateQueue() {
    if (coinCloudQueue.empty()) return;
    if (coin_resend_waiting_) return;  // the waiting resend sends the head
    platform::BackendClient* client = BackendOrSay("UpdateQueue");
    if (!Online() || !client) {
        // Wait for the network (or a client) rather than fail in a loop.
        coin_resend_waiting_ = true;
        // A delay of 0 skips the timed wait, so the send resumes as soon as both the network and a
        // client are there.
        StartRoutine(ResendHeadLater(0));
        return;
    }
    // Copied, not removed: the entry leaves the queue only in virtualSuccess, so a failed send
    // still finds it at the head.
    const CoinCurrencyQueueStruct head = coinCloudQueue.front();
    engine::Ref<GameSavedDataManager> self(this);
    auto ok = [self](const platform::ModifyCurrencyResult& r) {
        if (GameSavedDataManager* m = self.get()) m->virtualSuccess(r);
    };
    auto err = [self](const platform::BackendError& e) {
        if (GameSavedDataManager* m = self.get()) m->OnAddCoinFail(e);
    };
    if (head.FuncName == "add")
        client->AddUserVirtualCurrency("CN", head.amount, ok, err);
    else
        client->SubtractUserVirtualCurrency("CN", head.amount, ok, err);
}

void GameSavedDataManager::virtualSuccess(const platform::ModifyCurrencyResult&) {
    // A success ends the run of failures, so the next failure waits the short time again.
    coin_resend_delay_ = kFirstResendSeconds;
    if (!coinCloudQueue.empty()) coinCloudQueue.pop_front();
    if (!coinCloudQueue.empty())
        UpdateQueue();
    else
        queuePushed = false;
}

void GameSavedDataManager::OnAddCoinFail(const platform::BackendError& error) {
    Debug::LogError(error.report);
    if (coinCloudQueue.empty()) {
        queuePushed = false;
        return;
    }
    // The current delay is kept before doubling, so this wait uses the old value. After a success
    // has reset it to 1, repeated failures wait 1, 2, 4, 8, 16 and 32 seconds, then 60, because 64
    // is capped.
    const double delay = coin_resend_delay_;
    coin_resend_delay_ = std::min(coin_resend_delay_ * 2, kLongestResendSeconds);
    // While this is set, UpdateQueue returns at once, so no other call can send the head during
    // the wait.
    coin_resend_waiting_ = true;
    StartRoutine(ResendHeadLater(delay));
}

// Real time, so a stopped game clock (the no-internet panel) does not hold the queue.
engine::Routine GameSavedDataManager::ResendHeadLater(double delaySeconds) {
    if (delaySeconds > 0) co_await engine::WaitSecondsRealtime(delaySeconds);
    // Checked after the delay as well, since the network or the client may have gone in the
    // meantime.
    co_await engine::WaitUntil([this] { return Online() && BackendFacilities::installedClient(); });
    // Must be cleared before UpdateQueue, which would otherwise return immediately and leave the
    // queue standing.
    coin_resend_waiting_ = false;
    UpdateQueue();
}
