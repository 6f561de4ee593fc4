/*
 * Offers two ways on: signing in with Google through the account linking that UI provides, or
 * going back by AccountWindow's shared helper. Without a linking object the first only reports it
 * missing.
 */
#include "backend/GoogleAlreadyLinked.h"

#include "backend/AccountWindow.h"
#include "backend/BackendAccountLinking.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"

namespace Assets::Brimvale::Scripts::UI {

void GoogleAlreadyLinked::RetreiveAccount() {
    if (BackendAccountLinking* link = UI ? UI->LinkAccounts() : nullptr)
        link->LoginWithGoogleBackend();
    else
        MissingReference("account linking (UIManager.LinkAccounts)");
}

void GoogleAlreadyLinked::Back() { AccountWindow::BackToWhereThePlayerWas(UI.get()); }

}  // namespace Assets::Brimvale::Scripts::UI
