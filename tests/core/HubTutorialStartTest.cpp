// When the hub starts the tutorial: at play start, a second later, or not again.
#include <gtest/gtest.h>

#include <vector>

#include "goals/TutorialManager.h"
#include "goals/TutorialTask.h"
#include "tests/core/XpTestWorld.h"

namespace {

// A main step that notes when it is entered and then stays the current step.
class WaitingStep : public TutorialTask {
  public:
    std::vector<double>* entered = nullptr;
    void Enter() override { entered->push_back(gameObject().world().time()); }
    engine::Routine UpdateRoutine() override { co_return; }
};

class HubTutorialStartTest : public xp_test::XpTest {};

TEST_F(HubTutorialStartTest, TheTutorialStartsNowLaterOrNotAgainByTheSavedProgress) {
    struct Case {
        const char* what;
        int played, steps;
        std::vector<double> enteredAfterLoad;  // seconds after the scene load
        double completedAfterLoad;             // -1: not completed
    };
    const Case cases[] = {
        {"no step played: during play start, and not again while its step is current", 0, 12, {0.8}, -1},
        {"steps played, none current: 1 s after play start", 3, 12, {1.8}, -1},
        // The start counts the only step as played and has none left to enter: 1 s on it starts
        // again and, with nothing left to play, completes the tutorial.
        {"a start that enters no step", 0, 1, {}, 1.8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double loadedAt = w().time();
        w().LoadSceneImmediate(1);
        Frames(1);
        Save().set_TutorialsPlayedCount(c.played);
        // The tutorial with its steps, started with the progress above.
        auto* tutorial = w().CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        std::vector<double> entered;
        for (int i = 0; i < c.steps; ++i) {
            auto* step = w().CreateGameObject("Step" + std::to_string(i))->AddComponent<WaitingStep>();
            step->entered = &entered;
            tutorial->newTutorialTask.push_back(step);
        }
        hub->tutorialManager = tutorial;
        double completedAt = -1;
        for (int f = 0; f < 4 * 60; ++f) {
            Frames(1);
            if (completedAt < 0 && Save().tutorialCompleted() == 1) completedAt = w().time() - loadedAt;
        }
        ASSERT_EQ(entered.size(), c.enteredAfterLoad.size());
        for (size_t i = 0; i < entered.size(); ++i)
            EXPECT_NEAR(entered[i] - loadedAt, c.enteredAfterLoad[i], 0.05);
        if (c.completedAfterLoad < 0)
            EXPECT_LT(completedAt, 0);
        else
            EXPECT_NEAR(completedAt, c.completedAfterLoad, 0.05);
    }
}

}  // namespace
