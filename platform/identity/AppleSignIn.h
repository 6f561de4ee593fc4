#pragma once
// Stand-in for the Sign in with Apple plug-in. A login is answered from the script, but the answer
// is held until Update() is called (the plug-in must be pumped every frame), and never inside the
// asking call.
#include <functional>
#include <string>
#include <vector>

#include "engine/Secret.h"
#include "platform/Journal.h"
#include "platform/identity/IdentityTokenIssuer.h"
#include "platform/identity/ProviderScript.h"

namespace platform {

struct AppleCredential {
    enum class Kind { AppleId, Password };  // Password: "another credential", carries no token
    Kind kind = Kind::AppleId;
    std::string user;
    // The identity token's bytes (UTF-8 text).
    engine::Secret identityToken;
};

struct AppleError {
    int code = 0;
    std::string description;
};

struct AppleSignInSettings {
    ProviderScript script;
};

class AppleSignIn {
  public:
    // Login option bits.
    static constexpr int kIncludeFullName = 1;
    static constexpr int kIncludeEmail = 2;

    AppleSignIn(IdentityTokenIssuer& issuer, AppleSignInSettings settings = {});
    AppleSignInSettings& settings() { return settings_; }

    void LoginWithAppleId(int options, const std::string& nonce, const std::string& state,
                          std::function<void(const AppleCredential&)> onCredential,
                          std::function<void(const AppleError&)> onError);
    // Delivers the answers held so far.
    void Update();
    size_t pending() const { return pending_.size(); }

  private:
    IdentityTokenIssuer& issuer_;
    AppleSignInSettings settings_;
    std::vector<std::function<void()>> pending_;
    Journal journal_;
};

}  // namespace platform
