/*
 * Signs in in two steps: Authenticate() records the scripted user in the shared state when its
 * answer is delivered, and RequestServerSideAccess() has the issuer make a code for that user.
 * Outcomes are settled at the call and delivered through AnswerLater(). The closures hold the
 * state weakly, so answers still waiting when it is destroyed are dropped.
 */
#include "platform/identity/GamesService.h"

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {
GamesService::GamesService(IdentityTokenIssuer& issuer, GamesServiceSettings settings)
    : issuer_(issuer),
      state_(std::make_shared<State>()),
      journal_(engine::AppPaths::stateDir() / "identity-journal.jsonl") {
    state_->settings = std::move(settings);
}

void GamesService::Authenticate(std::function<void(SignInStatus)> onStatus) {
    // This stays the result when the service is not activated, which uses up no script entry, and
    // for Error and OtherCredential answers.
    SignInStatus status = SignInStatus::InternalError;
    std::string user;
    if (state_->activated) {
        ProviderAnswer a = state_->settings.script.Next();
        if (a.kind == ProviderAnswer::Kind::User)
            status = SignInStatus::Success, user = a.user;
        else if (a.kind == ProviderAnswer::Kind::Cancel)
            status = SignInStatus::Canceled;
    }
    journal_.Append({{"provider", "games"}, {"call", "Authenticate"}, {"status", static_cast<int>(status)}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Games service", state_->settings.latencySeconds, [weak, status, user, cb = std::move(onStatus)] {
        auto s = weak.lock();
        if (!s) return;
        // Assigned on every outcome, so a canceled or failed attempt also signs out the previous
        // user.
        s->user = user;
        if (cb) cb(status);
    });
}

void GamesService::RequestServerSideAccess(bool forceRefreshToken,
                                           std::function<void(const engine::Secret&)> onCode) {
    engine::Secret code;
    // The user is read now, not at delivery: asking before the Authenticate() answer has arrived
    // yields an empty code.
    if (!state_->user.empty())
        code = issuer_.IssueIdentityToken(IdentityProvider::GamesService, state_->user);
    journal_.Append({{"provider", "games"},
                     {"call", "RequestServerSideAccess"},
                     {"forceRefresh", forceRefreshToken},
                     {"issued", !code.empty()}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Games service", state_->settings.latencySeconds, [weak, code = std::move(code), cb = std::move(onCode)] {
        if (!weak.lock()) return;
        if (cb) cb(code);
    });
}

}  // namespace platform
