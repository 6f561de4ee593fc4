// The seven-day login calendar in the whole farm: due days from the game clock, the claim and its
// reminder, the week's wrap into puzzle pieces, the puzzle reward, and bad saved or remote data.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/ClaimRewardWindow.h"
#include "core/GameValues.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/ui/Ui.h"
#include "goals/DailyRewardWindow.h"
#include "goals/DailyRewards.h"
#include "goals/Day.h"
#include "tests/app/RewardsFarmWorld.h"

namespace {

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;

// Exercises the seven-day login calendar against a simulated clock and checks its cells, the
// payments, the saved counters and the scheduled reminder. Tests first prepare saved state,
// through TutorialDone, SavedCalendar or the preferences, and then call LoadCalendar, because the
// calendar works out its cells while the farm loads. Looks reads the seven cells as words and Row
// builds the expected words, so one comparison covers the week. Reload loads the farm again after
// the clock has moved, which is how a later visit is played out.
constexpr const char* kCell = "DailyRewardWindow/Popup/Days/Day";

class LoginRewardsFarmTest : public app_test::RewardsFarmWorld {
  protected:
    // Sets the simulated clock to a time in May 2024, in UTC. The clock runs on with the frames
    // from there, so stamps taken afterwards lie slightly past the given minute.
    void At(int day, int hour, int minute) {
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, day, hour, minute, 0));
    }
    void LoadCalendar() {
        Load();
        rewards = hub->dailyRewards.get();
        ASSERT_TRUE(rewards);
        // Seven cells are required here because Cell, Looks and the tests index 0 to 6 without a
        // check of their own.
        ASSERT_EQ(rewards->days.size(), 7u);
    }
    Day& Cell(int k) { return *rewards->days[static_cast<size_t>(k)].get(); }
    bool CalendarUp() { return ui->CheckScreenActiveState<DailyRewardWindow>(); }
    // Cells count from 0 in the code and from 1 in the scene, so k = 0 presses Day1/ClaimButton.
    // The result is false when the button is not shown.
    bool PressClaim(int k) { return engine::ui::press(kCell + std::to_string(k + 1) + "/ClaimButton"); }
    // Claimable / claimed / later, from the cell's marks.
    std::string Look(int k) {
        // The claim button is looked at first, so a cell showing both marks would read as
        // claimable.
        Day& d = Cell(k);
        if (ShownSelf(d.claimButton)) return "claimable";
        if (ShownSelf(d.claimed)) return "claimed";
        return "later";
    }
    std::vector<std::string> Looks() {
        std::vector<std::string> out;
        for (int k = 0; k < 7; ++k) out.push_back(Look(k));
        return out;
    }
    // Row(3, true) gives three claimed, one claimable and three later. With due set, claimed must
    // stay below 7, since it is also the index of the claimable cell.
    static std::vector<std::string> Row(int claimed, bool due) {
        std::vector<std::string> out(7, "later");
        for (int k = 0; k < claimed; ++k) out[static_cast<size_t>(k)] = "claimed";
        if (due) out[static_cast<size_t>(claimed)] = "claimable";
        return out;
    }
    // Saved index `index` with `pieces` puzzle pieces, as that many weeks of claims leave them.
    void SavedCalendar(int index, int pieces) {
        // set_DailyReward adds to the saved index, and passing 6 wraps it to 0 and earns a piece.
        // Each round tops the index up to 6 and adds 1, so three rounds leave index 0 and three
        // pieces.
        for (int p = 0; p < pieces; ++p) {
            save->set_DailyReward(6 - save->DailyReward());
            save->set_DailyReward(1);
        }
        // The index is added last because the rounds above move it. The two checks after it
        // confirm that the setter really left the requested state.
        save->set_DailyReward(index - save->DailyReward());
        ASSERT_EQ(save->DailyReward(), index);
        ASSERT_EQ(save->puzzleCount(), pieces);
    }
    void Reload() {
        // The pointer belongs to the scene about to be replaced, so it is dropped before the new
        // load.
        ui = nullptr;
        LoadCalendar();
    }

    // Points into the loaded scene and is fetched anew by each LoadCalendar.
    DailyRewards* rewards = nullptr;
};

TEST_F(LoginRewardsFarmTest, AFirstLaunchPastTheTutorialOpensTheCalendarAndTheClaimPaysDayOneAndSetsAReminder) {
    At(1, 10, 0);
    TutorialDone();
    LoadCalendar();
    EXPECT_TRUE(CalendarUp()) << "it stays up past play start";
    EXPECT_EQ(Looks(), Row(0, true));
    // The claimable cell uses background 1 and a cell still to come uses background 2.
    EXPECT_EQ(Cell(0).dayBox->spriteId, hub->dailyRewardSprites[1]);
    EXPECT_EQ(Cell(1).dayBox->spriteId, hub->dailyRewardSprites[2]);
    EXPECT_EQ(Cell(0).steakText->text, "1");
    EXPECT_EQ(Cell(2).DisplayCoinText->text, "120") << "the rewards come from the data set";
    EXPECT_EQ(Cell(6).gemReward, 10);

    const int coins = save->coin(), gems = save->gem();
    Seconds(1);
    ASSERT_TRUE(PressClaim(0));
    Frames(1);
    EXPECT_EQ(save->coin(), coins + 50);
    EXPECT_EQ(save->gem(), gems);
    EXPECT_EQ(save->DailyReward(), 1);
    // Stamped with the game clock in the frame of the press.
    ASSERT_TRUE(save->DailyDay());
    const auto stamp = engine::DateTime::FromBinaryText(*save->DailyDay());
    ASSERT_TRUE(stamp);
    const engine::DateTime now = *stamp;
    EXPECT_LE(now, engine::DateTime::UtcNow());
    // One frame has run since the press, so a stamp from the game clock lies within the last tenth
    // of a second. A stamp from the computer's own clock would fall outside this window.
    EXPECT_GT(now, engine::DateTime::UtcNow().AddSeconds(-0.1));
    // The counters are read back from the preferences to show that the claim was written at once.
    // The defaults -1 and the empty string make a missing member fail instead of passing for a
    // real value.
    const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("countersData", "{}"));
    EXPECT_EQ(saved.value("DailyReward", -1), 1);
    EXPECT_EQ(saved.value("DailyDay", std::string()), *save->DailyDay());
    EXPECT_FALSE(CalendarUp());
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());

    const auto pending = platform::LocalNotifications::Shared().pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& note = pending[0];
    EXPECT_EQ(note.channel, "channel_id");
    EXPECT_EQ(note.smallIcon, "icon_0");
    EXPECT_EQ(note.largeIcon, "icon_1");
    // The reminder fires exactly one day after the claim's own stamp, the moment the next day
    // falls due.
    EXPECT_EQ(note.fireUtcTicks, now.AddDays(1).Ticks());
    const auto& titles = rewards->dailyNotificationTitle_English;
    // The title may be any entry of the list, so its position is looked up and the message must
    // come from the same position. The ASSERT guards the index computed from it.
    const auto at = std::find(titles.begin(), titles.end(), note.title);
    ASSERT_NE(at, titles.end());
    EXPECT_EQ(note.text, rewards->dailyNotificationMessage_English[static_cast<size_t>(at - titles.begin())]);

    Seconds(2);
    EXPECT_EQ(save->coin(), coins + 50) << "paid once";
}

// TutorialDone is left out here. The layout of the cells does not depend on it, only the opening
// of the calendar does.
TEST_F(LoginRewardsFarmTest, WithTheTutorialRunningTheCellsAreLaidOutButTheCalendarStaysShut) {
    LoadCalendar();
    EXPECT_FALSE(CalendarUp());
    EXPECT_EQ(Looks(), Row(0, true));
}

TEST_F(LoginRewardsFarmTest, ADayIsDueTwentyFourHoursAfterTheLastClaimAndNotAMinuteBefore) {
    TutorialDone();
    LoadCalendar();
    // Set after the load, so that the claim lands within the first second of 10:00, which is
    // checked below.
    At(1, 10, 0);
    ASSERT_TRUE(PressClaim(0));
    Frames(1);
    ASSERT_EQ(save->DailyReward(), 1);
    const auto stamp = engine::DateTime::FromBinaryText(save->DailyDay().value_or(""));
    ASSERT_TRUE(stamp);
    EXPECT_LT(*stamp, engine::DateTime(engine::UtcTicksFromCivil(2024, 5, 1, 10, 0, 1), engine::DateTimeKind::Utc));

    // Times are counted from the stamp itself, not from 10:00, because the stamp already lies a
    // little past the full hour.
    w().simulatedClock()->SetUtcTicks(stamp->AddDays(1).AddMinutes(-1).Ticks());  // 09:59 the next day
    Reload();
    EXPECT_FALSE(CalendarUp());
    EXPECT_EQ(Looks(), Row(1, false));
    EXPECT_TRUE(ShownSelf(ui->mainPlayBTN));
    EXPECT_FALSE(engine::ui::press(std::string(kCell) + "2/ClaimButton")) << "its button is not shown";

    // The clock is set to the full 24 hours, the other side of the limit from the step before.
    w().simulatedClock()->SetUtcTicks(stamp->AddDays(1).Ticks());  // 10:00
    Reload();
    EXPECT_TRUE(CalendarUp());
    EXPECT_EQ(Looks(), Row(1, true));

    // Days missed cost nothing: a week later the calendar goes on at the saved day.
    At(9, 12, 0);
    Reload();
    EXPECT_TRUE(CalendarUp());
    EXPECT_EQ(Looks(), Row(1, true));
}

TEST_F(LoginRewardsFarmTest, OnlyTheCurrentDaysCellClaims) {
    TutorialDone();
    LoadCalendar();
    const int coins = save->coin();
    // ClaimReward is called directly since these cells show no button. The refusal has to come
    // from the cell's own check of the current day.
    for (int k : {1, 3, 6}) Cell(k).ClaimReward();
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(save->DailyReward(), 0);
    // An unset value and an empty string both count as no claim yet.
    EXPECT_FALSE(save->DailyDay() && !save->DailyDay()->empty());
    EXPECT_TRUE(platform::LocalNotifications::Shared().pending().empty());
}

// A claim on index 6 adds 1, wraps the index to 0 and earns a puzzle piece. Three pieces become
// four, and four stay four.
TEST_F(LoginRewardsFarmTest, TheSeventhDayWrapsTheWeekIntoAPuzzlePieceUpToFour) {
    struct Case {
        int pieces, after;
    };
    for (const Case c : {Case{3, 4}, Case{4, 4}}) {
        SCOPED_TRACE(c.pieces);
        // The fixture is set up once per test, so each case tears the world down and builds a new
        // one by hand. Otherwise the second case would start from the first one's counters.
        TearDown();
        SetUp();
        TutorialDone();
        SavedCalendar(6, c.pieces);
        LoadCalendar();
        EXPECT_EQ(Looks(), Row(6, true));
        // The picture is chosen by the number of pieces, so the list needs an entry for 4 as well
        // as for 0.
        EXPECT_EQ(rewards->puzzleImage->spriteId, rewards->puzzleSprites[static_cast<size_t>(c.pieces)]);
        const int coins = save->coin(), gems = save->gem();
        ASSERT_TRUE(PressClaim(6));
        Frames(1);
        EXPECT_EQ(save->coin(), coins + 500);
        EXPECT_EQ(save->gem(), gems + 10);
        EXPECT_EQ(save->DailyReward(), 0);
        EXPECT_EQ(save->puzzleCount(), c.after);
    }
}

TEST_F(LoginRewardsFarmTest, FourPiecesPayThePuzzleRewardOnceAndShowItThreeDoNothing) {
    TutorialDone();
    SavedCalendar(2, 3);
    LoadCalendar();
    ASSERT_TRUE(CalendarUp());
    const int coins = save->coin();
    // Clearing the sound journal limits the count below to what this press plays.
    engine::Audio::Get().ClearJournal();
    // The press itself succeeds at three pieces. It is the claim behind it that does nothing,
    // without even a sound.
    ASSERT_TRUE(engine::ui::press("DailyRewardWindow/Popup/PuzzleClaimButton"));
    Frames(1);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(save->puzzleCount(), 3);
    const auto clips = Clips();
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "button_click"), 0) << "no sound at three pieces";
    EXPECT_TRUE(CalendarUp());

    TearDown();
    SetUp();
    TutorialDone();
    SavedCalendar(2, 4);
    LoadCalendar();
    const int before = save->coin(), beforeGems = save->gem();
    ASSERT_TRUE(engine::ui::press("DailyRewardWindow/Popup/PuzzleClaimButton"));
    Frames(1);
    EXPECT_EQ(save->coin(), before + 5000);
    EXPECT_EQ(save->gem(), beforeGems + 100);
    EXPECT_EQ(save->puzzleCount(), 0);
    const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("countersData", "{}"));
    EXPECT_EQ(saved.value("puzzleCount", -1), 0);
    auto* popup = ui->GetWindow<ClaimRewardWindow>();
    ASSERT_TRUE(popup && ui->CheckScreenActiveState<ClaimRewardWindow>());
    EXPECT_EQ(popup->coinText->text, "5000");
    EXPECT_EQ(popup->gemText->text, "100");
    EXPECT_FALSE(Shown(popup->rewardBlock));
    ASSERT_TRUE(engine::ui::press("ClaimRewardWindow/Popup/ClaimButton"));
    Seconds(1);
    EXPECT_EQ(save->coin(), before + 5000) << "the popup's claim pays nothing more";
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    // With the pieces back at 0 a direct call finds too few and pays nothing.
    rewards->ClaimPuzzleReward();
    EXPECT_EQ(save->coin(), before + 5000);
}

// Permission is refused before the farm loads, and the reminder must still be scheduled. The
// language is switched after loading, which shows that the texts are picked at the time of the
// claim.
TEST_F(LoginRewardsFarmTest, TheReminderIsInTheSelectedLanguageAndIsScheduledWhenThePermissionIsRefused) {
    platform::LocalNotificationSettings refused;
    refused.answer = platform::NotificationPermission::Denied;
    platform::LocalNotifications::Configure(refused);
    TutorialDone();
    LoadCalendar();
    hub->gameValues->selectedLanguage = GameValues::Languages::arabic;
    ASSERT_TRUE(PressClaim(0));
    Seconds(1);
    EXPECT_FALSE(platform::LocalNotifications::Shared().IsPermissionGranted("android.permission.POST_NOTIFICATIONS"));
    const auto pending = platform::LocalNotifications::Shared().pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& titles = rewards->dailyNotificationTitle_Arabic;
    const auto at = std::find(titles.begin(), titles.end(), pending[0].title);
    ASSERT_NE(at, titles.end());
    EXPECT_EQ(pending[0].text, rewards->dailyNotificationMessage_Arabic[static_cast<size_t>(at - titles.begin())]);
}

TEST_F(LoginRewardsFarmTest, TheReminderTextsAreAuthoredInBothLanguagesPairwise) {
    LoadCalendar();
    for (const auto* list : {&rewards->dailyNotificationTitle_English, &rewards->dailyNotificationMessage_English,
                             &rewards->dailyNotificationTitle_Arabic, &rewards->dailyNotificationMessage_Arabic}) {
        // Equal lengths matter because a message is taken at the position of its title, so a
        // shorter list would leave some titles without one.
        EXPECT_EQ(list->size(), rewards->dailyNotificationTitle_English.size());
        EXPECT_FALSE(list->empty());
        for (const std::string& s : *list) EXPECT_FALSE(s.empty());
    }
}

TEST_F(LoginRewardsFarmTest, TheAuthoredWeekRisesToItsBiggestDayAndStaysInReachOfTheEarlyAreas) {
    LoadCalendar();
    ASSERT_EQ(rewards->daysRewards.size(), 7u);
    // Coins must rise strictly from day to day, so two equal days fail.
    for (size_t i = 1; i < 7; ++i) EXPECT_GT(rewards->daysRewards[i].coins, rewards->daysRewards[i - 1].coins);
    for (const auto& day : rewards->daysRewards) {
        EXPECT_LE(day.coins, 800);
        // The seventh day is compared with itself too, hence at most and not less than.
        EXPECT_LE(day.gems, rewards->daysRewards[6].gems);
    }
    EXPECT_GT(rewards->daysRewards[6].gems, 0);
}

// A set that cannot be used as a whole leaves the scene's rewards in place and logs a message. A
// set of five valid entries replaces cells 0 to 4 and leaves 5 and 6 as the scene has them.
TEST_F(LoginRewardsFarmTest, ABadDataSetKeepsTheScenesRewardsAndAShortOneChangesOnlyItsDays) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no cached set
        int changed;       // cells taken from the set
    };
    const Case cases[] = {
        {"missing", nullptr, 0},
        {"empty", "", 0},
        {"not JSON", "{days: seven", 0},
        {"wrong members", R"([{"coin": 1, "gem": 2}])", 0},
        {"five entries", R"([{"coins":1,"gems":2},{"coins":3,"gems":4},{"coins":5,"gems":6},{"coins":7,"gems":8},{"coins":9,"gems":10}])", 5},
    };
    std::vector<int> sceneCoins;
    {
        // Without a cached set the cells show the scene's own rewards, which serve as the baseline
        // for the cases below.
        engine::PlayerPrefs::DeleteKey(DailyRewards::kDataKey);
        LoadCalendar();
        for (int k = 0; k < 7; ++k) sceneCoins.push_back(Cell(k).coinReward);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.text)
            engine::PlayerPrefs::SetString(DailyRewards::kDataKey, c.text);
        else
            engine::PlayerPrefs::DeleteKey(DailyRewards::kDataKey);
        LoadCalendar();
        for (int k = 0; k < 7; ++k) {
            // The short set's coins run 1, 3, 5, 7, 9, which is 2k + 1: cell 2 expects 5, while
            // cell 5 falls back to the scene's value.
            const int expected = k < c.changed ? 2 * k + 1 : sceneCoins[static_cast<size_t>(k)];
            EXPECT_EQ(Cell(k).coinReward, expected) << "cell " << k;
        }
        if (c.changed == 0) {
            EXPECT_TRUE(Logged("login reward data set"));
        }
    }
}

// Only the time is thrown away. With no readable claim time the day counts as due, but the saved
// index 3 stands, so the fourth cell is claimable and the week does not start over.
TEST_F(LoginRewardsFarmTest, AClaimTimeThatIsNotANumberCountsAsNoClaimWithAWarning) {
    TutorialDone();
    save->set_DailyDay(std::string("yesterday"));
    save->set_DailyReward(3);
    LoadCalendar();
    EXPECT_TRUE(Logged("last claim time cannot be read"));
    EXPECT_TRUE(CalendarUp());
    EXPECT_EQ(Looks(), Row(3, true));
}

}  // namespace
