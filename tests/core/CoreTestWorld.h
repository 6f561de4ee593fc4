#pragma once
// A test world with fresh in-memory device stores, a known device time and no game-server client.
#include <memory>

#include "core/PrefManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/Clock.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/support/TestWorld.h"

namespace core_test {

class CoreTestWorld : public testing_support::TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(engine::PreferenceStore::OpenInMemory(),
                                 engine::SecureStore::OpenInMemory());
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));
    }
    void TearDown() override {
        TestWorld::TearDown();
        engine::PlayerPrefs::Use(nullptr, nullptr);
    }
    static engine::DateTime Utc(int y, int mo, int d, int h, int mi, int s) {
        return engine::DateTime(y, mo, d, h, mi, s, engine::DateTimeKind::Utc);
    }
};

}  // namespace core_test
