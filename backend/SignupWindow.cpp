/*
 * Checks a sign-up entry locally and hands it to the account linking of the window manager.
 * OnClickingSignupButton stops at the first failed check and shows its message through
 * OnSignupFailed, which translates it. The remaining methods animate the popup, switch password
 * visibility and lead to other windows.
 */
#include "backend/SignupWindow.h"

#include "backend/AccountWindow.h"
#include "backend/BackendAccountLinking.h"
#include "backend/BackendAuthService.h"
#include "backend/LoginWindow.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Secret.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/InputField.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// Length as UTF-16 code units: characters outside the basic plane count twice.
size_t Utf16Length(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted. A lead byte
        // from 0xF0 starts a four-byte character, which takes two UTF-16 units: "é" counts 1, an
        // emoji 2.
        if ((c & 0xC0) == 0x80) continue;
        n += (c >= 0xF0) ? 2 : 1;
    }
    return n;
}

std::string Text(const engine::Ref<engine::InputField>& field) { return field ? field->text() : std::string(); }

void ShowInPlain(engine::InputField* field, bool plain) {
    if (!field) return;
    field->contentType = plain ? engine::InputContentType::Standard : engine::InputContentType::Password;
    field->ActivateInputField();
}

}  // namespace

SignupWindow::SignupWindow() : _AuthService(BackendAuthService::Instance()) {}

void SignupWindow::Awake() {
    if (transform().childCount() > 0) m_Popup = transform().GetChild(0);
}

void SignupWindow::OnEnable() {
    engine::Transform* popup = m_Popup.get();
    if (!popup) return;
    // A scale animation still running from an earlier opening would compete with the new one, so
    // it is stopped before the scale is reset to half size.
    engine::Tweens::Get().Kill(popup, false);
    popup->set_localScale({0.5f, 0.5f, 0.5f});
    engine::Tweens::Get().Scale(*popup, 1.0f, m_AnimateDuration)->SetEase(engine::Ease::OutQuad);
}

void SignupWindow::OnClickingSignupButton() {
    // Clears the message of the previous attempt before checking again.
    if (errorMessage) errorMessage->gameObject().SetActive(false);
    const std::string email = Text(Email), password = Text(Password);
    if (email.empty() || password.empty()) return OnSignupFailed(kCheckDetails);
    if (password != Text(ConfirmPassword)) return OnSignupFailed(kNoMatch);
    // Five plain letters are refused and six pass. The user name is not checked, as it may be
    // empty.
    if (Utf16Length(password) < 6) return OnSignupFailed(kTooShort);
    if (BackendAccountLinking* link = UI ? UI->LinkAccounts() : nullptr)
        link->OnSignupWithEmail(email, engine::Secret(password), Text(Username));
    else
        MissingReference("account linking (UIManager.LinkAccounts)");
}

void SignupWindow::OnSignupFailed(const std::string& error) {
    if (!errorMessage) return MissingReference("sign-up error line (SignupWindow.errorMessage)");
    errorMessage->gameObject().SetActive(true);
    GameLocalization* loc = GameLocalization::instance.get();
    // Without a localization the line is still shown, but with empty text.
    errorMessage->AdjustText(loc ? loc->GetLocalizedString(error) : std::string());
}

void SignupWindow::OnClickingLoginButton() {
    if (UI) UI->OpenWindow<LoginWindow>();
}

void SignupWindow::CloseButton() { AccountWindow::BackToWhereThePlayerWas(UI.get()); }

void SignupWindow::ShowPassword() { ShowInPlain(Password.get(), true); }
void SignupWindow::HidePassword() { ShowInPlain(Password.get(), false); }
void SignupWindow::ShowConfirmPassword() { ShowInPlain(ConfirmPassword.get(), true); }
void SignupWindow::HideConfirmPassword() { ShowInPlain(ConfirmPassword.get(), false); }

}  // namespace Assets::Brimvale::Scripts::UI
