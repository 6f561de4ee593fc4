#pragma once
// Stand-in for the cloud-messaging platform: a dependency check that answers available or not,
// the device token asked asynchronously, and the token-received and message-received events.
// The token is a Secret: it reaches no log line and no journal entry.
#include <functional>
#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/Secret.h"
#include "platform/Journal.h"

namespace platform {

struct CloudMessagingSettings {
    bool available = true;
    engine::Secret token{"sim-messaging-token-0001"};
    double latencySeconds = 0.2;  // real-time seconds for each answer
};

class CloudMessaging {
  public:
    static CloudMessaging& Shared();
    // Replaces the settings and forgets the token already handed out.
    static void Configure(CloudMessagingSettings settings);

    // The answer (available or not) comes one latency later on the main thread.
    void CheckAndFixDependenciesAsync(std::function<void(bool available)> onDone);
    // Asks for the token; the answer also raises TokenReceived. Unavailable: never answers.
    void GetTokenAsync(std::function<void(const engine::Secret&)> onDone);
    bool available() const { return state_->settings.available; }

    engine::Event<const engine::Secret&> TokenReceived;
    engine::Event<const std::string&> MessageReceived;

  private:
    CloudMessaging();
    struct State {
        CloudMessagingSettings settings;
    };
    std::shared_ptr<State> state_;
    Journal journal_;
};

}  // namespace platform
