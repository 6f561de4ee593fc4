/*
 * Plays the SDK's life cycle over a shared state: Init() marks it ready, a login asks the issuer
 * for a token, and delivery of the answer stores that token as the current one. Callbacks go
 * through AnswerLater() and hold the state weakly, so none runs after it is destroyed.
 */
#include "platform/identity/SocialSdk.h"

#include "engine/AppPaths.h"
#include "engine/Debug.h"
#include "engine/World.h"

namespace platform {
SocialSdk::SocialSdk(IdentityTokenIssuer& issuer, SocialSdkSettings settings)
    : issuer_(issuer),
      state_(std::make_shared<State>()),
      journal_(engine::AppPaths::stateDir() / "identity-journal.jsonl") {
    state_->settings = std::move(settings);
}

SocialSdk::~SocialSdk() = default;

void SocialSdk::Init(std::function<void()> onInitComplete) {
    journal_.Append({{"provider", "social"}, {"call", "Init"}});
    std::weak_ptr<State> weak = state_;
    AnswerLater("Social sign-in", 0, [weak, cb = std::move(onInitComplete)] {
        auto s = weak.lock();
        if (!s) return;
        // Set on delivery, not in Init() itself, so a login made right after Init() in the same
        // frame is still answered with an error.
        s->initialised = true;
        if (cb) cb();
    });
}

void SocialSdk::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                         std::function<void(const SocialLoginResult&)> onResult) {
    ProviderAnswer a = state_->settings.script.Next();
    SocialLoginResult r;
    if (!state_->initialised) {
        r.error = "The SDK is not initialised";
    } else if (a.kind == ProviderAnswer::Kind::Cancel) {
        r.cancelled = true;
    } else if (a.kind == ProviderAnswer::Kind::User) {
        r.accessToken = issuer_.IssueIdentityToken(IdentityProvider::Social, a.user);
        r.userId = a.user;
        // userId stays filled in here, so callers must check error, not userId, to know whether
        // the login worked.
        if (r.accessToken.empty()) r.error = "No token could be issued";
    } else {
        r.error = a.error.empty() ? "Login failed" : a.error;
    }
    nlohmann::ordered_json line{{"provider", "social"}, {"call", "LogInWithReadPermissions"}};
    line["permissions"] = permissions;
    // A user answer that failed for lack of initialisation or a token is journaled as "error",
    // whereas a cancel leaves error empty and keeps its own name.
    line["answer"] = r.error.empty() ? ProviderAnswerName(a.kind) : "error";
    journal_.Append(line);
    std::weak_ptr<State> weak = state_;
    AnswerLater("Social sign-in", state_->settings.latencySeconds, [weak, r = std::move(r), cb = std::move(onResult)] {
        auto s = weak.lock();
        if (!s) return;
        // A canceled or failed login leaves an earlier user's token in place.
        if (!r.accessToken.empty()) s->token = r.accessToken;
        if (cb) cb(r);
    });
}

}  // namespace platform
