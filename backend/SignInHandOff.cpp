#include "backend/SignInHandOff.h"

#include <set>

#include "engine/Debug.h"

namespace {

void NotBuiltYet(const std::string& operation, const std::string& consequence) {
    static std::set<std::string> said;
    if (said.insert(operation).second)
        engine::Debug::LogWarning(operation + " is not built yet: " + consequence);
}

}  // namespace

std::function<void(const SignInHandOff::UserData&)> SignInHandOff::loadData_Func;
std::function<void(const SignInHandOff::Balances&)> SignInHandOff::loadVirtualCurrency;
std::function<void(const std::string&)> SignInHandOff::set_playerName;

void SignInHandOff::Reset() {
    loadData_Func = [](const UserData&) {
        NotBuiltYet("GameSavedDataManager.loadData_Func", "the backend user data is not merged");
    };
    loadVirtualCurrency = [](const Balances&) {
        NotBuiltYet("GameSavedDataManager.loadVirtualCurrency", "the backend balances are not taken");
    };
    set_playerName = [](const std::string&) {
        NotBuiltYet("GameSavedDataManager.playerName", "the player name is neither kept nor sent");
    };
}

namespace {
const bool kDefaultsInstalled = (SignInHandOff::Reset(), true);
}
