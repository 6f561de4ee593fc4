// Every test starts from the process-wide state a fresh process has, so the order tests run in
// (--gtest_shuffle, a filter) never changes what they see.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "engine/Debug.h"
#include "engine/Notice.h"

namespace {

class FreshProcessState : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        engine::Debug::ForgetOnce();
        engine::Notice::Forget();
    }
};

// Tests never touch the player's own folders: home and the XDG folders of the process point into
// a temporary folder of its own, removed when the process ends (not by a forked child).
const bool isolated = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "brimvale-test-home-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return false;
    static const std::filesystem::path home = pattern;
    static const pid_t owner = ::getpid();
    const std::pair<const char*, const char*> folders[] = {
        {"XDG_DATA_HOME", "share"}, {"XDG_STATE_HOME", "state"}, {"XDG_CACHE_HOME", "cache"}, {"XDG_CONFIG_HOME", "config"}};
    for (const auto& [name, sub] : folders) ::setenv(name, (home / sub).c_str(), 1);
    ::setenv("HOME", home.c_str(), 1);
    std::atexit([] {
        if (::getpid() != owner) return;
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    });
    return true;
}();

const bool installed = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshProcessState);
    return true;
}();

}  // namespace
