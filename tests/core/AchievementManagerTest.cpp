// The achievements' table, counts and claims on a save manager and one kept manager.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AchievementDataSaveContainer.h"
#include "core/AchievementManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "tests/core/CoreTestWorld.h"

namespace {

// Builds achievement data sets as JSON text, feeds them to a manager and checks what reaches the
// save record. Def composes one definition and Start stores a list of them in PlayerPrefs, then
// creates the manager and runs ManualStart. Reports go in through ProgressAchievement or
// AssignAchievementCount, and Count and Claimed read the outcome back from the save manager's
// data. Claim needs Start to have run first, because manager is null until then. Def's lists may
// differ in length, which lets a test describe incomplete levels.
std::string Def(const std::string& title, const std::vector<int>& targets, const std::vector<int>& gems,
                int descriptions = -1) {
    // A negative value means one description per target, so three targets give three descriptions.
    // The bad data test passes 1 to cut the list short.
    if (descriptions < 0) descriptions = static_cast<int>(targets.size());
    std::string eng, arab, t, g;
    for (int i = 0; i < descriptions; ++i) {
        // The separator is wrapped in std::string because two character pointers cannot be added
        // with +.
        eng += std::string(i ? "," : "") + "\"Reach [X] level " + std::to_string(i) + "\"";
        arab += std::string(i ? "," : "") + "\"[X] ar " + std::to_string(i) + "\"";
    }
    for (size_t i = 0; i < targets.size(); ++i) t += (i ? "," : "") + std::to_string(targets[i]);
    for (size_t i = 0; i < gems.size(); ++i) g += (i ? "," : "") + std::to_string(gems[i]);
    // The title goes in unescaped, so a quote or backslash in it would break the JSON.
    return "{\"Title\":\"" + title + "\",\"TitleArab\":\"" + title + " ar\",\"DescriptionEng\":[" + eng +
           "],\"DescriptionArab\":[" + arab + "],\"CheckAmounts\":[" + t + "],\"RewardsAmount\":[" + g + "]}";
}

// Holds one save manager for the whole test, while a test may start several achievement managers
// one after another against it.
class AchievementManagerTest : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        // The save manager exists before any achievement manager, so a test can seed the record
        // first and have Start pick it up.
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        completedSub = AchievementManager::OnAchievementCompleted.Add([this] { ++completed; });
    }
    void TearDown() override {
        // The event belongs to the class, not to a manager, so the handler would outlive the
        // fixture and write to a dead counter if it stayed subscribed.
        AchievementManager::OnAchievementCompleted.Remove(completedSub);
        CoreTestWorld::TearDown();
    }
    // A manager on its own object with the data set given.
    AchievementManager* Start(const std::string& list) {
        // The list is stored before the component exists, so it is in place whichever start-up
        // step reads it.
        engine::PlayerPrefs::SetString(AchievementManager::Achievement_Data_Json, list);
        manager = w().CreateGameObject("AchievementManager")->AddComponent<AchievementManager>();
        manager->ManualStart();
        return manager;
    }
    // Returns a reference, so tests can seed or clear the saved entries through it as well as read
    // them.
    AchievementDataSaveContainer& record() { return save->data().AchievementData; }
    int Count(const std::string& t) { return record().GetDataCount(t); }
    int Claimed(const std::string& t) { return record().GetDataClaimIndex(t); }
    // What the window's claim button does, without the window.
    int Claim(const std::string& title) {
        // The title must be one the manager built, since the pointer is used unchecked.
        Achievement* a = manager->GetAchievement(title);
        const int gems = a->GetCurrentLevel().ClaimReward();
        a->UpdateView(true);
        return gems;
    }
    // Counts captured lines, not occurrences: a line holding the text twice adds one.
    int LinesWith(const std::string& needle) const {
        int n = 0;
        for (const auto& line : engine::Debug::captured())
            if (line.text.find(needle) != std::string::npos) ++n;
        return n;
    }

    GameSavedDataManager* save = nullptr;
    AchievementManager* manager = nullptr;
    int completed = 0;
    engine::EventToken completedSub = 0;
};

TEST_F(AchievementManagerTest, ReportsCountUntilALevelIsClaimable) {
    Start("[" + Def("Kernel King", {3, 9}, {5, 10}) + "," + Def("Moneybags", {500, 1000}, {5, 10}) + "]");
    EXPECT_EQ(manager->GetCompleteAchievementCount(), 0);
    // Three reports of 1 bring the count to exactly 3, so reaching the target is enough and it
    // need not be passed.
    for (int i = 0; i < 3; ++i) manager->ProgressAchievement("Kernel King", 1, 0);
    EXPECT_EQ(Count("Kernel King"), 3);
    EXPECT_EQ(completed, 1) << "raised once the target is reached";
    EXPECT_EQ(manager->GetCompleteAchievementCount(), 1);
    EXPECT_EQ(record().AchievementsaveDictionary.count("Moneybags"), 0u) << "never updated: no entry";

    manager->ProgressAchievement("Nobody's Title", 4, 0);
    // The second report of the same unknown title adds no second log line.
    manager->ProgressAchievement("Nobody's Title", 4, 0);
    EXPECT_EQ(record().AchievementsaveDictionary.count("Nobody's Title"), 0u);
    EXPECT_EQ(LinesWith("no achievement is titled Nobody's Title"), 1);
}

TEST_F(AchievementManagerTest, AClaimPaysOnceMovesOnAndKeepsTheCount) {
    Start("[" + Def("Trade Tycoon", {500, 1500}, {5, 12}) + "," + Def("Master Milker", {2, 3, 4}, {1, 2, 3}) + "]");
    // 650 passes the first target of 500 but not the second of 1500, so one level is claimable and
    // it pays 5.
    manager->ProgressAchievement("Trade Tycoon", 650, 0);
    EXPECT_EQ(Claim("Trade Tycoon"), 5);
    EXPECT_EQ(Claimed("Trade Tycoon"), 1);
    EXPECT_EQ(Count("Trade Tycoon"), 650) << "counts on towards the next level";
    Achievement* tycoon = manager->GetAchievement("Trade Tycoon");
    EXPECT_EQ(tycoon->GetCurrentLevel().CheckAmount(), 1500);
    EXPECT_EQ(manager->GetCompleteAchievementCount(), 0);
    // 650 + 850 = 1500, which meets the second target only because the first claim left the count
    // standing.
    manager->ProgressAchievement("Trade Tycoon", 850, 0);
    EXPECT_EQ(manager->GetCompleteAchievementCount(), 1);
    EXPECT_EQ(Claim("Trade Tycoon"), 12);
    EXPECT_TRUE(tycoon->IsCompleted());
    manager->ProgressAchievement("Trade Tycoon", 100, 0);
    EXPECT_EQ(Count("Trade Tycoon"), 1500) << "a completed achievement ignores reports";
    // The total counts claimed levels, not finished achievements: both levels of Trade Tycoon make
    // 2, with Master Milker still unclaimed.
    EXPECT_EQ(manager->GetTotalCompleteCount(), 2);

    // This title differs from Trade Tycoon: its claim moves the index to 1 and also sets the count
    // back to 0.
    manager->ProgressAchievement("Master Milker", 2, 0);
    Claim("Master Milker");
    EXPECT_EQ(Count("Master Milker"), 0) << "each milk starts again";
    EXPECT_EQ(Claimed("Master Milker"), 1);
}

TEST_F(AchievementManagerTest, ThePowerTeamRecountReplacesTheCountEvenWithZero) {
    Start("[" + Def("Power Team", {2, 5, 13}, {10, 25, 50}) + "]");
    manager->ProgressAchievement("Power Team", 1, 0);
    manager->ProgressAchievement("Power Team", 1, 0);
    EXPECT_EQ(Count("Power Team"), 2) << "plain reports add";
    // Assigning replaces the count: 2 becomes 4, not 6.
    manager->AssignAchievementCount("Power Team", 4);
    EXPECT_EQ(Count("Power Team"), 4);
    Claim("Power Team");
    manager->AssignAchievementCount("Power Team", 0);  // no kind above the next threshold yet
    EXPECT_EQ(Count("Power Team"), 0);
    EXPECT_EQ(manager->GetCompleteAchievementCount(), 0) << "the next level is not claimable at once";
}

TEST_F(AchievementManagerTest, ASavedClaimIndexAtOrAboveTheLevelsIsCompleted) {
    // With two levels, 2 is the index just past the last one and 5 lies beyond it. Both must read
    // as completed, with the index held at 2.
    for (int claimed : {2, 5}) {
        // The saved count of 99 is above both targets, yet a completed achievement must add
        // nothing to the claimable count.
        record().AchievementsaveDictionary["Leaf Master"] = {"Leaf Master", 99, claimed};
        Start("[" + Def("Leaf Master", {3, 9}, {5, 10}) + "]");
        Achievement* a = manager->GetAchievement("Leaf Master");
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->IsCompleted()) << claimed;
        EXPECT_EQ(a->GetCurrentCompleteIndex(), 2) << claimed;
        // A completed achievement keeps showing its last level, here index 1 with target 9,
        // instead of reading past the end.
        EXPECT_EQ(a->Description, "Reach [X] level 1") << claimed;
        EXPECT_EQ(a->GetCurrentLevel().CheckAmount(), 9) << claimed;
        EXPECT_EQ(manager->GetCompleteAchievementCount(), 0) << claimed;
        // The old manager must be gone before the next Start, because a manager created while
        // another is kept gets removed.
        engine::Destroy(&manager->gameObject());
        Frames(1);
    }
}

TEST_F(AchievementManagerTest, BadDataSetsGiveWhatIsCompleteAndSayWhy) {
    struct Case {
        std::string list;
        std::vector<int> levels;  // of each achievement built, in order
        std::string logged;
    };
    // A level needs a target, a reward and a description, so the shortest list decides: three
    // targets with two rewards give 2 levels, and three of both with one description give 1.
    const std::vector<Case> cases = {
        {"", {}, "no achievement data set"},
        {"{not json", {}, "not a JSON list"},
        {"{\"Title\":\"Kernel King\"}", {}, "not a JSON list"},
        {"[" + Def("Kernel King", {3, 9, 27}, {5, 10}) + "]", {2}, "\"Kernel King\" keeps 2 of its 3 levels"},
        {"[" + Def("Kernel King", {3, 9, 27}, {5, 10, 20}, 1) + "]", {1}, "\"Kernel King\" keeps 1 of its 3 levels"},
        {"[" + Def("Kernel King", {3}, {5}) + "," + Def("Kernel King", {3, 9}, {5, 10}) + "," +
             Def("Moneybags", {5}, {1}) + "]",
         {1, 1}, "a second definition of \"Kernel King\" is skipped"},
        {"[3," + Def("Moneybags", {5}, {1}) + "]", {1}, "a definition without a title is skipped"},
    };
    for (const Case& c : cases) {
        // Clearing the log ties each expected message to its own case.
        engine::Debug::ClearCapture();
        Start(c.list);
        std::vector<int> levels;
        // The list holds levels, so each title is looked up again to reach its achievement and the
        // number of levels it has.
        for (const AchievementLevel& level : manager->GetAchievements())
            levels.push_back(manager->GetAchievement(level.Title())->LevelCount());
        EXPECT_EQ(levels, c.levels) << c.list;
        EXPECT_TRUE(Logged(c.logged)) << c.list;
        EXPECT_EQ(manager->GetCompleteAchievementCount(), 0);
        manager->ProgressAchievement("Kernel King", 100, 0);  // nothing breaks
        engine::Destroy(&manager->gameObject());
        Frames(1);
        // The report of 100 may have saved a count for Kernel King; left in place, it would pass
        // the target of 3 in a later case and spoil the expected zero.
        record().AchievementsaveDictionary.clear();
    }
}

TEST_F(AchievementManagerTest, ASecondManagerGoesAndTheFirstKeepsItsTable) {
    Start("[" + Def("Kernel King", {3}, {5}) + "]");
    AchievementManager* first = manager;
    engine::GameObject* other = w().CreateGameObject("AchievementManager (2)");
    other->AddComponent<AchievementManager>();
    // The reference is taken while the object still exists and turns false once it is destroyed,
    // which a raw pointer could not show.
    engine::Ref<engine::GameObject> kept(other);
    Frames(1);
    EXPECT_FALSE(kept) << "the newcomer's object is gone";
    EXPECT_EQ(AchievementManager::Get(), first);
    EXPECT_NE(first->GetAchievement("Kernel King"), nullptr);
}

}  // namespace
