// Saved texts shaped to hurt the reader, wherever the game reads one at start: the device record,
// the backend copy merged at sign-in and a cached data set. A record of a million keys, or one a
// million levels deep with a member after it, is refused in bounded time with a line naming its key,
// and the record keeps its defaults.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/BalanceJson.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "tests/core/BackendTestWorld.h"

namespace {

using core_test::BackendTestWorld;

// One second in an optimised build; sanitised or unoptimised code runs several times slower.
#if defined(__SANITIZE_ADDRESS__) || !defined(__OPTIMIZE__)
constexpr double kBoundSeconds = 5.0;
#else
constexpr double kBoundSeconds = 1.0;
#endif

std::string MillionKeys() {
    std::string text = "{";
    text.reserve(14'000'000);
    for (int i = 0; i < 1'000'000; ++i) text += fmt::format("{}\"k{}\":1", i ? "," : "", i);
    return text + "}";
}

std::string MillionLevels() {
    return R"({"level":)" + std::string(1'000'000, '[') + std::string(1'000'000, ']') + R"(,"xp":3})";
}

double SecondsTaken(const std::function<void()>& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

class HostileRecordsTest : public BackendTestWorld {};

TEST_F(HostileRecordsTest, AMillionKeysOrLevelsAreRefusedInBoundedTimeWhereverTheGameReadsThem) {
    const std::string texts[] = {MillionKeys(), MillionLevels()};
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.substr(0, 12));
        struct Place {
            const char* name;
            const char* key;  // named by the refusal
            std::function<void()> read;
        };
        const Place places[] = {
            {"device record", "userData",
             [&] {
                 PrefManager::set_userData(text);
                 manager->LoadDeviceRecords();
             }},
            {"backend copy", "areaUnlockData",
             [&] {
                 manager->loadData_Func(GameSavedDataManager::UserDataMap{{"areaUnlockData", {text, 0}}});
             }},
            {"cached data set", "LevelXpV1", [&] { EXPECT_FALSE(balance_json::Parse(text, "LevelXpV1")); }},
        };
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            engine::Debug::ClearCapture();
            const double took = SecondsTaken(p.read);
            EXPECT_LT(took, kBoundSeconds);
            EXPECT_TRUE(Logged("refused"));
            EXPECT_TRUE(Logged(p.key));
        }
        EXPECT_EQ(manager->data().userSavedData.xp, 0) << "the record keeps its defaults";
        EXPECT_TRUE(manager->data().areaUnlockData.areaUnlocked.empty());
        PrefManager::set_userData("");
    }
}

}  // namespace
