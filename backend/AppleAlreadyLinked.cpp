/*
 * Retrieving hands over to the linking component and does not close this window itself; going back
 * closes it first, then opens the HUD or main menu through the account window's helper.
 */
#include "backend/AppleAlreadyLinked.h"

#include "backend/AccountWindow.h"
#include "backend/BackendAccountLinking.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"

namespace Assets::Brimvale::Scripts::UI {

void AppleAlreadyLinked::RetreiveAccount() {
    if (BackendAccountLinking* link = UI ? UI->LinkAccounts() : nullptr)
        link->LoginWithApple();
    else
        MissingReference("account linking (UIManager.LinkAccounts)");
}

void AppleAlreadyLinked::Back() {
    Close();
    AccountWindow::BackToWhereThePlayerWas(UI.get());
}

}  // namespace Assets::Brimvale::Scripts::UI
