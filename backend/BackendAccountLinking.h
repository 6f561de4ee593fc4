#pragma once
// Account linking, reached by the account windows through UIManager::LinkAccounts(). Only its
// presence on the window manager's object is in place; linking itself comes with the backend
// account work.
#include "engine/Component.h"

class BackendAccountLinking : public engine::Component {};
