#pragma once
// Test world with its own data, state and cache folders, and helpers to wait for asynchronous
// answers by stepping frames.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/AppPaths.h"
#include "platform/Reachability.h"
#include "platform/backend/BackendTypes.h"
#include "tests/support/TestWorld.h"

namespace platform_test {

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One answer of an asynchronous call: counts both callbacks so a double answer shows.
template <class T>
struct Answer {
    std::optional<T> value;
    std::optional<platform::BackendError> error;
    int calls = 0;
    platform::OnResult<T> ok() {
        return [this](const T& v) {
            value = v;
            ++calls;
        };
    }
    platform::OnError err() {
        return [this](const platform::BackendError& e) {
            error = e;
            ++calls;
        };
    }
    int code() const { return error ? error->code : 0; }
};

class PlatformTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        char tmpl[] = "/tmp/brimvale-platform-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        platform::Reachability::SetOffline(false);
    }
    void TearDown() override {
        platform::Reachability::SetOffline(false);
        TestWorld::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // Steps frames until every answer counted at least once (bounded).
    template <class... A>
    void Await(A&... answers) {
        for (int i = 0; i < 600 && ((answers.calls == 0) || ...); ++i) Frames(1);
    }
    std::filesystem::path root;
};

}  // namespace platform_test
