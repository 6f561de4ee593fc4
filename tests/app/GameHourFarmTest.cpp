// One game hour of the whole farm with a player going round its work: the hour runs well within
// its time budget, and the farm costs no more a frame at minute 60 than at minute 5 (the same
// kinds of things alive, in about the same numbers). Timing means nothing in an unoptimised or
// instrumented build, so there the test says so and stops.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

#include "app/PlayScript.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "tests/app/HudFarmWorld.h"
#include "tests/support/BuildKind.h"

namespace app_test {
namespace {

constexpr bool kTimed = testsupport::kOptimisedBuild;

// Harvest a corn field, take the corn from its table, feed the camels, throw what is left in the
// bin (twice, so the table does not pile up), stand at a sale counter.
constexpr const char* kRound =
    "walkto CornField1/Patch0\nstick 0 1 0.4\nstick -1 0 1\nstick 1 0 3.5\nstick 0 1 0.8\nstick -1 0 4\n"
    "walkto CornField1/Table/TablePicker\nwait 2\n"
    "walkto CamelCornTrough/CornDropZone\nwait 3\n"
    "walkto Dustbin\nwait 3\n"
    "walkto CornField1/Table/TablePicker\nwait 2\n"
    "walkto Dustbin\nwait 3\n"
    "walkto SaleCounter1/RemoverZone\nwait 5\n";

struct Census {
    size_t objects, updates, lateUpdates, fixedUpdates, routines, tweens, colliders, pairs;
};

class GameHourFarmTest : public HudFarmWorld {
  protected:
    using Clock = std::chrono::steady_clock;

    Census Count() {
        auto& physics = w().System<engine::Physics>();
        return Census{w().objects().size(), w().updateCount(),        w().lateUpdateCount(),
                      w().fixedUpdateCount(), w().live_routines(),     engine::Tweens::Get().runningCount(),
                      physics.colliderCount(), physics.triggerPairCount()};
    }
    // The fastest of several runs of frames with the player standing still, in seconds a frame.
    double StandingFrame() {
        engine::Input::Get().ReleaseStick();
        double best = 1e9;
        for (int run = 0; run < 8; ++run) {
            const auto t0 = Clock::now();
            Frames(60);
            best = std::min(best, std::chrono::duration<double>(Clock::now() - t0).count() / 60);
        }
        return best;
    }
    // Goes round the work until game time reaches `minutes`.
    void PlayUntil(double minutes) {
        while (w().time() < minutes * 60) {
            auto status = runner->BeforeFrame(w());
            if (status == app::ScriptRunner::Status::Done) {
                NewRound();
                status = runner->BeforeFrame(w());
            }
            ASSERT_EQ(status, app::ScriptRunner::Status::Running)
                << (runner->error() ? runner->error()->message : std::string());
            Frames(1);
        }
    }
    void NewRound() {
        std::istringstream in(kRound);
        std::optional<app::ScriptError> error;
        auto commands = app::ParseScript(in, error);
        ASSERT_FALSE(error) << error->message;
        runner = std::make_unique<app::ScriptRunner>(std::move(commands), log);
    }

    std::ostringstream log;
    std::unique_ptr<app::ScriptRunner> runner;
};

TEST_F(GameHourFarmTest, AnHourOfPlayStaysWithinBudgetAndTheFrameDoesNotGrow) {
    if (!kTimed) GTEST_SKIP() << "timing is only meaningful in an optimised, uninstrumented build";
    LoadFarm();
    NewRound();
    const auto start = Clock::now();
    PlayUntil(5);
    const Census early = Count();
    const double earlyFrame = StandingFrame();
    PlayUntil(60);
    const double hour = std::chrono::duration<double>(Clock::now() - start).count();
    const Census late = Count();
    const double lateFrame = StandingFrame();
    std::printf("game hour %.2f s; standing frame %.1f us at minute 5, %.1f us at minute 60\n", hour,
                earlyFrame * 1e6, lateFrame * 1e6);

    // The goal is 3 s on a quiet machine; a loaded one gets twice that.
    EXPECT_LT(hour, 6.0);
    EXPECT_LT(lateFrame, earlyFrame * 1.25);
    // What a frame walks over stays the same size (a tenth, or a handful, either way).
    auto near = [](size_t a, size_t b) {
        const double slack = std::max(5.0, 0.1 * static_cast<double>(a));
        return std::abs(static_cast<double>(b) - static_cast<double>(a)) <= slack;
    };
    EXPECT_PRED2(near, early.objects, late.objects);
    EXPECT_PRED2(near, early.updates, late.updates);
    EXPECT_PRED2(near, early.lateUpdates, late.lateUpdates);
    EXPECT_PRED2(near, early.fixedUpdates, late.fixedUpdates);
    EXPECT_PRED2(near, early.routines, late.routines);
    EXPECT_PRED2(near, early.tweens, late.tweens);
    EXPECT_PRED2(near, early.colliders, late.colliders);
    EXPECT_PRED2(near, early.pairs, late.pairs);
}

}  // namespace
}  // namespace app_test
