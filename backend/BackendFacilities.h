#pragma once
// The platform facilities the backend folder talks to: the backend client, the social-network
// SDK, the games-service sign-in, the Apple plug-in and the protected credential storage. One set
// for the whole process. Tests install their own; otherwise the first use installs the embedded
// ones (the service that runs on this machine and its sign-in stand-ins, credentials in the
// engine's secure store).
namespace platform {
class AppleSignIn;
class BackendClient;
class CredentialStore;
class GamesService;
class SocialSdk;
}  // namespace platform

class BackendFacilities {
  public:
    // Not owned by the set; each must outlive its use (the pending answers included).
    struct Set {
        platform::BackendClient* client = nullptr;
        platform::SocialSdk* social = nullptr;
        platform::GamesService* games = nullptr;
        platform::AppleSignIn* apple = nullptr;
        platform::CredentialStore* credentials = nullptr;
    };

    // Installs a set (any member may be null: the embedded one stands in for it).
    static void Use(const Set& set);
    // Forgets the installed set; the embedded facilities, if they were made, are kept for reuse.
    static void Clear();

    static platform::BackendClient& client();
    // The client a platform set-up installed, or null when none was: the save manager's mirror
    // sends only to an installed service, never to an embedded one made on the spot.
    static platform::BackendClient* installedClient();
    static platform::SocialSdk& social();
    static platform::GamesService& games();
    static platform::AppleSignIn& apple();
    static platform::CredentialStore& credentials();
};
