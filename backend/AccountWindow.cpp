/*
 * Chooses what the window shows on opening and turns its buttons into requests. The sign-in
 * buttons, apart from Apple's, test the connection first and show the hub's popup when there is
 * none. Most then call the linking component found through the window manager, while e-mail opens
 * the login window. Closing goes to the HUD or the main menu and clears the retrieve flag that
 * OnEnable reads for its heading.
 */
#include "backend/AccountWindow.h"

#include "backend/BackendAccountLinking.h"
#include "backend/BackendAuthService.h"
#include "backend/LoginWindow.h"
#include "backend/MainWindow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "platform/Reachability.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

bool Online() {
    return platform::Reachability::internetReachability() != platform::NetworkReachability::NotReachable;
}

void NoInternet() {
    GameManager* hub = GameManager::instance.get();
    if (!hub || !hub->NoInternetPopUp) {
        MissingReference("no-internet popup (GameManager.NoInternetPopUp)");
        return;
    }
    hub->NoInternetPopUp->SetActive(true);
}

// A null manager and a manager without the component are reported with the same message, so
// callers need only the null test.
BackendAccountLinking* Linking(UIManager* ui) {
    BackendAccountLinking* link = ui ? ui->LinkAccounts() : nullptr;
    if (!link) MissingReference("account linking (UIManager.LinkAccounts)");
    return link;
}

void SetShown(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

// Static, with the manager passed in, so that other account windows can share it. With no hub the
// player counts as not in play and gets the main menu.
void AccountWindow::BackToWhereThePlayerWas(UIManager* ui) {
    if (!ui) {
        MissingReference("window manager (Window.UI)");
        return;
    }
    GameManager* hub = GameManager::instance.get();
    if (hub && hub->inGame)
        ui->OpenWindow<GameWindow>();
    else
        ui->OpenWindow<MainWindow>();
}

void AccountWindow::OnEnable() {
    SetShown(welcomeHeading, userReterive);
    SetShown(accountHeading, !userReterive);
    // Looks the component up directly rather than through Linking(), so opening the window without
    // it reports nothing and the shared service instance answers instead.
    BackendAccountLinking* link = UI ? UI->LinkAccounts() : nullptr;
    BackendAuthService* service = link ? link->AuthService : BackendAuthService::Instance();
    const Authtypes kind = service->AuthType();
    SetShown(facebookLinked, kind == Authtypes::Facebook);
    // The e-mail badge stands for a Google identity. With Google linked, the Facebook badge goes
    // off, this one goes on and both buttons are hidden.
    SetShown(emailLinked, kind == Authtypes::Google);
    if (kind == Authtypes::Facebook || kind == Authtypes::Google) {
        SetShown(facebookBtn, false);
        SetShown(emailBtn, false);
    }
    Window::OnEnable();
}

void AccountWindow::SignInWithFacebookButton() {
    if (!Online()) return NoInternet();
    if (auto* link = Linking(UI.get())) link->OnLoginWithFacebook();
}

void AccountWindow::SignInWithEmailButton() {
    if (!Online()) return NoInternet();
    if (UI) UI->OpenWindow<LoginWindow>();
}

void AccountWindow::SingInWithGooglePlayGames() {
    if (!Online()) return NoInternet();
    engine::Debug::Log("Games-service button clicked");
    if (auto* link = Linking(UI.get())) link->GooglePlayGamesAccount();
}

void AccountWindow::SingInWithGameCenter() {
    if (!Online()) return NoInternet();
    engine::Debug::Log("Game Center button clicked");
    if (auto* link = Linking(UI.get())) link->GameCenterAccountAsync();
}

void AccountWindow::SignInWithApple() {
    if (auto* link = Linking(UI.get())) link->SignInWithApple();
}

void AccountWindow::CloseButton() {
    BackToWhereThePlayerWas(UI.get());
    userReterive = false;
}

}  // namespace Assets::Brimvale::Scripts::UI
