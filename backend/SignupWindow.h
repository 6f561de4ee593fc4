#pragma once
// The e-mail sign-up window: adds an e-mail, password and optional user name to the signed-in
// backend account, after checking the entry here.
#include <string>

#include "core/Window.h"
#include "engine/Object.h"

class AdjustLocalizedText;
class BackendAuthService;
namespace engine {
class InputField;
class Transform;
}  // namespace engine

namespace Assets::Brimvale::Scripts::UI {

class SignupWindow : public Window {
  public:
    static constexpr const char* kCheckDetails = "Please Check your Email and Passowrd";
    static constexpr const char* kNoMatch = "Password Does not match";
    static constexpr const char* kTooShort = "Password Length less than 6 Letters";
    static constexpr const char* kInvalid = "Invalid Input Details";

    engine::Ref<engine::InputField> Email, Password, ConfirmPassword, Username;
    engine::Ref<AdjustLocalizedText> errorMessage;
    engine::Ref<engine::Transform> m_Popup;  // its own; the base field keeps what the scene gave
    BackendAuthService* _AuthService = nullptr;

    SignupWindow();
    void Awake() override;
    void OnEnable() override;

    void OnClickingSignupButton();
    void OnSignupFailed(const std::string& error);
    void OnClickingLoginButton();
    void CloseButton();
    void ShowPassword();
    void HidePassword();
    void ShowConfirmPassword();
    void HideConfirmPassword();
};

}  // namespace Assets::Brimvale::Scripts::UI
