/*
 * Reads the two fields, checks that both are filled and hands them to account linking, which does
 * the sign-in itself. A failed check shows the error line here, while ToggleIncorrectDetails is
 * the entry point for a refused sign-in. The other buttons move to the sign-up or account window
 * through the window's manager.
 */
#include "backend/LoginWindow.h"

#include "backend/AccountWindow.h"
#include "backend/BackendAccountLinking.h"
#include "backend/SignupWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Secret.h"
#include "engine/ui/InputField.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

std::string Localized(const std::string& key) {
    GameLocalization* loc = GameLocalization::instance.get();
    // Without a localization instance the message text is empty rather than the key.
    return loc ? loc->GetLocalizedString(key) : std::string();
}

void ShowMessage(AdjustLocalizedText* line, const std::string& key) {
    if (!line) return MissingReference("login error line (LoginWindow.errorMessage)");
    line->gameObject().SetActive(true);
    line->AdjustText(Localized(key));
}

void ShowInPlain(engine::InputField* field, bool plain) {
    if (!field) return;
    field->contentType = plain ? engine::InputContentType::Standard : engine::InputContentType::Password;
    // The field is activated again after its content type changes, so the player can go on typing.
    field->ActivateInputField();
}

}  // namespace

void LoginWindow::Awake() {
    if (transform().childCount() > 0) m_Popup = transform().GetChild(0);
}

void LoginWindow::OnEnable() { m_TogglePassword = false; }

void LoginWindow::OnClickLoginButton() {
    if (errorMessage) errorMessage->gameObject().SetActive(false);
    // A field that is not wired reads as empty and so ends in the check-details message, with no
    // sign-in attempt.
    const std::string email = emailInputField ? emailInputField->text() : std::string();
    const std::string password = passwordInputField ? passwordInputField->text() : std::string();
    if (email.empty() || password.empty()) return ShowMessage(errorMessage.get(), kCheckDetails);
    if (BackendAccountLinking* link = UI ? UI->LinkAccounts() : nullptr)
        link->OnLoginWithEmail(email, engine::Secret(password));
    else
        MissingReference("account linking (UIManager.LinkAccounts)");
}

void LoginWindow::OnClickSignupButton() {
    if (UI) UI->OpenWindow<SignupWindow>();
}

void LoginWindow::CloseButton() {
    if (UI) UI->OpenWindow<AccountWindow>();
}

void LoginWindow::OnClickShowPassword() {
    // The old state is kept before the flip: the first press finds false and shows the password,
    // the next finds true and masks it.
    const bool wasShown = m_TogglePassword;
    m_TogglePassword = !m_TogglePassword;
    ShowInPlain(passwordInputField.get(), !wasShown);
}

void LoginWindow::OnClickHidePassword() {
    m_TogglePassword = true;
    ShowInPlain(passwordInputField.get(), true);
}

void LoginWindow::ShowPassword() { ShowInPlain(passwordInputField.get(), true); }
void LoginWindow::HidePassword() { ShowInPlain(passwordInputField.get(), false); }

void LoginWindow::ToggleIncorrectDetails() {
    // Emptied without notifying, so the fields' change listeners do not run.
    if (emailInputField) emailInputField->SetTextWithoutNotify("");
    if (passwordInputField) passwordInputField->SetTextWithoutNotify("");
    if (errorMessage) errorMessage->gameObject().SetActive(true);
}

}  // namespace Assets::Brimvale::Scripts::UI
