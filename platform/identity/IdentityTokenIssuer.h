#pragma once
// The backend side of the sign-in providers' stand-ins: a provider that signs a user in asks the
// service for a token naming that user, so the token later resolves to the same identity, also
// after a restart. Tokens do not expire.
#include <string>

#include "engine/Secret.h"

namespace platform {

enum class IdentityProvider { Social, GamesService, Apple };

class IdentityTokenIssuer {
  public:
    virtual ~IdentityTokenIssuer() = default;
    // subject: the provider's own user id (not a secret). Empty Secret when it cannot be stored.
    virtual engine::Secret IssueIdentityToken(IdentityProvider provider, const std::string& subject) = 0;
};

}  // namespace platform
