#pragma once
// The farm scene's account component, reached by the account windows through
// UIManager::LinkAccounts() and by the hub as GameManager::backendCanvasHandle. It links an
// identity (social network, games service, Apple, Game Center) or an e-mail and password to the
// signed-in backend account, signs in by e-mail, and switches the device to the account that
// already owns an identity. A link keeps the current account and pays the link reward; a switch
// or a deletion ends in the save manager's account reset, which reloads the launch scene.
//
// Listens to the sign-in service only while enabled, so the launch's sign-in never reaches it.
// Main thread only. Nothing here logs a ticket, token or password.
#include <string>
#include <vector>

#include "backend/Authtypes.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Secret.h"

class BackendAuthService;
namespace platform {
struct BackendError;
struct LoginResult;
}  // namespace platform

class BackendAccountLinking : public engine::Component {
  public:
    static constexpr int kLinkReward = 20;  // gems

    // The shape of a social-network friends-list answer; no flow reads it.
    struct FacebookFriend {
        std::string name;
        std::string id;
    };
    struct Summary {
        int total_count = 0;
    };
    struct FacebookFriendsResponse {
        std::vector<FacebookFriend> data;
        Summary summary;
    };

    BackendAuthService* AuthService = nullptr;

    BackendAccountLinking();

    // --- started by the account windows ---
    void OnLoginWithFacebook();
    void GooglePlayGamesAccount();
    void SignInWithApple();
    void AppleForceLink();
    void GameCenterAccountAsync();
    void OnSignupWithEmail(const std::string& email, const engine::Secret& password, const std::string& username);
    void OnLoginWithEmail(const std::string& email, const engine::Secret& password);
    // Retrieve: sign in with the identity that failed to link, then switch to that account.
    void LoginFacebookWithBackend();
    void LoginWithGoogleBackend();
    void LoginWithApple();
    // Unlinks the identity of the stored kind, wipes the device and starts over on a new account.
    void DeleteAccount();
    // Game Center sign-in: completes at once and does nothing.
    void Login();

    // --- not bound to anything ---
    void GetFacebookFriends() {}
    void GetUserBackendData(const std::string& playerId);
    void GetBackendIDsFromFacebookAndAddFriend(const std::vector<std::string>& socialIds);
    void AddFriendToBackend(const std::string& playerId);

    // --- sign-in service answers ---
    void LinkFacebookWithBackend();  // the social SDK's login answer
    void OnFacebookLinkSuccessListner();
    void OnFacebookLinkFailedListner(const platform::BackendError& error);
    void OnFacebookLoginSuccessListner(const platform::LoginResult& result);
    void OnFacebookLoginFailedListner(const platform::BackendError& error);
    void OnLoginWithEmailSuccess(const platform::LoginResult& result);
    void OnLoginWithEmailError(const platform::BackendError& error);
    void OnGooglePlayGamesLinkSuccessfulListner();
    void OnGooglePlayGamesLinkFailedfulListner(const platform::BackendError& error);
    void OnGoogleLoginSuccessListner(const platform::LoginResult& result);
    void OnGoogleLoginFailedListner(const platform::BackendError& error);
    void OnGameCenterLinkSuccess();
    void OnGameCenterLinkError(const platform::BackendError& error);
    void onGameCenterLoginSuccess(const platform::LoginResult& result);
    void onGameCenterLoginFailure(const platform::BackendError& error);
    void OnAccountSuccessFullyLinkedWithApple();
    void OnApplekLoginSuccessListner(const platform::LoginResult& result);
    void OnAlreadyLinkedApple();
    void OnAccountLinkingFailApple(const platform::BackendError& error);
    void OnRegisterSuccess();
    void OnRegisterError(const platform::BackendError& error);

    void Start() override;
    // Lets the Apple plug-in answer while an Apple link started here is pending.
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void CommonLinkSuccess(bool reward);
    void AccountSwitch(Authtypes kind);
    void OpenSettings();

    std::vector<engine::EventToken> tokens_;
};
