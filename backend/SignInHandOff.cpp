/*
 * Routes the results of the sign-in to the save manager through three replaceable function
 * objects. Reset fills them with defaults and installs the backend links, and it also runs once
 * during static initialization.
 */
#include "backend/SignInHandOff.h"

#include "backend/BackendSaveLinks.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"

std::function<void(const SignInHandOff::UserData&)> SignInHandOff::loadData_Func;
std::function<void(const SignInHandOff::Balances&)> SignInHandOff::loadVirtualCurrency;
std::function<void(const std::string&)> SignInHandOff::set_playerName;

void SignInHandOff::Reset() {
    // The save manager is looked up on each call, not when Reset runs, so it may be created later.
    loadData_Func = [](const UserData& data) {
        if (GameSavedDataManager* m = GameSavedDataManager::Get())
            m->loadData_Func(data);
        else
            engine::Debug::LogError("There is no save manager; the backend user data is not merged");
    };
    loadVirtualCurrency = [](const Balances& balances) {
        if (GameSavedDataManager* m = GameSavedDataManager::Get())
            m->loadVirtualCurrency(balances);
        else
            engine::Debug::LogError("There is no save manager; the backend balances are not taken");
    };
    set_playerName = [](const std::string& name) {
        if (GameSavedDataManager* m = GameSavedDataManager::Get())
            m->set_playerName(name);
        else
            engine::Debug::LogError("There is no save manager; the player name is neither kept nor sent");
    };
    BackendSaveLinks::Install();
}

namespace {
// The initializer exists to run Reset. It must stay below the three definitions above, because
// initialization within a file follows their order.
const bool kDefaultsInstalled = (SignInHandOff::Reset(), true);
}
