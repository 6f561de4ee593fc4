/*
 * Answers dependency checks and token requests after a configured delay, using settings held in a
 * shared State. Pending answers hold only a weak pointer to that State, so when Configure swaps it
 * they are dropped without calling back.
 */
#include "platform/services/CloudMessaging.h"

#include "engine/AppPaths.h"
#include "platform/identity/ProviderScript.h"

namespace platform {

CloudMessaging::CloudMessaging()
    : state_(std::make_shared<State>()), journal_(engine::AppPaths::stateDir() / "messaging-journal.jsonl") {}

CloudMessaging& CloudMessaging::Shared() {
    static CloudMessaging m;
    return m;
}

void CloudMessaging::Configure(CloudMessagingSettings settings) {
    CloudMessaging& m = Shared();
    // Only the State is new; the instance stays, and with it the handlers subscribed to its
    // events.
    m.state_ = std::make_shared<State>();
    m.state_->settings = std::move(settings);
    m.journal_.SetPath(engine::AppPaths::stateDir() / "messaging-journal.jsonl");
}

void CloudMessaging::CheckAndFixDependenciesAsync(std::function<void(bool)> onDone) {
    const bool available = state_->settings.available;
    journal_.Append({{"call", "CheckAndFixDependencies"}, {"answer", available ? "available" : "unavailable"}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Cloud messaging", state_->settings.latencySeconds, [weak, available, cb = std::move(onDone)] {
        if (!weak.lock()) return;
        if (cb) cb(available);
    });
}

void CloudMessaging::GetTokenAsync(std::function<void(const engine::Secret&)> onDone) {
    const bool available = state_->settings.available;
    journal_.Append({{"call", "GetToken"}, {"answer", available ? "token" : "none"}});
    // The callback is never called in this case, so a caller must not wait for it.
    if (!available) return;
    std::weak_ptr<State> weak = state_;
    AnswerLater("Cloud messaging", state_->settings.latencySeconds, [this, weak, cb = std::move(onDone)] {
        auto s = weak.lock();
        if (!s) return;
        // The requester's callback gets the token before the subscribers do. The copy keeps both
        // on the same token even if the callback calls Configure.
        const engine::Secret token = s->settings.token;
        if (cb) cb(token);
        TokenReceived.Raise(token);
    });
}

}  // namespace platform
