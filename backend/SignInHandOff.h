#pragma once
// The save manager's operations that the start-up sign-in hands its result to: the merge of the
// backend user data (loadData_Func), the backend balances (loadVirtualCurrency) and the name
// setter that also sends the display name (playerName). The defaults call the save manager's
// own operations (with an error line when there is none); tests point them at recorders.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/backend/BackendTypes.h"

class SignInHandOff {
  public:
    using UserData = std::map<std::string, platform::UserDataRecord>;
    // Currency code -> balance; nullopt when the sign-in brought no balances.
    using Balances = std::optional<std::map<std::string, int>>;

    static std::function<void(const UserData&)> loadData_Func;
    static std::function<void(const Balances&)> loadVirtualCurrency;
    static std::function<void(const std::string&)> set_playerName;

    // Puts the defaults back, and connects the save manager to the backend client and the
    // sign-in service.
    static void Reset();
};
