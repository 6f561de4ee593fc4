/*
 * Answers the two buttons of the already-linked notice: one logs in through the window manager's
 * account linking, the other leaves the way back to AccountWindow.
 */
#include "backend/AccountAlreadyLinked.h"

#include "backend/AccountWindow.h"
#include "backend/BackendAccountLinking.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"

namespace Assets::Brimvale::Scripts::UI {

void AccountAlreadyLinked::RetreiveAccount() {
    // A missing window manager and missing linking both end in the same report.
    if (BackendAccountLinking* link = UI ? UI->LinkAccounts() : nullptr)
        link->LoginFacebookWithBackend();
    else
        MissingReference("account linking (UIManager.LinkAccounts)");
}

void AccountAlreadyLinked::Back() { AccountWindow::BackToWhereThePlayerWas(UI.get()); }

}  // namespace Assets::Brimvale::Scripts::UI
