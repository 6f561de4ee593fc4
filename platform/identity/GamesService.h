#pragma once
// Stand-in for the platform's games-service sign-in: a status, then a server access code that
// the backend service resolves to the scripted user. Answers come through the engine's
// dispatcher after a latency (real-time seconds).
#include <functional>
#include <memory>
#include <string>

#include "engine/Secret.h"
#include "platform/Journal.h"
#include "platform/identity/IdentityTokenIssuer.h"
#include "platform/identity/ProviderScript.h"

namespace platform {

enum class SignInStatus { Success = 0, Canceled = 1, InternalError = 2 };

struct GamesServiceSettings {
    ProviderScript script;
    double latencySeconds = 0.1;
};

class GamesService {
  public:
    GamesService(IdentityTokenIssuer& issuer, GamesServiceSettings settings = {});
    GamesServiceSettings& settings() { return state_->settings; }

    void Activate() { state_->activated = true; }
    bool activated() const { return state_->activated; }
    bool IsAuthenticated() const { return !state_->user.empty(); }
    void Authenticate(std::function<void(SignInStatus)> onStatus);
    // Empty code when nobody is signed in. forceRefreshToken changes nothing here.
    void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const engine::Secret&)> onCode);

  private:
    struct State {
        GamesServiceSettings settings;
        bool activated = false;
        std::string user;
    };
    IdentityTokenIssuer& issuer_;
    std::shared_ptr<State> state_;
    Journal journal_;
};

}  // namespace platform
