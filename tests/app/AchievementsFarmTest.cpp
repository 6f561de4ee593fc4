// The achievements in the whole farm: the manager kept across loads with the authored data set,
// corn harvested by the player counting up to a claim the HUD badge shows, the claim in the
// window paying its gems, and the window's rows, order, stars and texts.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/AchievementDataSaveContainer.h"
#include "core/AchievementManager.h"
#include "core/FarmLayout.h"
#include "core/GameValues.h"
#include "core/PrefManager.h"
#include "core/UIAnimationWindow.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "farm/CellCropFieldsScene.h"
#include "goals/AchievementView.h"
#include "goals/AchievementWindow.h"
#include "goals/AchievementsScene.h"
#include "tests/app/HudFarmWorld.h"

namespace {

using Assets::Brimvale::Scripts::UI::UIAnimationWindow;

// Puts achievement records into the save, and in one test its own definitions into PlayerPrefs,
// before LoadFarm, then moves the counts by harvesting, by claiming or through the manager. The
// outcome is read back from the save, the HUD badge and the window's rows. The helpers look up the
// window and its rows anew at each call, because a claim or a Populate can change which row stands
// where. A separate test needs no farm: it reads the authored JSON and checks each title's levels.
class AchievementsFarmTest : public app_test::HudFarmWorld {
  protected:
    AchievementDataSaveContainer& record() { return save->data().AchievementData; }
    AchievementWindow* Window() { return hub->uiManager->GetWindow<AchievementWindow>(); }
    // The rows as the window shows them, top first.
    std::vector<AchievementView*> Rows() {
        std::vector<AchievementView*> rows;
        engine::Transform* content = Window()->viewContainer.get();
        // Children without an AchievementView are skipped, so an index into the result counts
        // rows, not children of the content object.
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* v = content->GetChild(i)->gameObject().GetComponent<AchievementView>()) rows.push_back(v);
        return rows;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> titles;
        for (AchievementView* v : Rows()) titles.push_back(v->GetTitle().value_or("?"));
        return titles;
    }
    bool BadgeShown() { return hud->achievementsCountRedDot->activeSelf(); }
    void Press(const std::string& path) {
        // A failed ASSERT leaves only this helper; the test goes on after it, with the failure and
        // the path recorded.
        ASSERT_TRUE(engine::ui::press(path)) << path;
        Seconds(0.5);
    }
    // Builds one definition as JSON text, with one description and one reward per target: {3, 9}
    // gives CheckAmounts [3,9] and RewardsAmount [5,10]. The title goes in unescaped, so it must
    // not contain quotes or backslashes.
    static std::string Def(const std::string& title, const std::vector<int>& targets) {
        std::string t, eng, arab, g;
        for (size_t i = 0; i < targets.size(); ++i) {
            const std::string sep = i ? "," : "";
            t += sep + std::to_string(targets[i]);
            g += sep + std::to_string(5 * (i + 1));
            // The placeholder stands twice, so a text that had only its first one replaced would
            // fail the description checks.
            eng += sep + "\"Do it [X] times, [X]!\"";
            arab += sep + "\"افعلها [X] مرة\"";
        }
        return "{\"Title\":\"" + title + "\",\"TitleArab\":\"ع " + title + "\",\"DescriptionEng\":[" + eng +
               "],\"DescriptionArab\":[" + arab + "],\"CheckAmounts\":[" + t + "],\"RewardsAmount\":[" + g + "]}";
    }
};

TEST_F(AchievementsFarmTest, HarvestedCornCountsUpToAClaimThatPaysItsGemsInTheWindow) {
    save->setAreaUnlockStatue(mapArea::cornArea3);
    // The values are title, count and claim index. A count of 18 against a first target of 20
    // keeps the badge hidden until the player harvests.
    record().UpdateData({"Kernel King", 18, 0}, 0);  // two patches short of the first level
    LoadFarm();
    AchievementManager* manager = AchievementManager::Get();
    ASSERT_NE(manager, nullptr) << "the farm has its achievements";
    EXPECT_EQ(manager->GetAchievements().size(), 15u) << "the authored data set";
    EXPECT_FALSE(BadgeShown());

    Play(std::string("walkto AreaContent_cornArea3/") + kCornField3 + "/Container\n");
    Seconds(3);
    // A lower bound, since the player may harvest more than the two missing patches in the time
    // given.
    EXPECT_GE(record().GetDataCount("Kernel King"), 20) << "the player's harvests count";
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(hud->achievementCompletedCount->text, "1");

    Press("GameWindow/Popup/AchievementBtn");
    ASSERT_TRUE(Window()->gameObject().activeInHierarchy());
    ASSERT_EQ(Rows().size(), 15u);
    AchievementView* top = Rows().front();
    EXPECT_EQ(top->GetTitle(), "Kernel King") << "the claimable row is at the top";
    EXPECT_TRUE(top->btnObj->activeSelf());
    EXPECT_FALSE(top->fillerObj->activeSelf());
    const int gems = save->gem();
    // The path names the row's prefab, not its title, so it relies on the wanted row standing
    // first, as checked above. The second claim below depends on the same order.
    Press(std::string("AchievementWindow/Popup/Scroll/Content/") + kAchievementRowPrefab + "/ClaimBtn");
    EXPECT_EQ(save->gem(), gems + 5) << "the first level's gems, once";
    EXPECT_EQ(record().GetDataClaimIndex("Kernel King"), 1);
    EXPECT_FALSE(BadgeShown());
    auto* overlay = hub->uiManager->GetWindow<UIAnimationWindow>();
    EXPECT_EQ(overlay->GemanimStartPoint.get(), manager->gemAnimTransform.get()) << "the gems fly from the row";

    AchievementView* kernel = nullptr;
    // Searched by title, because the claimed row need not be at the top any more.
    for (AchievementView* v : Rows())
        if (v->GetTitle() == "Kernel King") kernel = v;
    ASSERT_NE(kernel, nullptr);
    EXPECT_EQ(kernel->descTxt->text, "Harvest 60 corn patches") << "the next level";
    // One golden star stands for each claimed level: with a claim index of 1, star 0 is golden and
    // star 1 is not.
    EXPECT_TRUE(kernel->starsGolden[0]->activeSelf());
    EXPECT_FALSE(kernel->starsGolden[1]->activeSelf());
    EXPECT_FALSE(kernel->btnObj->activeSelf());

    // Four helper kinds above level 1 would make the first "Power Team" level; after its claim the
    // registry recounts for the next threshold, and none of them is above level 2.
    manager->AssignAchievementCount("Power Team", 4);
    // Nothing reopens or repopulates the window between the new count and this check, so assigning
    // the count must itself bring the row to the top.
    ASSERT_EQ(Rows().front()->GetTitle(), "Power Team");
    const int before = save->gem();
    Press(std::string("AchievementWindow/Popup/Scroll/Content/") + kAchievementRowPrefab + "/ClaimBtn");
    EXPECT_EQ(save->gem(), before + 10);
    EXPECT_EQ(record().GetDataClaimIndex("Power Team"), 1);
    EXPECT_EQ(record().GetDataCount("Power Team"), 0) << "the recount's 0 replaces the count";
    // Neither title can be claimed again: one is short of its 60, the other is back at 0.
    EXPECT_EQ(manager->GetCompleteAchievementCount(), 0);

    // The farm loaded again keeps the one manager and its table; the claim holds.
    w().LoadSceneImmediate(1);
    Seconds(1.5);
    EXPECT_EQ(AchievementManager::Get(), manager);
    // 60 is the second level's target, so the current level still follows the stored claim index
    // after the reload.
    EXPECT_EQ(manager->GetAchievement("Kernel King")->GetCurrentLevel().CheckAmount(), 60);
    EXPECT_EQ(record().GetDataClaimIndex("Kernel King"), 1);
}

TEST_F(AchievementsFarmTest, TheWindowOrdersClaimableFirstAndFinishedLastWithTheirProgress) {
    // Stored before LoadFarm, so that the manager takes these five definitions in place of the
    // authored set.
    engine::PlayerPrefs::SetString(AchievementManager::Achievement_Data_Json,
                                   "[" + Def("A", {3, 9}) + "," + Def("Open", {100, 500, 900}) + "," +
                                       Def("B", {3, 9}) + "," + Def("Done", {1, 2}) + "," + Def("C", {3, 9}) +
                                       "]");
    for (const char* t : {"A", "B", "C"}) record().UpdateData({t, 3, 0}, 0);
    // One level is claimed, so the count of 120 is measured against the second target, 500, and
    // the row cannot be claimed yet.
    record().UpdateData({"Open", 120, 1}, 0);
    // Both of its two levels are claimed, which leaves nothing to count towards.
    record().UpdateData({"Done", 2, 2}, 0);
    LoadFarm();
    EXPECT_EQ(hud->achievementCompletedCount->text, "3");
    hud->OnPressingAchievementBtn();
    Seconds(0.5);
    // Claimable rows come first, in the reverse of their order in the definitions; then the row in
    // progress, then the finished one.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"C", "B", "A", "Open", "Done"}));

    AchievementView* open = Rows()[3];
    EXPECT_EQ(open->fillerBarTxt->text, "120/500");
    EXPECT_FLOAT_EQ(open->fillerBarImg->fillAmount(), 0.24f);
    EXPECT_FALSE(open->btnObj->activeSelf());
    EXPECT_TRUE(open->fillerObj->activeSelf());
    EXPECT_EQ(open->descTxt->text, "Do it 500 times, 500!");
    std::vector<bool> golden;
    for (const auto& star : open->starsGolden) golden.push_back(star->activeSelf());
    // Five stars are listed although this title has only three levels; just the claimed one is
    // golden.
    EXPECT_EQ(golden, (std::vector<bool>{true, false, false, false, false}));

    AchievementView* done = Rows()[4];
    EXPECT_FALSE(done->btnObj->activeSelf());
    EXPECT_FALSE(done->fillerObj->activeSelf());
    // A claim index of 2 lies past the last level's index, 1, so the row has to fall back to that
    // last level for its text.
    EXPECT_EQ(done->descTxt->text, "Do it 2 times, 2!") << "its last level";

    // The language is kept in two places; both are set before Populate builds the texts again.
    hub->gameValues->selectedLanguage = GameValues::Languages::arabic;
    PrefManager::set_selectedLanguage(1);
    Window()->Populate();
    EXPECT_EQ(Rows()[3]->descTxt->text, "افعلها 500 مرة");
    EXPECT_EQ(Rows()[3]->nameTxt->text, "ع Open");

    // Without its row template the window says so and shows nothing.
    Window()->achievementViewTemplate.clear();
    Window()->Populate();
    // The rows of the previous Populate must be gone as well, not merely left without additions.
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(Logged("no row template"));
}

}  // namespace

namespace {

// The authored set: every reported title once, five levels rising about threefold (three for the
// milk ladder and the helper recount), gems from 5 to about 50, "[X]" in both languages.
TEST(AchievementsDataSet, EveryReportedTitleHasAPlayableLadder) {
    std::ifstream in(FarmLayout::DataFolder() / "titledata" / "AchievementDataTitleKeyNewMap.json");
    ASSERT_TRUE(in);
    // With exceptions turned off, malformed JSON gives a discarded value, which the array check
    // below reports as an ordinary test failure.
    const nlohmann::json list = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(list.is_array());
    std::ifstream areasIn(FarmLayout::DataFolder() / "titledata" / "AreasDetailsV5.json");
    const nlohmann::json areas = nlohmann::json::parse(areasIn, nullptr, false);
    const size_t buyable = areas["ListB"].size();
    const std::vector<std::string> reported = {
        "Trade Tycoon", "Moneybags",     "Lavish Spender", "Pioneer Farmer",   "Harvest Hero",
        "Leaf Master",  "Kernel King",   "The Caretaker",  "Eggsquisite Harvester", "Master Milker",
        "Fleece Whisperer", "Eggseptional", "Royal Dispatcher", "Dream Team", "Power Team"};
    std::vector<std::string> titles;
    for (const nlohmann::json& d : list) {
        const std::string title = d["Title"];
        SCOPED_TRACE(title);
        titles.push_back(title);
        const auto targets = d["CheckAmounts"].get<std::vector<int>>();
        const auto gems = d["RewardsAmount"].get<std::vector<int>>();
        const size_t levels = title == "Master Milker" || title == "Power Team" ? 3 : 5;
        // The sizes are asserted, not just expected, because the loop below indexes all four lists
        // up to this number of levels.
        ASSERT_EQ(targets.size(), levels);
        ASSERT_EQ(gems.size(), levels);
        ASSERT_EQ(d["DescriptionEng"].size(), levels);
        ASSERT_EQ(d["DescriptionArab"].size(), levels);
        EXPECT_FALSE(d["TitleArab"].get<std::string>().empty());
        for (size_t i = 0; i < levels; ++i) {
            EXPECT_NE(d["DescriptionEng"][i].get<std::string>().find("[X]"), std::string::npos);
            EXPECT_NE(d["DescriptionArab"][i].get<std::string>().find("[X]"), std::string::npos);
            EXPECT_GE(gems[i], 5);
            EXPECT_LE(gems[i], 60);
            if (i > 0) {
                // Targets must rise strictly, while two neighbouring levels may pay the same gems.
                EXPECT_GT(targets[i], targets[i - 1]);
                EXPECT_GE(gems[i], gems[i - 1]);
            }
        }
        if (title == "Power Team") {
            EXPECT_LE(targets.back(), 13) << "the kinds it can count";
        }
        if (title == "Pioneer Farmer") {
            // A last target above the number of areas on sale could never be reached.
            EXPECT_LE(static_cast<size_t>(targets.back()), buyable);
        }
        if (title == "Trade Tycoon" || title == "Moneybags" || title == "Lavish Spender") {
            EXPECT_GE(targets.front(), 1000);
            EXPECT_GE(targets.back(), 500000);
        }
    }
    // Comparing the whole list catches a missing, doubled or extra title, and also a change of
    // order.
    EXPECT_EQ(titles, reported);
}

}  // namespace
