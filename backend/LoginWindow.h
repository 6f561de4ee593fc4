#pragma once
// The e-mail sign-in window: e-mail and password fields, a show-password switch and an error
// line. Signing in goes to the account-linking component.
#include "core/Window.h"
#include "engine/Object.h"

class AdjustLocalizedText;
namespace engine {
class InputField;
class Transform;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class LoginWindow : public Window {
  public:
    static constexpr const char* kCheckDetails = "Please Check your Email and Passowrd";

    engine::Ref<engine::Transform> m_Popup;  // its own; the base field keeps what the scene gave
    engine::Ref<engine::InputField> emailInputField, passwordInputField;
    engine::Ref<AdjustLocalizedText> errorMessage;
    bool m_TogglePassword = false;  // the password is shown in plain

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override {}

    void OnClickLoginButton();
    void OnClickSignupButton();
    void CloseButton();
    void OnClickShowPassword();
    void OnClickHidePassword();
    void ShowPassword();
    void HidePassword();
    // The e-mail sign-in failed: both fields emptied, the error line shown with its text.
    void ToggleIncorrectDetails();
};

}  // namespace Assets::Brimvale::Scripts::UI
