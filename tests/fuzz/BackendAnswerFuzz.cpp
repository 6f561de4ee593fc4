// The backend's answers at sign-in, damaged or hostile: the player's record copies and the
// currency balances, merged with what the device holds. The merge never crashes and leaves the
// balances within bounds.
//
// Input: entries split by the byte 0x1e, each "name=value". "device:KEY" puts the value on the
// device under KEY first; "$CODE" is a currency balance (a decimal number); any other name is a
// record copy in the answer.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/GameSaveData.h"
#include "core/GameSavedDataManager.h"
#include "engine/World.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::FreshPrefs();
    GameSavedDataManager::UserDataMap records;
    GameSavedDataManager::Balances balances;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    size_t start = 0;
    while (start <= input.size()) {
        size_t end = input.find('\x1e', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view entry = input.substr(start, end - start);
        start = end + 1;
        const size_t eq = entry.find('=');
        if (eq == std::string_view::npos) continue;
        const std::string name(entry.substr(0, eq));
        const std::string value(entry.substr(eq + 1));
        if (name.rfind("device:", 0) == 0) {
            engine::PlayerPrefs::SetString(name.substr(7), value);
        } else if (!name.empty() && name[0] == '$') {
            int amount = 0;
            if (std::from_chars(value.data(), value.data() + value.size(), amount).ec == std::errc{})
                balances[name.substr(1)] = amount;
        } else {
            records[name] = platform::UserDataRecord{value, 0};
        }
    }

    engine::World world;
    auto* save = world.CreateGameObject("GameSavedDataManager")->AddComponent<GameSavedDataManager>();
    save->LoadDeviceRecords();
    save->loadData_Func(records);
    save->loadVirtualCurrency(balances);
    save->OnGettingVirtualCurrency(balances);
    world.StepFrames(2, 1.0 / 60.0);
    const CurrencyXPData& b = save->data().currencyXPData;
    const int limit = GameSavedDataManager::kMaxBalance;
    if (b.coin < -limit || b.coin > limit || b.gem < -limit || b.gem > limit) std::abort();
    return 0;
}
