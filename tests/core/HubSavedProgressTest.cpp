// The hub reads the player's saved progress from the live save manager; without one it plays as
// a new player and says so in one error line. The scene has no other manager, so what the hub
// would start shows as the calls it skips.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "engine/GameObject.h"
#include "tests/core/HubTestSupport.h"

namespace {

using hub_test::HubTest;

int Count(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
}

TEST_F(HubTest, EveryReadReachesTheLiveSaveManager) {
    SetText(GameManager::LEVELXP_DATA_JSON,
            R"([{"level":1,"xp":50},{"level":2,"xp":80},{"level":3,"xp":120},{"level":4,"xp":170}])");
    saved().userSavedData.level = 3;
    saved().tutorialSavedData.tutorialsPlayed = 4;
    saved().tutorialSavedData.tutorialCompleted = 1;
    save->setAreaUnlockStatue(mapArea::cowArea1);
    LoadFarm();
    Seconds(2);
    ASSERT_TRUE(hub->inGame);
    EXPECT_EQ(hub->xpRquired, 170) << "the requirement of the saved level";
    EXPECT_EQ(Count(Skipped(), "PlayerUpgradeManager.openSpeedPopUp"), 1) << "a finished tutorial";
    EXPECT_EQ(Count(Skipped(), "TutorialManager.StartTutorial"), 1) << "steps played, none current: once, 1 s after play start";
    EXPECT_EQ(hub->gameValues->GetAreaTypeUnlockStatus(), 4) << "the cow area is unlocked";
    EXPECT_FALSE(Logged("there is no save manager"));
}

TEST_F(HubTest, WithoutASaveManagerTheHubPlaysAsANewPlayerWithOneErrorLine) {
    engine::Destroy(&save->gameObject());
    Frames(1);
    ASSERT_EQ(GameSavedDataManager::Get(), nullptr);
    LoadFarm();
    Seconds(2);
    ASSERT_TRUE(hub->inGame);
    EXPECT_EQ(Count(Skipped(), "PlayerUpgradeManager.openSpeedPopUp"), 0);
    EXPECT_EQ(Count(Skipped(), "TutorialManager.StartTutorial"), 1) << "no step played: the tutorial starts with play";
    int said = 0;
    for (const auto& line : engine::Debug::captured())
        said += line.text.find("GameManager: there is no save manager") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
}

}  // namespace
