/*
 * Signs the device in to the backend, links outside identities to the account and stores what the
 * next launch needs. Authenticate picks a flow from the stored kind, and a successful sign-in
 * records the player id and session ticket before it tells its listener. Secrets live in the
 * credential store and the rest in PlayerPrefs. Flows read their input back from there, so a
 * ticket, e-mail or password must be stored before the flow starts. Callbacks given to the client
 * pass through Guard, which drops answers that arrive after the service is destroyed.
 */
#include "backend/BackendAuthService.h"

#include <uuid/uuid.h>

#include "backend/BackendFacilities.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/backend/BackendClient.h"
#include "platform/identity/AppleSignIn.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "platform/store/CredentialStore.h"

using engine::Debug;
using engine::PlayerPrefs;
using engine::Secret;
using platform::BackendError;
using platform::LoginResult;

namespace {

// Installed devices hold data under these names, so a changed name makes the old value
// unreachable; for kSilentLoginKey that would mean a new account. The ticket, the password and the
// two custom ids belong to the credential store, the others to the preferences.
constexpr const char* kAuthType = "PlayFabAuthType";
constexpr const char* kAuthTicket = "AuthTicket";
constexpr const char* kSilentLoginKey = "SilentLoginKey";
constexpr const char* kRememberMe = "PlayFabLoginRemember";
constexpr const char* kRememberMeId = "PlayFabIdPassGuid";
constexpr const char* kEmail = "UserEmail";
constexpr const char* kPassword = "UserPassword";
constexpr const char* kUsername = "UserName";

// g_instance is the service in use, whoever made it; g_owned holds just the one that Instance()
// made itself.
BackendAuthService* g_instance = nullptr;
std::unique_ptr<BackendAuthService> g_owned;

platform::BackendClient& Client() {
    return BackendFacilities::client();
}
platform::CredentialStore& Credentials() {
    return BackendFacilities::credentials();
}

// A missing entry reads as an empty Secret. WriteCredential deletes on empty, so "missing" and
// "empty" are one state to the callers.
Secret ReadCredential(const char* name) {
    std::optional<Secret> v = Credentials().Get(name);
    return v ? *v : Secret();
}

void WriteCredential(const char* name, const Secret& value) {
    if (value.empty()) {
        Credentials().Delete(name);
        return;
    }
    // A failed write is logged by name, without the value. The caller is not told and carries on
    // with the value it has in hand.
    if (!Credentials().Set(name, value))
        Debug::LogError(std::string("Sign-in: could not keep \"") + name + "\"");
}

// The apple flag adds a third code that counts as "held by another account" for Apple links alone.
bool AlreadyLinked(int code, bool apple) {
    return code == platform::BackendErrorCode::kAccountAlreadyLinked ||
           code == platform::BackendErrorCode::kLinkedAccountAlreadyClaimed ||
           (apple && code == platform::BackendErrorCode::kAppleLinkedElsewhere);
}

}  // namespace

std::string BackendAuthService::BackendId;
// Usually the backend's session ticket. During an Apple link it holds Apple's identity token,
// which the account component picks up if the player chooses to retrieve the other account.
Secret BackendAuthService::SessionTicket;

// The events are static, so listeners can subscribe before a service exists, and their
// subscriptions outlast any one instance.
engine::Event<const LoginResult&> BackendAuthService::OnSilentLoginSuccess;
engine::Event<const BackendError&> BackendAuthService::OnSilentError;
engine::Event<const LoginResult&> BackendAuthService::OnEmailLoginSuccess;
engine::Event<const BackendError&> BackendAuthService::OnEmailError;
engine::Event<const LoginResult&> BackendAuthService::OnSignUpSuccess;
engine::Event<const BackendError&> BackendAuthService::OnSignUpError;
engine::Event<const LoginResult&> BackendAuthService::OnFacebookSuccess;
engine::Event<const BackendError&> BackendAuthService::OnFacebookError;
engine::Event<> BackendAuthService::OnFacebookLinkSuccess;
engine::Event<const BackendError&> BackendAuthService::OnFacebookLinkFailed;
engine::Event<const LoginResult&> BackendAuthService::OnGoogleLoginSuccess;
engine::Event<const BackendError&> BackendAuthService::OnGoogleLoginError;
engine::Event<> BackendAuthService::OnGooglePlayGamesLinkSuccessful;
engine::Event<const BackendError&> BackendAuthService::OnGooglePlayGamesLinkFailed;
engine::Event<const LoginResult&> BackendAuthService::OnGamecenterLoginSuccess;
engine::Event<const BackendError&> BackendAuthService::OnGamecenterLoginError;
engine::Event<> BackendAuthService::OnGamecenterLinkSuccess;
engine::Event<const BackendError&> BackendAuthService::OnGamecenterLinkError;
engine::Event<> BackendAuthService::OnAppleLinkSuccess;
engine::Event<const LoginResult&> BackendAuthService::OnAppleLoginSuccess;
engine::Event<> BackendAuthService::OnAppleAlreadyLinked;
engine::Event<const BackendError&> BackendAuthService::OnAppleLinkFail;

BackendAuthService::BackendAuthService() {
    // The service built last becomes the one in use, also when it was not made by Instance().
    g_instance = this;
}

BackendAuthService::~BackendAuthService() {
    // The test matters when services overlap. If Instance() replaces an old g_owned, the new
    // service is constructed and registered first and the old one destroyed after; without the
    // test the old one would clear the new pointer.
    if (g_instance == this) g_instance = nullptr;
}

BackendAuthService* BackendAuthService::Instance() {
    // The constructor sets g_instance, so the pointer is valid by the time it is returned.
    if (!g_instance) g_owned = std::make_unique<BackendAuthService>();
    return g_instance;
}

// Wraps a callback so that it can capture this without keeping the service alive. The wrapper
// holds a weak reference to alive_, which expires with the service. It takes whatever arguments
// the client passes, so one template serves results, errors and access codes. The wrapped function
// is called as const, so a mutable lambda does not compile here.
template <class F>
auto BackendAuthService::Guard(F fn) {
    std::weak_ptr<int> alive = alive_;
    return [alive, fn = std::move(fn)](auto&&... args) {
        // Tested before fn runs, because fn may use the captured this.
        if (alive.expired()) return;
        fn(std::forward<decltype(args)>(args)...);
    };
}

// --- stored state ---

Authtypes BackendAuthService::AuthType() const {
    // A device with nothing stored reads 0, which is None and leads to the silent sign-in. A value
    // outside the enum is cast unchanged and ends in Authenticate's default case.
    return static_cast<Authtypes>(PlayerPrefs::GetInt(kAuthType, 0));
}
void BackendAuthService::set_AuthType(Authtypes kind) {
    PlayerPrefs::SetInt(kAuthType, static_cast<int>(kind));
}

Secret BackendAuthService::AuthTicket() const {
    return ReadCredential(kAuthTicket);
}
void BackendAuthService::set_AuthTicket(const Secret& ticket) {
    // An empty ticket deletes the stored one.
    WriteCredential(kAuthTicket, ticket);
}

Secret BackendAuthService::ProtectedCustomId(const char* name) {
    Secret kept = ReadCredential(name);
    // Older builds kept the custom ids as plain preferences: move such a copy over once.
    if (PlayerPrefs::HoldsText(name)) {
        // If both copies exist, the protected one wins and the plain one is just deleted below.
        if (kept.empty()) {
            Secret plain(PlayerPrefs::GetString(name));
            if (!Credentials().Set(name, plain)) {
                Debug::LogError(std::string("Sign-in: could not move \"") + name + "\" to protected storage");
                return plain;  // the plain copy stays, so nothing is lost
            }
            kept = plain;
        }
        // Reached when the credential store already had an id or has just accepted this one, so
        // the id is not lost between the two places.
        PlayerPrefs::DeleteKey(name);
        Debug::Log(std::string("Sign-in: moved \"") + name + "\" to protected storage");
    }
    return kept;
}

Secret BackendAuthService::SilentLoginKey() {
    Secret key = ProtectedCustomId(kSilentLoginKey);
    if (key.empty()) {
        // The backend knows a silent account by this id alone. A device without one gets a new id,
        // and the silent sign-in then creates a new account for it.
        key = NewGuid();
        WriteCredential(kSilentLoginKey, key);
    }
    return key;
}

bool BackendAuthService::RememberMe() const {
    // A missing flag reads as off.
    return PlayerPrefs::GetInt(kRememberMe, 0) != 0;
}
void BackendAuthService::set_RememberMe(bool on) {
    PlayerPrefs::SetInt(kRememberMe, on ? 1 : 0);
}

Secret BackendAuthService::RememberMeId() {
    return ProtectedCustomId(kRememberMeId);
}
void BackendAuthService::set_RememberMeId(const Secret& id) {
    // An empty id is a request for a new one; LinkFreshRememberMeId relies on this.
    WriteCredential(kRememberMeId, id.empty() ? NewGuid() : id);
    // Drops an old plain copy, which ProtectedCustomId could otherwise bring back if the protected
    // entry were missing.
    if (PlayerPrefs::HasKey(kRememberMeId)) PlayerPrefs::DeleteKey(kRememberMeId);
}

std::string BackendAuthService::Email() const {
    return PlayerPrefs::GetString(kEmail);
}
void BackendAuthService::set_Email(const std::string& email) {
    PlayerPrefs::SetString(kEmail, email);
}

Secret BackendAuthService::Password() const {
    return ReadCredential(kPassword);
}
void BackendAuthService::set_Password(const Secret& password) {
    WriteCredential(kPassword, password);
}

std::string BackendAuthService::Username() const {
    return PlayerPrefs::GetString(kUsername);
}
void BackendAuthService::set_Username(const std::string& name) {
    PlayerPrefs::SetString(kUsername, name);
}

Secret BackendAuthService::NewGuid() {
    uuid_t id;
    uuid_generate_random(id);
    // The text form has 32 hex digits and 4 hyphens, 36 characters, plus a terminating zero that
    // makes 37. The Secret takes the 36 without the zero.
    char text[37];
    uuid_unparse_lower(id, text);
    return Secret(std::string(text, 36));
}

void BackendAuthService::Record(const LoginResult& result) {
    // Done before the events are raised, so that handlers find the new player and ticket in place.
    BackendId = result.playerId;
    SessionTicket = result.sessionTicket;
}

// --- sign-in ---

void BackendAuthService::Authenticate() {
    switch (AuthType()) {
        // A first launch and a returning silent player take the same path; what differs is whether
        // SilentLoginKey() finds an id or makes one.
        case Authtypes::None:
        case Authtypes::Silent:
            SilentlyAuthenticate(nullptr);
            break;
        case Authtypes::EmailAndPassword:
            AuthenticateEmailPassword();
            break;
        case Authtypes::Facebook:
            // Uses the ticket kept from the last social sign-in. False means that a lost link
            // gives an error instead of a new, empty account.
            AuthenticateFacebook(false);
            break;
        case Authtypes::Google:
            LoginWithGooglePlayGames();
            break;
        case Authtypes::LoginGamecenter:
            Login();
            break;
        case Authtypes::Apple:
            AppleLogin();
            break;
        default:
            break;  // kinds nothing stores: no sign-in
    }
}

void BackendAuthService::SilentlyAuthenticate(LoginCallback callback) {
    // Read first: on a first launch this creates and stores the id before the request goes out.
    Secret key = SilentLoginKey();
    // True lets the backend create the account when it does not know the id. The outcome goes
    // either to the callback or to the event, not to both.
    Client().LoginWithCustomId(key, true, InfoRequestParams, Guard([this, callback](const LoginResult& r) {
                                   Record(r);
                                   Debug::Log("Silent sign-in succeeded");
                                   // Also runs when sign-up or unlinking borrows this method, so
                                   // the stored kind becomes Silent until such a flow stores
                                   // another.
                                   set_AuthType(Authtypes::Silent);
                                   if (callback)
                                       callback(&r);
                                   else
                                       OnSilentLoginSuccess.Raise(r);
                               }),
                               Guard([callback](const BackendError& e) {
                                   // A caller with a callback gets null and no reason, so the
                                   // report is logged for it; event listeners get the full error.
                                   if (!callback) {
                                       OnSilentError.Raise(e);
                                       return;
                                   }
                                   callback(nullptr);
                                   Debug::Log("Silent sign-in failed: " + e.report);
                               }));
}

void BackendAuthService::AuthenticateEmailPassword() {
    // Four outcomes: flag on with an id tries the id; flag on without an id goes to the e-mail
    // sign-in; flag off with both fields empty falls back to the silent sign-in; flag off with at
    // least one field filled goes to the e-mail sign-in.
    if (RememberMe()) {
        Secret id = RememberMeId();
        if (!id.empty()) {
            // Never creates an account: a lost link falls back to the e-mail sign-in, which links
            // a fresh id, instead of opening an empty account.
            Client().LoginWithCustomId(id, false, InfoRequestParams, Guard([this](const LoginResult& r) {
                                           Record(r);
                                           set_AuthType(Authtypes::EmailAndPassword);
                                           OnEmailLoginSuccess.Raise(r);
                                       }),
                                       Guard([this](const BackendError& e) {
                                           Debug::Log("Remember-me sign-in refused (" +
                                                      std::to_string(e.code) + "); signing in by e-mail");
                                           // Leads to one more attempt at most, since EmailSignIn
                                           // does not come back to the id. The listener hears just
                                           // the final result.
                                           EmailSignIn();
                                       }));
            return;
        }
    } else if (Email().empty() && Password().empty()) {
        SilentlyAuthenticate(nullptr);
        return;
    }
    EmailSignIn();
}

void BackendAuthService::EmailSignIn() {
    Client().LoginWithEmailAddress(Email(), Password(), InfoRequestParams,
                                   Guard([this](const LoginResult& r) {
                                       Record(r);
                                       // With the flag off the stored kind stays as it was, so
                                       // this sign-in alone does not change how the next launch
                                       // starts.
                                       if (RememberMe()) {
                                           // Does not wait for the link's answer; the sign-in
                                           // counts as successful either way.
                                           LinkFreshRememberMeId();
                                           set_AuthType(Authtypes::EmailAndPassword);
                                       }
                                       OnEmailLoginSuccess.Raise(r);
                                   }),
                                   Guard([](const BackendError& e) { OnEmailError.Raise(e); }));
}

void BackendAuthService::LinkFreshRememberMeId() {
    // The empty Secret makes the setter store a new id, which the next line reads back and sends.
    set_RememberMeId(Secret());
    // The answer is ignored. If the link fails, the next remember-me sign-in is refused, falls
    // back to the e-mail sign-in and links another id there.
    Client().LinkCustomId(RememberMeId(), ForceLink, nullptr, nullptr);
}

void BackendAuthService::AuthenticateFacebook(bool canCreateAccount) {
    Debug::Log(std::string("Social network logged in: ") +
               (BackendFacilities::social().IsLoggedIn() ? "true" : "false"));
    // AuthTicket must hold the social network's access token by now; the login state logged above
    // does not stop the request.
    Client().LoginWithSocialToken(AuthTicket(), canCreateAccount, InfoRequestParams,
                                  Guard([this](const LoginResult& r) {
                                      Record(r);
                                      set_AuthType(Authtypes::Facebook);
                                      OnFacebookSuccess.Raise(r);
                                  }),
                                  Guard([](const BackendError& e) { OnFacebookError.Raise(e); }));
}

void BackendAuthService::LoginWithGooglePlayGames() {
    // Three answers in a row: the games-service sign-in, a server access code, then the backend
    // sign-in. The steps are nested because each needs the one before it.
    BackendFacilities::games().Authenticate(Guard([this](platform::SignInStatus status) {
        if (status != platform::SignInStatus::Success) {
            Debug::Log("Games-service sign-in status: " + std::to_string(static_cast<int>(status)));
            // Ends the flow with a log line and no event, so listeners hear nothing about a
            // cancelled sign-in.
            return;
        }
        BackendFacilities::games().RequestServerSideAccess(
            false, Guard([this](const Secret& code) {
                // The code itself goes into the request below; the stored copy is what the account
                // component later hands to the save manager.
                set_AuthTicket(code);
                Client().LoginWithGamesServiceCode(
                    code, false, InfoRequestParams, Guard([this](const LoginResult& r) {
                        Debug::Log("Games-service sign-in succeeded");
                        Record(r);
                        set_AuthType(Authtypes::Google);
                        OnGoogleLoginSuccess.Raise(r);
                    }),
                    Guard([](const BackendError& e) {
                        Debug::Log("Games-service sign-in failed: " + e.report);
                        OnGoogleLoginError.Raise(e);
                    }));
            }));
    }));
}

void BackendAuthService::AppleLogin() {
    // AuthTicket must hold Apple's identity token. It comes from an earlier successful link, or
    // from the account component's LoginWithApple.
    Client().LoginWithApple(AuthTicket(), false, InfoRequestParams, Guard([this](const LoginResult& r) {
                                Record(r);
                                set_AuthType(Authtypes::Apple);
                                OnAppleLoginSuccess.Raise(r);
                            }),
                            Guard([](const BackendError& e) {
                                Debug::Log("Apple sign-in failed: " + std::to_string(e.code));
                                // Sign-in failures share the link-failure event, so a listener
                                // cannot tell the two apart by the event.
                                OnAppleLinkFail.Raise(e);
                            }));
}

void BackendAuthService::Login() {}

void BackendAuthService::AuthenticateLoginGamecenter(const std::string&, const std::string&,
                                                     const std::string&, const std::string&,
                                                     const std::string&) {}

// --- links ---

void BackendAuthService::LinkFacebookWithBackend() {
    std::string name;
    // The name is just for the log line. The saveData test comes before data() is used, and a
    // player without a name gives an empty text.
    if (GameSavedDataManager* m = GameSavedDataManager::Get(); m && m->saveData)
        name = m->data().userSavedData.playerName.value_or("");
    Debug::Log("Linking the social account of " + name);
    platform::SocialSdk& sdk = BackendFacilities::social();
    // Returns without raising an event, so the caller gets no answer when the SDK is not ready or
    // nobody is logged in.
    if (!sdk.IsInitialized() || !sdk.IsLoggedIn()) return;
    Client().LinkSocialAccount(AuthTicket(), false, Guard([this](const platform::Empty&) {
                                   // The kind is stored before the event, so a handler that reads
                                   // AuthType() sees the new link. The other link methods keep the
                                   // same order.
                                   set_AuthType(Authtypes::Facebook);
                                   OnFacebookLinkSuccess.Raise();
                               }),
                               Guard([](const BackendError& e) {
                                   Debug::Log("Social account linking failed: " + e.report);
                                   OnFacebookLinkFailed.Raise(e);
                               }));
}

void BackendAuthService::LinkGooglePlayGamesServices() {
    // AuthTicket must hold the server access code, which the account component stores just before
    // this call.
    Client().LinkGamesServiceAccount(
        AuthTicket(), false, Guard([this](const platform::Empty&) {
            set_AuthType(Authtypes::Google);
            OnGooglePlayGamesLinkSuccessful.Raise();
        }),
        Guard([](const BackendError& e) { OnGooglePlayGamesLinkFailed.Raise(e); }));
}

void BackendAuthService::AutheticateLinkGamecenter(const std::string& gameCenterId,
                                                   const std::string& publicKeyUrl, const std::string& salt,
                                                   const std::string& signature,
                                                   const std::string& timestamp) {
    // Filled by position, so the order here must match the order of the struct's fields.
    platform::GameCenterIdentity identity{gameCenterId, publicKeyUrl, salt, signature, timestamp};
    Client().LinkGameCenterAccount(identity, false, Guard([this](const platform::Empty&) {
                                       // Stores the kind that Authenticate has a case for;
                                       // LinkGamecenter would end in its default branch.
                                       set_AuthType(Authtypes::LoginGamecenter);
                                       Debug::Log("Game Center account linked");
                                       OnGamecenterLinkSuccess.Raise();
                                   }),
                                   Guard([](const BackendError& e) { OnGamecenterLinkError.Raise(e); }));
}

void BackendAuthService::AuthenticateApple(bool forceLink, std::function<void()> fail) {
    // The plug-in is fetched on first use. From then on ManualUpdate drives it, and the answers
    // below depend on those updates.
    if (!m_AppleSignInManager) Initialize();
    // Shared ending for the case that Apple yields no usable token. It captures this, and is
    // called just from guarded callbacks, so the service still exists when it runs. The fail
    // callback may be null.
    auto failed = [this, fail](const std::string& why) {
        Debug::Log("Apple sign-in gave no identity token: " + why);
        Error = "Retrieving Apple Id Token failed.";
        if (fail) fail();
    };
    m_AppleSignInManager->LoginWithAppleId(
        platform::AppleSignIn::kIncludeFullName | platform::AppleSignIn::kIncludeEmail, "", "",
        Guard([this, forceLink, failed](const platform::AppleCredential& credential) {
            // A credential of another kind, or one with an empty token, cannot be linked and
            // counts as a failure.
            if (credential.kind != platform::AppleCredential::Kind::AppleId ||
                credential.identityToken.empty()) {
                failed("another credential");
                return;
            }
            // Set before the link request, so that a refused link leaves the token where
            // LoginWithApple can find it.
            SessionTicket = credential.identityToken;
            LinkWithAppleAccount(forceLink, credential.identityToken);
        }),
        Guard([failed](const platform::AppleError& e) { failed("error " + std::to_string(e.code)); }));
}

void BackendAuthService::LinkWithAppleAccount(bool forceLink, const Secret& token) {
    // The token is captured by value because the answer comes after this call, and its reference
    // argument, are gone.
    Client().LinkApple(token, forceLink, Guard([this, token](const platform::Empty&) {
                           // Stored on success alone, so a refused link leaves the previous ticket
                           // in use.
                           set_AuthTicket(token);
                           set_AuthType(Authtypes::Apple);
                           OnAppleLinkSuccess.Raise();
                       }),
                       Guard([](const BackendError& e) {
                           // Three codes lead to the already-linked event, which carries no error;
                           // the other codes pass theirs on through OnAppleLinkFail.
                           if (AlreadyLinked(e.code, true))
                               OnAppleAlreadyLinked.Raise();
                           else
                               OnAppleLinkFail.Raise(e);
                       }));
}

// --- accounts ---

void BackendAuthService::SignupToBackend() {
    // Signs in with the device id first, because the user name and password are then added to that
    // account. The callback is called from SilentlyAuthenticate's guarded handlers, so it needs no
    // Guard of its own.
    SilentlyAuthenticate([this](const LoginResult* device) {
        if (!device) {
            OnSignUpError.Raise(platform::MakeBackendError(platform::BackendErrorCode::kSilentLoginFailed,
                                                           "Silent Authentication by Device failed"));
            return;
        }
        // Copied because the pointer is good just for the length of this callback, while the
        // answer below comes later.
        LoginResult result = *device;
        // Without a user name the player id takes its place: an empty name and the id "A1B2"
        // register as "A1B2".
        std::string user = Username().empty() ? result.playerId : Username();
        Client().AddUsernamePassword(user, Email(), Password(), Guard([this, result](const std::string&) {
                                         // Without a listener the rest is skipped: the stored kind
                                         // stays Silent, as the device sign-in left it, and no
                                         // remember-me id is linked.
                                         if (!OnSignUpSuccess.HasSubscribers()) return;
                                         Record(result);
                                         if (RememberMe()) LinkFreshRememberMeId();
                                         set_AuthType(Authtypes::EmailAndPassword);
                                         OnSignUpSuccess.Raise(result);
                                     }),
                                     Guard([](const BackendError& e) { OnSignUpError.Raise(e); }));
    });
}

void BackendAuthService::UnlinkSilentAuth() {
    // The unlink request is sent from the sign-in's callback, so it follows that sign-in instead
    // of overtaking it. The id stays stored on the device.
    SilentlyAuthenticate(
        [this](const LoginResult*) { Client().UnlinkCustomId(SilentLoginKey(), nullptr, nullptr); });
}

void BackendAuthService::ClearRememberMe() {
    // A deleted flag reads as off. The stored e-mail and password are left alone.
    PlayerPrefs::DeleteKey(kRememberMe);
    Credentials().Delete(kRememberMeId);
    // Both copies must go: a plain one left behind would be moved back into protected storage by
    // the next RememberMeId() call.
    if (PlayerPrefs::HasKey(kRememberMeId)) PlayerPrefs::DeleteKey(kRememberMeId);
}

void BackendAuthService::DeleteAccount(std::function<void()> onSuccess) {
    // Builds the success handler for one provider. The name is kept as a bare pointer until the
    // answer arrives, so pass a string literal.
    auto done = [onSuccess](const char* what) {
        return [onSuccess, what](const platform::Empty&) {
            Debug::Log(std::string(what) + " account unlinked");
            if (onSuccess) onSuccess();
        };
    };
    // A refused unlink is just logged. onSuccess does not run, so the caller keeps the device's
    // data.
    auto failed = [](const BackendError& e) { Debug::Log("Unlinking failed: " + e.report); };
    // The kind is read when the call starts, so the caller must not clear the preferences before
    // onSuccess.
    switch (AuthType()) {
        case Authtypes::Apple:
            Client().UnlinkApple(Guard(done("Apple")), Guard(failed));
            break;
        case Authtypes::Google:
            Client().UnlinkGamesServiceAccount(Guard(done("Games-service")), Guard(failed));
            break;
        case Authtypes::Facebook:
            Client().UnlinkSocialAccount(Guard(done("Social-network")), Guard(failed));
            break;
        default:
            break;  // nothing to unlink for the other kinds
    }
}

void BackendAuthService::Initialize() {
    // Borrowed from BackendFacilities; the service does not delete it.
    m_AppleSignInManager = &BackendFacilities::apple();
}

void BackendAuthService::ManualUpdate() {
    // The pointer is null until AuthenticateApple has run once, so calling this on each frame
    // before then does nothing.
    if (m_AppleSignInManager) m_AppleSignInManager->Update();
}
