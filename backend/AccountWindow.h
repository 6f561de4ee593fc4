#pragma once
// The account window: the sign-in and linking buttons (social network, e-mail, games service,
// Game Center, Apple) and the badge of the identity already linked. Every action goes to the
// account-linking component.
#include "core/Window.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Assets::Brimvale::Scripts::UI {

class AccountWindow : public Window {
  public:
    engine::Ref<engine::GameObject> accountHeading, welcomeHeading;
    engine::Ref<engine::GameObject> facebookLinked, emailLinked;
    engine::Ref<engine::GameObject> facebookBtn, emailBtn;
    bool userReterive = false;  // opened from the title screen to retrieve an account

    // HUD in play, the main menu before it.
    static void BackToWhereThePlayerWas(UIManager* ui);

    void OnEnable() override;

    void SignInWithFacebookButton();
    void SignInWithEmailButton();
    void SingInWithGooglePlayGames();
    void SingInWithGameCenter();
    void SignInWithApple();
    void CloseButton();
};

}  // namespace Assets::Brimvale::Scripts::UI
