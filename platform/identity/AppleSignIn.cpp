/*
 * Takes an answer from the script for each login, turns it into a credential or an error, and
 * queues it as a closure over the caller's callback. Update() runs the queue, so a caller that
 * never pumps it never hears back.
 */
#include "platform/identity/AppleSignIn.h"

#include "engine/AppPaths.h"

namespace platform {

AppleSignIn::AppleSignIn(IdentityTokenIssuer& issuer, AppleSignInSettings settings)
    : issuer_(issuer),
      settings_(std::move(settings)),
      journal_(engine::AppPaths::stateDir() / "identity-journal.jsonl") {}

void AppleSignIn::LoginWithAppleId(int options, const std::string& nonce, const std::string& state,
                                   std::function<void(const AppleCredential&)> onCredential,
                                   std::function<void(const AppleError&)> onError) {
    ProviderAnswer a = settings_.script.Next();
    // The nonce and state are journaled only as present or absent, so their values stay out of the
    // file.
    journal_.Append({{"provider", "apple"},
                     {"call", "LoginWithAppleId"},
                     {"options", options},
                     {"nonce", !nonce.empty()},
                     {"state", !state.empty()},
                     {"answer", ProviderAnswerName(a.kind)}});
    if (a.kind == ProviderAnswer::Kind::User || a.kind == ProviderAnswer::Kind::OtherCredential) {
        AppleCredential c;
        c.user = a.user;
        if (a.kind == ProviderAnswer::Kind::User) {
            c.identityToken = issuer_.IssueIdentityToken(IdentityProvider::Apple, a.user);
        } else {
            c.kind = AppleCredential::Kind::Password;
        }
        pending_.push_back([c = std::move(c), cb = std::move(onCredential)] {
            if (cb) cb(c);
        });
        return;
    }
    // Cancel gives 1001 with a fixed text. What remains here is Error, which gives 1000 with the
    // script's text or a default.
    AppleError e{a.kind == ProviderAnswer::Kind::Cancel ? 1001 : 1000,
                 a.kind == ProviderAnswer::Kind::Cancel
                     ? "The user canceled the authorization"
                     : (a.error.empty() ? "Authorization failed" : a.error)};
    pending_.push_back([e = std::move(e), cb = std::move(onError)] {
        if (cb) cb(e);
    });
}

void AppleSignIn::Update() {
    // The queue is emptied before the callbacks run, so a login started inside one lands in the
    // next Update() and cannot disturb this loop.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& fn : due) fn();
}

}  // namespace platform
