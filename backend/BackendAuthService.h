#pragma once
// The game's one sign-in service for the hosted game backend. It remembers how the player last
// signed in (the stored Authtypes kind and one identity ticket), signs in that way at every
// launch, and carries out the account operations behind the account windows. Every outcome is
// reported through the static events below; raising one without a subscriber does nothing.
//
// A plain object for the whole process, made on first use and never destroyed. Main thread only:
// every backend and provider answer arrives on the main thread, one or more frames after its
// request.
//
// Credentials ("AuthTicket", "UserPassword", "SilentLoginKey", "PlayFabIdPassGuid") live in the
// platform's protected credential storage under those names, never in the plain preference store;
// a custom id found in the plain store (older builds) is moved over on first read. Nothing here
// writes a credential to a log line.
#include <functional>
#include <memory>
#include <string>

#include "backend/Authtypes.h"
#include "engine/Event.h"
#include "engine/Secret.h"
#include "platform/backend/BackendTypes.h"

namespace platform {
class AppleSignIn;
}

class BackendAuthService {
  public:
    // Called with the result, or with null when the sign-in failed.
    using LoginCallback = std::function<void(const platform::LoginResult*)>;

    // Constructing a service also makes it the instance.
    BackendAuthService();
    ~BackendAuthService();
    BackendAuthService(const BackendAuthService&) = delete;
    BackendAuthService& operator=(const BackendAuthService&) = delete;

    // The one service; made on first use. Never null.
    static BackendAuthService* Instance();

    // Backend player id of the last successful sign-in; empty before the first.
    static std::string BackendId;
    // Session ticket of the last successful sign-in (an Apple link attempt also keeps the Apple
    // identity token here as soon as the plug-in delivers it).
    static engine::Secret SessionTicket;

    // --- events, in declaration order ---
    static engine::Event<const platform::LoginResult&> OnSilentLoginSuccess;
    static engine::Event<const platform::BackendError&> OnSilentError;
    static engine::Event<const platform::LoginResult&> OnEmailLoginSuccess;
    static engine::Event<const platform::BackendError&> OnEmailError;
    static engine::Event<const platform::LoginResult&> OnSignUpSuccess;
    static engine::Event<const platform::BackendError&> OnSignUpError;
    static engine::Event<const platform::LoginResult&> OnFacebookSuccess;
    static engine::Event<const platform::BackendError&> OnFacebookError;
    static engine::Event<> OnFacebookLinkSuccess;
    static engine::Event<const platform::BackendError&> OnFacebookLinkFailed;
    static engine::Event<const platform::LoginResult&> OnGoogleLoginSuccess;
    static engine::Event<const platform::BackendError&> OnGoogleLoginError;
    static engine::Event<> OnGooglePlayGamesLinkSuccessful;
    static engine::Event<const platform::BackendError&> OnGooglePlayGamesLinkFailed;
    static engine::Event<const platform::LoginResult&> OnGamecenterLoginSuccess;  // never raised
    static engine::Event<const platform::BackendError&> OnGamecenterLoginError;   // never raised
    static engine::Event<> OnGamecenterLinkSuccess;
    static engine::Event<const platform::BackendError&> OnGamecenterLinkError;
    static engine::Event<> OnAppleLinkSuccess;
    static engine::Event<const platform::LoginResult&> OnAppleLoginSuccess;
    static engine::Event<> OnAppleAlreadyLinked;
    static engine::Event<const platform::BackendError&> OnAppleLinkFail;

    // Attached to every sign-in request so the result carries profile, title data, user data and
    // balances; the start-up sign-in sets it before its first request.
    platform::InfoRequestParams InfoRequestParams;
    // Sent as the force-link flag when a remember-me id is linked. Nothing sets it.
    bool ForceLink = false;
    // Not read by the game. Error receives "Retrieving Apple Id Token failed." when an Apple
    // sign-in yields no identity token.
    std::string Token;
    std::string Error;

    // --- stored sign-in state ---
    // "PlayFabAuthType", default None.
    Authtypes AuthType() const;
    void set_AuthType(Authtypes kind);
    // "AuthTicket" (protected): a social access token, games-service server code or Apple
    // identity token. Setting an empty ticket removes it.
    engine::Secret AuthTicket() const;
    void set_AuthTicket(const engine::Secret& ticket);
    // "SilentLoginKey" (protected): the device custom id, a new GUID stored on the first read.
    engine::Secret SilentLoginKey();
    // "PlayFabLoginRemember": any non-zero value reads as on; stored as 0 or 1.
    bool RememberMe() const;
    void set_RememberMe(bool on);
    // "PlayFabIdPassGuid" (protected): the remember-me custom id. Setting an empty id stores a
    // new GUID.
    engine::Secret RememberMeId();
    void set_RememberMeId(const engine::Secret& id);
    // "UserEmail".
    std::string Email() const;
    void set_Email(const std::string& email);
    // "UserPassword" (protected). Setting an empty password removes it.
    engine::Secret Password() const;
    void set_Password(const engine::Secret& password);
    // "UserName".
    std::string Username() const;
    void set_Username(const std::string& name);

    // A new random custom id: 36 characters, lower-case hex in groups 8-4-4-4-12.
    static engine::Secret NewGuid();

    // --- operations ---
    // Signs in by the stored kind; kinds with no sign-in send nothing and raise nothing.
    void Authenticate();
    // Device sign-in with SilentLoginKey (creating the account for a new id).
    void SilentlyAuthenticate(LoginCallback callback);
    // Remember-me sign-in, device sign-in or e-mail sign-in.
    void AuthenticateEmailPassword();
    // Social-network sign-in with AuthTicket as access token.
    void AuthenticateFacebook(bool canCreateAccount);
    void LoginWithGooglePlayGames();
    // Apple sign-in with AuthTicket as identity token; never creates an account.
    void AppleLogin();
    // Game Center sign-in: completes at once and does nothing (there is no Game Center here).
    void Login();
    void AuthenticateLoginGamecenter(const std::string& gameCenterId, const std::string& publicKeyUrl,
                                     const std::string& salt, const std::string& signature,
                                     const std::string& timestamp);
    void LinkFacebookWithBackend();
    void LinkGooglePlayGamesServices();
    void AutheticateLinkGamecenter(const std::string& gameCenterId, const std::string& publicKeyUrl,
                                   const std::string& salt, const std::string& signature,
                                   const std::string& timestamp);
    // Obtains an Apple identity token from the plug-in (answers only while ManualUpdate is
    // pumped) and links it; fail runs when no token came.
    void AuthenticateApple(bool forceLink, std::function<void()> fail);
    void LinkWithAppleAccount(bool forceLink, const engine::Secret& token);
    // Device sign-in, then adds the stored e-mail, user name and password to that account.
    void SignupToBackend();
    // Device sign-in, then unlinks the device custom id.
    void UnlinkSilentAuth();
    // Deletes "PlayFabLoginRemember" and "PlayFabIdPassGuid".
    void ClearRememberMe();
    // Unlinks the identity of the stored kind (Apple, Google, Facebook); other kinds send nothing
    // and never call onSuccess.
    void DeleteAccount(std::function<void()> onSuccess);
    // Takes the Apple plug-in.
    void Initialize();
    // Lets the Apple plug-in deliver its pending answers; nothing before Initialize.
    void ManualUpdate();

    platform::AppleSignIn* m_AppleSignInManager = nullptr;

  private:
    void Record(const platform::LoginResult& result);
    void EmailSignIn();
    void LinkFreshRememberMeId();
    engine::Secret ProtectedCustomId(const char* name);
    // Runs fn only while this service is alive (answers may outlive a test's service).
    template <class F>
    auto Guard(F fn);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
