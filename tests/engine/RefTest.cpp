// Following an empty or stale checked handle stops the program with the handle's type named,
// after the front end's hook has run; it never reads through a null pointer.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/Fault.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "tests/support/TestWorld.h"

namespace {

class Crate : public engine::Component {
  public:
    int count = 3;
};

class RefTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(RefTest, FollowingAnEmptyOrStaleRefStopsWithItsTypeNamed) {
    engine::Ref<Crate> empty;
    EXPECT_DEATH({ (void)empty->count; }, "Ref<\\(anonymous namespace\\)::Crate> followed while empty");
    EXPECT_DEATH({ (void)*engine::Ref<engine::GameObject>(); }, "Ref<engine::GameObject> followed while empty");

    engine::GameObject* go = w().CreateGameObject("Crate");
    engine::Ref<Crate> crate(go->AddComponent<Crate>());
    EXPECT_EQ(crate->count, 3) << "a live handle reads through";
    w().Destroy(go);
    Frames(1);
    EXPECT_FALSE(crate);
    EXPECT_EQ(crate.get(), nullptr) << "get() still asks without stopping";
    EXPECT_DEATH({ (void)crate->count; }, "Ref<\\(anonymous namespace\\)::Crate> followed after its object was destroyed");
}

TEST_F(RefTest, TheFrontEndsHookRunsBeforeTheMessage) {
    engine::Fault::SetHook([] { std::fputs("screen restored\n", stderr); });
    engine::Ref<Crate> empty;
    EXPECT_DEATH({ (void)empty->count; }, "screen restored\n(.|\n)*brimvale: fault: Ref<");
    engine::Fault::SetHook(nullptr);
}

}  // namespace
