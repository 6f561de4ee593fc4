#pragma once
// Stand-in for the social network's sign-in SDK. Answers come from a script, through the engine's
// dispatcher after a latency (real-time seconds), never inside the asking call. The access token
// is issued by the backend service, so it resolves there to the scripted user.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Secret.h"
#include "platform/Journal.h"
#include "platform/identity/IdentityTokenIssuer.h"
#include "platform/identity/ProviderScript.h"

namespace platform {

struct SocialLoginResult {
    bool cancelled = false;
    std::string error;  // empty on success and on cancel
    engine::Secret accessToken;
    std::string userId;
};

struct SocialSdkSettings {
    ProviderScript script;
    double latencySeconds = 0.1;
};

class SocialSdk {
  public:
    // issuer: not owned, must outlive the SDK's pending answers (the backend does).
    SocialSdk(IdentityTokenIssuer& issuer, SocialSdkSettings settings = {});
    ~SocialSdk();
    SocialSdkSettings& settings() { return state_->settings; }

    // Idempotent; the callback runs next frame.
    void Init(std::function<void()> onInitComplete = nullptr);
    bool IsInitialized() const { return state_->initialised; }
    bool IsLoggedIn() const { return !state_->token.empty(); }
    // Answers with the next scripted answer; a user answer also logs that user in.
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(const SocialLoginResult&)> onResult);
    const engine::Secret& CurrentAccessToken() const { return state_->token; }
    void LogOut() { state_->token = engine::Secret(); }

  private:
    struct State {
        SocialSdkSettings settings;
        bool initialised = false;
        engine::Secret token;
    };
    IdentityTokenIssuer& issuer_;
    std::shared_ptr<State> state_;
    Journal journal_;
};

}  // namespace platform
