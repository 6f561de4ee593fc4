/*
 * Hands out the platform facilities by reference, choosing on every call between two process-wide
 * holders: the installed set of raw pointers, which wins member by member, and the embedded
 * objects, each made the first time it is asked for without an installed counterpart. The embedded
 * sign-in helpers are all built on one shared embedded backend, so an account made through one is
 * looked up in the same service by the others.
 */
#include "backend/BackendFacilities.h"

#include <memory>

#include "backend/SecureCredentialStore.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"

namespace {

// The backend is declared first so that it is destroyed last, after the helpers that were
// constructed with a reference to it.
struct Embedded {
    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::unique_ptr<platform::SocialSdk> social;
    std::unique_ptr<platform::GamesService> games;
    std::unique_ptr<platform::AppleSignIn> apple;
    std::unique_ptr<SecureCredentialStore> credentials;
};

BackendFacilities::Set& Installed() {
    static BackendFacilities::Set set;
    return set;
}

// Made on first need and kept for the process: answers in flight hold references to them.
Embedded& Made() {
    static Embedded e;
    return e;
}

platform::EmbeddedBackend& EmbeddedService() {
    Embedded& e = Made();
    if (!e.backend) e.backend = std::make_unique<platform::EmbeddedBackend>();
    return *e.backend;
}

}  // namespace

void BackendFacilities::Use(const Set& set) {
    // Replaces the whole set: a member left null here also drops the one an earlier call
    // installed.
    Installed() = set;
}

void BackendFacilities::Clear() {
    Installed() = Set{};
}

platform::BackendClient& BackendFacilities::client() {
    if (Installed().client) return *Installed().client;
    return EmbeddedService();
}

platform::BackendClient* BackendFacilities::installedClient() {
    return Installed().client;
}

platform::SocialSdk& BackendFacilities::social() {
    if (Installed().social) return *Installed().social;
    Embedded& e = Made();
    // Takes the embedded backend even when only a client is installed; a set that replaces the
    // client should bring its matching helpers too.
    if (!e.social) e.social = std::make_unique<platform::SocialSdk>(EmbeddedService());
    return *e.social;
}

platform::GamesService& BackendFacilities::games() {
    if (Installed().games) return *Installed().games;
    Embedded& e = Made();
    if (!e.games) {
        e.games = std::make_unique<platform::GamesService>(EmbeddedService());
        // The platform's games service is ready once the game has started.
        e.games->Activate();
    }
    return *e.games;
}

platform::AppleSignIn& BackendFacilities::apple() {
    if (Installed().apple) return *Installed().apple;
    Embedded& e = Made();
    if (!e.apple) e.apple = std::make_unique<platform::AppleSignIn>(EmbeddedService());
    return *e.apple;
}

platform::CredentialStore& BackendFacilities::credentials() {
    if (Installed().credentials) return *Installed().credentials;
    Embedded& e = Made();
    if (!e.credentials) e.credentials = std::make_unique<SecureCredentialStore>();
    return *e.credentials;
}
