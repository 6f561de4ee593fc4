// The golden-egg pads' timer: its events, its stored end shared by name, its real-time countdown;
// and the income pad that never runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/store/PreferenceStore.h"
#include "tests/support/TestWorld.h"
#include "trade/BoosterWithEvents.h"
#include "trade/IncomeBooster.h"

namespace {

// Each test gets an empty in-memory store, so no end time carries over from another test, and a
// clock set to a fixed 10:00:00, so stored end times can be compared as text.
class EventBoosterTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        engine::PlayerPrefs::Use(
            std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory()));
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 1, 1, 10, 0, 0));
    }
    // The counts are shared pointers because the pad's handlers keep using them after this struct
    // has been returned by value.
    struct Counted {
        BoosterWithEvents* pad;
        std::shared_ptr<int> activated = std::make_shared<int>(0), completed = std::make_shared<int>(0);
    };
    // A pad of that name, its events counted from before its start.
    Counted Pad(const std::string& name) {
        Counted c{w().CreateGameObject(name)->AddComponent<BoosterWithEvents>()};
        c.pad->boosterName = name;
        c.pad->boosterIcon = w().CreateGameObject(name + "Icon");
        auto a = c.activated, d = c.completed;
        // The handlers go on before the frame below, in which the pad starts and may already raise
        // an event.
        c.pad->OnActivate.Add([a] { ++*a; });
        c.pad->OnComplete.Add([d] { ++*d; });
        Frames(1);
        return c;
    }
};

TEST_F(EventBoosterTest, NothingStoredRaisesCompleteOnceAndARunRaisesActivateThenComplete) {
    Counted chicken = Pad("ChickenGoldenEggBooster");
    EXPECT_EQ(*chicken.completed, 1);
    EXPECT_EQ(*chicken.activated, 0);
    EXPECT_FALSE(chicken.pad->IsBoosterActive());
    EXPECT_FALSE(chicken.pad->boosterIcon->activeSelf());

    chicken.pad->AddBooster(chicken.pad->Duration);
    EXPECT_EQ(*chicken.activated, 1);
    EXPECT_TRUE(chicken.pad->IsBoosterActive());
    // The default run lasts 300 s, so starting at 10:00:00 it ends at 10:05:00.
    EXPECT_EQ(engine::PlayerPrefs::GetString("ChickenGoldenEggBooster"), "01/01/2025 10:05:00");

    w().set_timeScale(0);  // the countdown counts real time
    Seconds(chicken.pad->Duration + 2);
    EXPECT_FALSE(chicken.pad->IsBoosterActive());
    // One from the start with nothing stored, one from the end of the run.
    EXPECT_EQ(*chicken.completed, 2);
    EXPECT_FALSE(chicken.pad->boosterIcon->activeSelf());
}

TEST_F(EventBoosterTest, PadsOfOneNameShareOneEndAndOtherNamesRunApart) {
    Counted first = Pad("OstrichGoldenEggBooster");
    first.pad->AddBooster(300);
    Seconds(60);
    Counted twin = Pad("OstrichGoldenEggBooster");
    Counted other = Pad("ChickenGoldenEggBooster");
    EXPECT_TRUE(twin.pad->IsBoosterActive()) << "resumed from the shared end";
    EXPECT_EQ(*twin.activated, 1);
    EXPECT_EQ(*twin.completed, 0);
    EXPECT_FALSE(other.pad->IsBoosterActive());
    // 60 + 242 = 302 s is just past the shared end. The twin joined with about 240 s left; had it
    // begun a full 300 s of its own, it would still be running now.
    Seconds(242);
    EXPECT_FALSE(first.pad->IsBoosterActive());
    EXPECT_FALSE(twin.pad->IsBoosterActive()) << "both end together";
}

TEST_F(EventBoosterTest, TheIncomePadHidesItselfAndNeverRuns) {
    auto* income = w().CreateGameObject("IncomeBooster")->AddComponent<IncomeBooster>();
    income->boosterName = "IncomeBooster";
    // Years ahead of the 2025 clock, so a pad that resumed from its stored end would be active
    // after the first frame.
    engine::PlayerPrefs::SetString("IncomeBooster", "01/01/2030 10:00:00");
    Frames(1);
    EXPECT_FALSE(income->gameObject().activeSelf());
    EXPECT_FALSE(income->IsBoosterActive());
}

}  // namespace
