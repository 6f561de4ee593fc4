/*
 * Builds the account windows in code under the scene's canvas and wires their buttons to the
 * window classes' methods. BuildAccountWindows first checks that the canvas, the window manager
 * and its account linking exist, and creates nothing if one is missing. Each window then comes
 * from AddWindow, hidden and with an empty popup, which the other helpers fill with buttons,
 * inputs and error lines. The hub and the windows keep pointers to the parts they need later.
 */
#include "backend/AccountScene.h"

#include <string>

#include "backend/AccountAlreadyLinked.h"
#include "backend/AccountWindow.h"
#include "backend/AppleAlreadyLinked.h"
#include "backend/BackendAccountLinking.h"
#include "backend/GoogleAlreadyLinked.h"
#include "backend/LoginWindow.h"
#include "backend/SignupWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace Assets::Brimvale::Scripts::UI;
using engine::GameObject;

namespace {

// The parent is dereferenced, so it must not be null.
GameObject* UiObject(engine::World& w, const std::string& name, GameObject* parent) {
    GameObject* go = w.CreateGameObject(name, &parent->transform());
    go->AddComponent<engine::RectTransform>();
    return go;
}

// A window object, authored inactive, whose first child is its popup panel.
template <class T>
T* AddWindow(engine::World& w, GameObject* canvas, const std::string& name, GameObject*& popup) {
    GameObject* go = UiObject(w, name, canvas);
    T* window = go->AddComponent<T>();
    // Redirects the caller's popup variable to the new panel, so the controls added next land in
    // this window.
    popup = UiObject(w, "Popup", go);
    popup->AddComponent<engine::Image>()->spriteId = "panel";
    // Hidden before the caller adds any controls, so a half-filled window is not on show.
    go->SetActive(false);
    return window;
}

// T is deduced from both the target and the method, so a button cannot be wired to a method its
// window class lacks. The name serves twice, as the object's name and as its sprite id.
template <class T>
GameObject* AddButton(engine::World& w, const std::string& name, GameObject* parent, T* target, void (T::*action)()) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Image>()->spriteId = name;
    // The lambda copies the window pointer and the method pointer, so it outlives this call, but
    // the window itself must still exist when the button is clicked.
    go->AddComponent<engine::Button>()->onClick.AddListener(target, [target, action] { (target->*action)(); });
    return go;
}

// The text and the input field share one object. Without the password flag the field keeps its
// default content type.
engine::InputField* AddInput(engine::World& w, const std::string& name, GameObject* parent, bool password) {
    GameObject* go = UiObject(w, name, parent);
    go->AddComponent<engine::Text>();
    auto* field = go->AddComponent<engine::InputField>();
    if (password) field->contentType = engine::InputContentType::Password;
    return field;
}

// The object starts hidden with its text already set. The returned component is what a window
// stores as its errorMessage, through which it can reach the line later.
AdjustLocalizedText* AddErrorLine(engine::World& w, GameObject* parent, const std::string& text) {
    GameObject* go = UiObject(w, "ErrorMessage", parent);
    go->AddComponent<engine::Text>()->text = text;
    auto* line = go->AddComponent<AdjustLocalizedText>();
    go->SetActive(false);
    return line;
}

}  // namespace

void BuildAccountWindows(engine::World& world, GameManager& hub) {
    GameObject* canvas = world.FindPath("Canvas");
    if (!canvas) return MissingReference("interface canvas (Canvas)");
    UIManager* ui = hub.uiManager.get();
    // The window manager fetches the component when it wakes; the scene is still being built.
    BackendAccountLinking* link = ui ? ui->GetComponent<BackendAccountLinking>() : nullptr;
    // One check covers both a hub without a window manager and a manager whose object carries no
    // linking component.
    if (!link) return MissingReference("account linking (on the window manager's object)");
    hub.backendCanvasHandle = link;

    // A popup the hub already holds is kept; otherwise a bare, hidden object is registered in its
    // place.
    if (!hub.NoInternetPopUp) {
        GameObject* offline = UiObject(world, "NoInternetPopUp", canvas);
        offline->SetActive(false);
        hub.NoInternetPopUp = offline;
    }

    // One variable serves all the windows in turn: each AddWindow call overwrites it, so a
    // window's controls must be added before the next window is created.
    GameObject* popup = nullptr;
    auto* account = AddWindow<AccountWindow>(world, canvas, "AccountWindow", popup);
    account->accountHeading = UiObject(world, "AccountHeading", popup);
    account->welcomeHeading = UiObject(world, "WelcomeHeading", popup);
    // The window starts with the account heading and the sign-in buttons switched on, and the
    // welcome heading and both "linked" marks off.
    account->welcomeHeading->SetActive(false);
    account->facebookLinked = UiObject(world, "FacebookLinked", popup);
    account->emailLinked = UiObject(world, "EmailLinked", popup);
    account->facebookLinked->SetActive(false);
    account->emailLinked->SetActive(false);
    // The Facebook and email buttons are stored in the window as well as wired; the four after
    // them are reached only through their clicks.
    account->facebookBtn = AddButton(world, "FacebookBtn", popup, account, &AccountWindow::SignInWithFacebookButton);
    account->emailBtn = AddButton(world, "EmailBtn", popup, account, &AccountWindow::SignInWithEmailButton);
    AddButton(world, "GooglePlayGamesBtn", popup, account, &AccountWindow::SingInWithGooglePlayGames);
    AddButton(world, "GameCenterBtn", popup, account, &AccountWindow::SingInWithGameCenter);
    AddButton(world, "AppleBtn", popup, account, &AccountWindow::SignInWithApple);
    AddButton(world, "CloseBtn", popup, account, &AccountWindow::CloseButton);

    // Control names such as CloseBtn and EmailInput recur from window to window, so a lookup needs
    // the window's name in its path as well.
    auto* login = AddWindow<LoginWindow>(world, canvas, "LoginWindow", popup);
    login->emailInputField = AddInput(world, "EmailInput", popup, false);
    login->passwordInputField = AddInput(world, "PasswordInput", popup, true);
    login->errorMessage = AddErrorLine(world, popup, LoginWindow::kCheckDetails);
    AddButton(world, "LoginBtn", popup, login, &LoginWindow::OnClickLoginButton);
    AddButton(world, "SignupBtn", popup, login, &LoginWindow::OnClickSignupButton);
    AddButton(world, "ShowPasswordBtn", popup, login, &LoginWindow::OnClickShowPassword);
    AddButton(world, "CloseBtn", popup, login, &LoginWindow::CloseButton);

    auto* signup = AddWindow<SignupWindow>(world, canvas, "SignupWindow", popup);
    signup->Email = AddInput(world, "EmailInput", popup, false);
    signup->Password = AddInput(world, "PasswordInput", popup, true);
    // Both password entries are masked, while the email and username stay readable.
    signup->ConfirmPassword = AddInput(world, "ConfirmPasswordInput", popup, true);
    signup->Username = AddInput(world, "UsernameInput", popup, false);
    signup->errorMessage = AddErrorLine(world, popup, "");
    AddButton(world, "SignupBtn", popup, signup, &SignupWindow::OnClickingSignupButton);
    AddButton(world, "LoginBtn", popup, signup, &SignupWindow::OnClickingLoginButton);
    AddButton(world, "CloseBtn", popup, signup, &SignupWindow::CloseButton);

    auto* social = AddWindow<AccountAlreadyLinked>(world, canvas, "AccountAlreadyLinked", popup);
    AddButton(world, "RetrieveBtn", popup, social, &AccountAlreadyLinked::RetreiveAccount);
    // Shown over the open windows, outside the manager's list: its back button also hides it.
    GameObject* back = AddButton(world, "BackBtn", popup, social, &AccountAlreadyLinked::Back);
    // Added beside the listener AddButton installed, so one click calls both Back and Close.
    back->GetComponent<engine::Button>()->onClick.AddListener(social, [social] { social->Close(); });

    // This window and the Apple one repeat the retrieve and back pair with their own classes, and
    // their back buttons call Back alone.
    auto* games = AddWindow<GoogleAlreadyLinked>(world, canvas, "GoogleAlreadyLinked", popup);
    AddButton(world, "RetrieveBtn", popup, games, &GoogleAlreadyLinked::RetreiveAccount);
    AddButton(world, "BackBtn", popup, games, &GoogleAlreadyLinked::Back);

    auto* apple = AddWindow<AppleAlreadyLinked>(world, canvas, "AppleAlreadyLinked", popup);
    AddButton(world, "RetrieveBtn", popup, apple, &AppleAlreadyLinked::RetreiveAccount);
    AddButton(world, "BackBtn", popup, apple, &AppleAlreadyLinked::Back);
}
