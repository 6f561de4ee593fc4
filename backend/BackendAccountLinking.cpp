/*
 * Turns requests from the account windows into calls on the sign-in service, and turns the
 * service's answers into saved state, a window or an account reset. The answers arrive later
 * through static events that are heard between OnEnable and OnDisable. Link answers go to
 * CommonLinkSuccess, which saves the current game to the cloud, and login answers go to
 * AccountSwitch, which hands the save manager to the other account. The social and games-service
 * flows store their token as the service's AuthTicket before calling it, because the service reads
 * the ticket back from storage instead of taking it as an argument.
 */
#include "backend/BackendAccountLinking.h"

#include <map>

#include "backend/AccountAlreadyLinked.h"
#include "backend/AccountWindow.h"
#include "backend/AppleAlreadyLinked.h"
#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/GoogleAlreadyLinked.h"
#include "backend/LoginWindow.h"
#include "backend/SettingWindow.h"
#include "backend/SignupWindow.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/TypeNames.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "platform/DeviceIdentity.h"
#include "platform/backend/BackendClient.h"
#include "platform/backend/BackendTypes.h"
#include "platform/identity/GamesService.h"
#include "platform/identity/SocialSdk.h"
#include "platform/store/CredentialStore.h"

using Assets::Brimvale::Scripts::UI::UIManager;
using engine::Debug;
using platform::BackendError;
using platform::LoginResult;
namespace codes = platform::BackendErrorCode;

namespace {

// Looks the manager up on each call instead of keeping a pointer. A missing manager is reported
// here and comes back as null, so callers test the result and skip their window step.
UIManager* Ui() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("window manager (UIManager.UI)");
    return ui;
}

// Works like Ui(): a missing manager is reported once here, and the caller skips the step that
// needed it.
GameSavedDataManager* Saves() {
    GameSavedDataManager* saves = GameSavedDataManager::Get();
    if (!saves) MissingReference("save manager (GameSavedDataManager)");
    return saves;
}

// Two backend codes count as one case: the identity belongs to another backend account. The social
// and games-service link failures use this to choose a window instead of a plain failure.
bool HeldElsewhere(int code) {
    return code == codes::kAccountAlreadyLinked || code == codes::kLinkedAccountAlreadyClaimed;
}

std::string Name() { return FullTypeName(typeid(BackendAccountLinking)); }

}  // namespace

// Instance() creates the service if there is none yet. The pointer is borrowed; this component
// does not delete it.
BackendAccountLinking::BackendAccountLinking() : AuthService(BackendAuthService::Instance()) {}

void BackendAccountLinking::OnEnable() {
    using S = BackendAuthService;
    // Starts the list afresh, so that it holds the tokens of this enable alone.
    tokens_.clear();
    // Owner-bound: a handler never outlives the component, even if OnDisable is skipped.
    auto add = [this](auto& event, auto handler) { tokens_.push_back(event.Add(this, handler)); };
    // The service's silent and sign-up events get no handler here: a sign-up started by this
    // component is answered through its own client callbacks.
    add(S::OnFacebookLinkSuccess, [this] { OnFacebookLinkSuccessListner(); });
    add(S::OnFacebookLinkFailed, [this](const BackendError& e) { OnFacebookLinkFailedListner(e); });
    add(S::OnFacebookSuccess, [this](const LoginResult& r) { OnFacebookLoginSuccessListner(r); });
    add(S::OnFacebookError, [this](const BackendError& e) { OnFacebookLoginFailedListner(e); });
    add(S::OnEmailLoginSuccess, [this](const LoginResult& r) { OnLoginWithEmailSuccess(r); });
    add(S::OnEmailError, [this](const BackendError& e) { OnLoginWithEmailError(e); });
    add(S::OnGooglePlayGamesLinkSuccessful, [this] { OnGooglePlayGamesLinkSuccessfulListner(); });
    add(S::OnGooglePlayGamesLinkFailed, [this](const BackendError& e) { OnGooglePlayGamesLinkFailedfulListner(e); });
    add(S::OnGoogleLoginSuccess, [this](const LoginResult& r) { OnGoogleLoginSuccessListner(r); });
    add(S::OnGoogleLoginError, [this](const BackendError& e) { OnGoogleLoginFailedListner(e); });
    add(S::OnGamecenterLinkSuccess, [this] { OnGameCenterLinkSuccess(); });
    add(S::OnGamecenterLinkError, [this](const BackendError& e) { OnGameCenterLinkError(e); });
    add(S::OnGamecenterLoginSuccess, [this](const LoginResult& r) { onGameCenterLoginSuccess(r); });
    add(S::OnGamecenterLoginError, [this](const BackendError& e) { onGameCenterLoginFailure(e); });
    add(S::OnAppleLinkSuccess, [this] { OnAccountSuccessFullyLinkedWithApple(); });
    add(S::OnAppleLoginSuccess, [this](const LoginResult& r) { OnApplekLoginSuccessListner(r); });
    add(S::OnAppleAlreadyLinked, [this] { OnAlreadyLinkedApple(); });
    // The service raises this event for a refused Apple sign-in as well as for a refused Apple
    // link, so the one handler serves both.
    add(S::OnAppleLinkFail, [this](const BackendError& e) { OnAccountLinkingFailApple(e); });
}

void BackendAccountLinking::OnDisable() {
    using S = BackendAuthService;
    // Tokens are unique per event, so removing each from every event drops exactly ours.
    for (engine::EventToken t : tokens_) {
        // A token does not say which event it came from, hence the full sweep: 18 tokens against
        // 18 events make 324 Remove calls, of which 18 match. An event added in OnEnable needs its
        // Remove here too, or its handler stays subscribed while the component is disabled.
        S::OnFacebookLinkSuccess.Remove(t), S::OnFacebookLinkFailed.Remove(t), S::OnFacebookSuccess.Remove(t);
        S::OnFacebookError.Remove(t), S::OnEmailLoginSuccess.Remove(t), S::OnEmailError.Remove(t);
        S::OnGooglePlayGamesLinkSuccessful.Remove(t), S::OnGooglePlayGamesLinkFailed.Remove(t);
        S::OnGoogleLoginSuccess.Remove(t), S::OnGoogleLoginError.Remove(t);
        S::OnGamecenterLinkSuccess.Remove(t), S::OnGamecenterLinkError.Remove(t);
        S::OnGamecenterLoginSuccess.Remove(t), S::OnGamecenterLoginError.Remove(t);
        S::OnAppleLinkSuccess.Remove(t), S::OnAppleLoginSuccess.Remove(t), S::OnAppleAlreadyLinked.Remove(t);
        S::OnAppleLinkFail.Remove(t);
    }
    tokens_.clear();
}

// The SDK is shared through BackendFacilities and may already be up, hence the test. It has to be
// initialised before a social link, because the service's LinkFacebookWithBackend returns without
// raising an event otherwise.
void BackendAccountLinking::Start() {
    platform::SocialSdk& sdk = BackendFacilities::social();
    if (!sdk.IsInitialized()) sdk.Init();
}

// Does nothing until the service's AuthenticateApple has fetched the Apple plug-in.
void BackendAccountLinking::Update() { AuthService->ManualUpdate(); }

// --- shared endings ---

void BackendAccountLinking::CommonLinkSuccess(bool reward) {
    // Without a save manager the whole ending is skipped: no reward, no upload and no settings
    // window.
    GameSavedDataManager* saves = Saves();
    if (!saves) return;
    // Set before the upload, so that the cloud copy carries this device's id.
    saves->set_LoginDeviceGUID(platform::DeviceIdentity::UniqueIdentifier());
    // Social, games-service and Apple links pass true; Game Center passes false. The reward also
    // goes in before the upload, so the saved copy includes it.
    if (reward) saves->set_gem(kLinkReward);
    saves->SaveAllDataToCloud();
    OpenSettings();
}

void BackendAccountLinking::OpenSettings() {
    if (UIManager* ui = Ui()) ui->OpenWindow<Assets::Brimvale::Scripts::UI::SettingWindow>();
}

// The ticket is read from protected storage at this moment, so a flow must have stored its own
// before it gets here. After a deletion the store has been wiped and an empty ticket is passed.
void BackendAccountLinking::AccountSwitch(Authtypes kind) {
    if (GameSavedDataManager* saves = Saves()) saves->ResetData(static_cast<int>(kind), AuthService->AuthTicket());
}

// --- social network ---

void BackendAccountLinking::OnLoginWithFacebook() {
    // The login dialog may answer after the scene has gone, so the callback holds a Ref and tests
    // it before use.
    engine::Ref<BackendAccountLinking> self(this);
    // The result argument is ignored: LinkFacebookWithBackend asks the SDK for its token instead.
    BackendFacilities::social().LogInWithReadPermissions(
        {"public_profile", "email"}, [self](const platform::SocialLoginResult&) {
            if (self) self->LinkFacebookWithBackend();
        });
}

void BackendAccountLinking::LinkFacebookWithBackend() {
    platform::SocialSdk& sdk = BackendFacilities::social();
    Debug::Log(std::string("Social network login answered; logged in: ") + (sdk.IsLoggedIn() ? "true" : "false"));
    // A cancelled and a failed login look the same here: both leave no token. The stored ticket
    // and the account stay as they were.
    if (sdk.CurrentAccessToken().empty()) {
        Debug::Log("Social network login cancelled or failed; nothing linked");
        return;
    }
    // Stored first because the service's link call reads it from there. It also stays for
    // LoginFacebookWithBackend, which needs the same token if the link is refused.
    AuthService->set_AuthTicket(sdk.CurrentAccessToken());
    AuthService->LinkFacebookWithBackend();
}

void BackendAccountLinking::OnFacebookLinkSuccessListner() {
    Debug::Log("Social account linked");
    // The stored kind decides how the next launch signs in and which identity DeleteAccount
    // unlinks.
    AuthService->set_AuthType(Authtypes::Facebook);
    CommonLinkSuccess(true);
}

void BackendAccountLinking::OnFacebookLinkFailedListner(const BackendError& error) {
    // Other errors stop here without a window; the service has already logged their report.
    if (!HeldElsewhere(error.code)) return;
    UIManager* ui = Ui();
    if (!ui) return;
    if (auto* window = ui->GetWindow<Assets::Brimvale::Scripts::UI::AccountAlreadyLinked>()) window->Show();
}

// Reuses the ticket stored by the refused link. False means that no new account is created if the
// identity has none.
void BackendAccountLinking::LoginFacebookWithBackend() { AuthService->AuthenticateFacebook(false); }

void BackendAccountLinking::OnFacebookLoginSuccessListner(const LoginResult&) {
    Debug::Log("Signed in with the social account; switching to its backend account");
    AuthService->set_AuthType(Authtypes::Facebook);
    // The service has recorded the new session before raising this event, so the reset runs on the
    // account that was just signed in.
    AccountSwitch(Authtypes::Facebook);
}

void BackendAccountLinking::OnFacebookLoginFailedListner(const BackendError& error) {
    Debug::Log("Social sign-in failed: " + error.message + " | " + error.report + " | " + error.details);
}

// --- games service ---

void BackendAccountLinking::GooglePlayGamesAccount() {
    // Two answers must arrive in turn, first the sign-in and then a server access code. The
    // component may vanish during either wait, so both callbacks test the Ref.
    platform::GamesService& games = BackendFacilities::games();
    games.Activate();
    engine::Ref<BackendAccountLinking> self(this);
    games.Authenticate([self](platform::SignInStatus status) {
        if (!self) return;
        if (status != platform::SignInStatus::Success) {
            Debug::Log("Games-service sign-in ended with status " + std::to_string(static_cast<int>(status)));
            return;
        }
        Debug::Log("Games-service sign-in succeeded; asking for a server access code");
        BackendFacilities::games().RequestServerSideAccess(false, [self](const engine::Secret& code) {
            if (!self) return;
            // The access code takes the place of a token here: LinkGooglePlayGamesServices sends
            // whatever AuthTicket holds.
            self->AuthService->set_AuthTicket(code);
            self->AuthService->LinkGooglePlayGamesServices();
        });
    });
}

void BackendAccountLinking::OnGooglePlayGamesLinkSuccessfulListner() {
    AuthService->set_AuthType(Authtypes::Google);
    CommonLinkSuccess(true);
}

void BackendAccountLinking::OnGooglePlayGamesLinkFailedfulListner(const BackendError& error) {
    // An identity held elsewhere opens the window that offers the choice; other errors are just
    // logged, since the service raises this event without logging it.
    if (HeldElsewhere(error.code)) {
        Debug::Log("Games-service account already linked to another backend account");
        if (UIManager* ui = Ui()) ui->OpenWindow<Assets::Brimvale::Scripts::UI::GoogleAlreadyLinked>();
        return;
    }
    Debug::Log(Name() + " : " + error.message);
}

// Unlike the social retrieve, this does not reuse the stored ticket: the service authenticates
// again and asks for a new access code.
void BackendAccountLinking::LoginWithGoogleBackend() { AuthService->LoginWithGooglePlayGames(); }

void BackendAccountLinking::OnGoogleLoginSuccessListner(const LoginResult&) {
    Debug::Log("Signed in with the games service; switching to its backend account");
    AuthService->set_AuthType(Authtypes::Google);
    AccountSwitch(Authtypes::Google);
}

void BackendAccountLinking::OnGoogleLoginFailedListner(const BackendError& error) {
    Debug::Log("Games-service sign-in failed: " + error.message + " | " + error.report + " | " + error.details);
}

// --- Apple ---

void BackendAccountLinking::SignInWithApple() {
    // The callback runs when Apple yields no usable identity token, before the backend is asked. A
    // refusal by the backend arrives through the Apple events instead.
    AuthService->AuthenticateApple(false, [] { Debug::Log("Sign in with Apple Fail"); });
}

void BackendAccountLinking::AppleForceLink() {
    // Runs the whole Apple sign-in again for a new token, this time passing the force flag through
    // to the backend link request.
    AuthService->AuthenticateApple(true, [] { Debug::Log("Sign in with Apple Fail"); });
}

// No kind is set here: the service stores Apple before it raises the event.
void BackendAccountLinking::OnAccountSuccessFullyLinkedWithApple() { CommonLinkSuccess(true); }

void BackendAccountLinking::OnAlreadyLinkedApple() {
    UIManager* ui = Ui();
    if (!ui) return;
    if (auto* window = ui->GetWindow<Assets::Brimvale::Scripts::UI::AppleAlreadyLinked>()) window->Show();
}

void BackendAccountLinking::OnAccountLinkingFailApple(const BackendError& error) {
    Debug::Log("Apple link failed: " + error.message + " (" + std::to_string(error.code) + ")");
}

void BackendAccountLinking::LoginWithApple() {
    // While an Apple link is tried, SessionTicket holds Apple's identity token, and a refused link
    // does not store it as AuthTicket. This copies it over for AppleLogin. It must follow the
    // refused link with no other sign-in between, since a sign-in overwrites SessionTicket.
    AuthService->set_AuthTicket(BackendAuthService::SessionTicket);
    AuthService->AppleLogin();
}

void BackendAccountLinking::OnApplekLoginSuccessListner(const LoginResult&) {
    Debug::Log("Signed in with Apple; switching to its backend account");
    AccountSwitch(Authtypes::Apple);
}

// --- Game Center ---

void BackendAccountLinking::GameCenterAccountAsync() {
    Debug::Log("Game Center account requested");
    Login();
}

void BackendAccountLinking::Login() {}

void BackendAccountLinking::OnGameCenterLinkSuccess() {
    Debug::Log("Game Center account linked");
    // LoginGamecenter is stored rather than LinkGamecenter, because the launch's Authenticate has
    // a case for the first and none for the second.
    AuthService->set_AuthType(Authtypes::LoginGamecenter);
    CommonLinkSuccess(false);
}

void BackendAccountLinking::OnGameCenterLinkError(const BackendError& error) {
    Debug::Log("Game Center link failed");
    // An identity held elsewhere gets the line above and no window; other errors add their
    // message.
    if (!HeldElsewhere(error.code)) Debug::Log(Name() + " : " + error.message);
}

void BackendAccountLinking::onGameCenterLoginSuccess(const LoginResult&) {
    AuthService->set_AuthType(Authtypes::LoginGamecenter);
    AccountSwitch(Authtypes::LoginGamecenter);
}

void BackendAccountLinking::onGameCenterLoginFailure(const BackendError& error) {
    Debug::Log("Game Center sign-in failed: " + error.message);
}

// --- e-mail ---

void BackendAccountLinking::OnSignupWithEmail(const std::string& email, const engine::Secret& password,
                                              const std::string& username) {
    // Kept with the service because a later launch signs in by e-mail from these stored values.
    // The password goes to the credential store, the other two to the preferences.
    AuthService->set_Email(email);
    AuthService->set_Password(password);
    AuthService->set_Username(username);
    engine::Ref<BackendAccountLinking> self(this);
    // Goes straight to the client, not through the service's SignupToBackend, so the credentials
    // are added to the account already signed in, without another device sign-in.
    BackendFacilities::client().AddUsernamePassword(
        username, email, password,
        [self](const std::string&) {
            if (self) self->OnRegisterSuccess();
        },
        [self](const BackendError& e) {
            if (self) self->OnRegisterError(e);
        });
}

void BackendAccountLinking::OnRegisterSuccess() {
    AuthService->set_AuthType(Authtypes::EmailAndPassword);
    // The two steps are independent: the account window opens even when there is no save manager.
    if (GameSavedDataManager* saves = Saves()) saves->SaveAllDataToCloud();
    if (UIManager* ui = Ui()) ui->OpenWindow<Assets::Brimvale::Scripts::UI::AccountWindow>();
}

void BackendAccountLinking::OnRegisterError(const BackendError& error) {
    // The player sees one fixed text whatever the reason; the code that tells reasons apart goes
    // to the log.
    Debug::Log("E-mail sign-up refused (" + std::to_string(error.code) + ")");
    UIManager* ui = Ui();
    if (!ui) return;
    if (auto* window = ui->GetWindow<Assets::Brimvale::Scripts::UI::SignupWindow>())
        window->OnSignupFailed("Invalid Input Details");
}

void BackendAccountLinking::OnLoginWithEmail(const std::string& email, const engine::Secret& password) {
    // A stored remember-me id would sign in whatever was typed: the typed credentials are checked,
    // and a fresh id is linked once they pass.
    AuthService->ClearRememberMe();
    // Must follow ClearRememberMe, which deletes this flag. With the flag on and no id stored, the
    // service skips its remember-me branch, signs in with the typed values and links a new id on
    // success.
    AuthService->set_RememberMe(true);
    AuthService->set_Email(email);
    AuthService->set_Password(password);
    AuthService->AuthenticateEmailPassword();
}

void BackendAccountLinking::OnLoginWithEmailSuccess(const LoginResult&) {
    AuthService->set_AuthType(Authtypes::EmailAndPassword);
    AccountSwitch(Authtypes::EmailAndPassword);
}

void BackendAccountLinking::OnLoginWithEmailError(const BackendError& error) {
    Debug::Log("E-mail sign-in refused (" + std::to_string(error.code) + ")");
    UIManager* ui = Ui();
    if (!ui) return;
    if (auto* window = ui->GetWindow<Assets::Brimvale::Scripts::UI::LoginWindow>()) window->ToggleIncorrectDetails();
}

// --- deletion ---

void BackendAccountLinking::DeleteAccount() {
    engine::Ref<BackendAccountLinking> self(this);
    AuthService->DeleteAccount([self] {
        if (!self) return;
        // Runs after the backend has confirmed the unlink, so a refused request leaves the
        // device's data in place. The service has read the stored kind by then; wiping the
        // preferences earlier would hide which identity to unlink.
        engine::PlayerPrefs::DeleteAll();
        // The device id is a credential, kept apart from the preferences: without it the next
        // launch makes a new one and so a new account.
        BackendFacilities::credentials().Wipe();
        self->AccountSwitch(Authtypes::None);
    });
}

// --- unbound ---

void BackendAccountLinking::GetUserBackendData(const std::string& playerId) {
    engine::Ref<BackendAccountLinking> self(this);
    BackendFacilities::client().GetUserData(
        playerId, {},
        [self](const std::map<std::string, platform::UserDataRecord>& data) {
            if (!self) return;
            // An empty answer leaves the current save and scene untouched.
            if (data.empty()) {
                Debug::Log("No user data found.");
                return;
            }
            if (GameSavedDataManager* saves = Saves()) saves->loadData_Func(data);
            // Follows the load, so that scene 0 starts with the new data in the save manager.
            self->gameObject().world().LoadScene(0);
        },
        [](const BackendError& e) { Debug::Log("User data request failed: " + e.report); });
}

void BackendAccountLinking::GetBackendIDsFromFacebookAndAddFriend(const std::vector<std::string>& socialIds) {
    if (socialIds.empty()) {
        Debug::Log(Name() + " : You don't have any Friends.");
        return;
    }
    engine::Ref<BackendAccountLinking> self(this);
    BackendFacilities::client().GetPlayerIdsFromSocialIds(
        socialIds,
        [self](const std::map<std::string, std::string>& pairs) {
            if (!self) return;
            // Sends one request per pair without waiting for answers. Three pairs give three
            // AddFriend requests, and then the account reset starts at once.
            for (const auto& [social, player] : pairs) {
                Debug::Log("Friend " + social + " is backend player " + player);
                self->AddFriendToBackend(player);
            }
            self->AccountSwitch(Authtypes::Facebook);
        },
        [](const BackendError& e) { Debug::Log("Friend id lookup failed: " + e.report); });
}

void BackendAccountLinking::AddFriendToBackend(const std::string& playerId) {
    // The callbacks just log and capture nothing, so they need no Ref and may run after the
    // component is gone.
    BackendFacilities::client().AddFriend(
        playerId, [](const platform::Empty&) { Debug::Log("Friend added"); },
        [](const BackendError& e) { Debug::Log("Adding the friend failed: " + e.report); });
}
