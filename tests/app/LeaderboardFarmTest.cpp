// The leaderboards in the whole farm scene, on the embedded backend holding other players'
// experience: the HUD's button opens this week's boards with the player's own row and the time to
// the reset; after a reset the week-ended window pays the place's reward once.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "backend/AdsManager.h"
#include "backend/BackendAuthService.h"
#include "backend/BackendFacilities.h"
#include "backend/FriendLeaderboard.h"
#include "backend/GlobalLeaderboard.h"
#include "backend/LastWeekLeaderboardWindow.h"
#include "backend/LeaderboardEndedWindow.h"
#include "backend/LeaderboardEntryView.h"
#include "backend/LeaderboardWindow.h"
#include "backend/RewardedAdController.h"
#include "engine/AppPaths.h"
#include "engine/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "platform/Reachability.h"
#include "platform/ads/AdNetwork.h"
#include "tests/app/HudFarmWorld.h"
#include "tests/backend/RecordingClient.h"
#include "animals/MilkingAreaController.h"
#include "core/PoolManager.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "goals/TaskSystemManager.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using engine::UtcTicksFromCivil;

constexpr const char* kLeaderboardBtn = "GameWindow/Popup/LeaderboardBtn";
// Prefix of the logged type names: the tests append the class and message, as in
// "Assets.Brimvale.Scripts.UI.LeaderboardWindow :No entry found", so the spacing around the colon
// has to match the log exactly.
constexpr const char* kTypes = "Assets.Brimvale.Scripts.UI.";

// The tests share one order. Rivals are signed in and post first, then SignInPlayer makes the
// player the current session, Befriend acts for that session, and LoadFarm starts the scene.
// EarnXp, OpenFromHud and the window accessors come after LoadFarm. Backend calls finish while
// frames run, so the helpers step the game instead of blocking.
class LeaderboardFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        // A writable array and not a string literal, because mkdtemp replaces the X characters in
        // place with the name of the directory it creates.
        char tmpl[] = "/tmp/brimvale-leaderboard-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root = tmpl;
        engine::AppPaths::Configure(root.string());
        engine::AppPaths::EnsureExist();
        platform::Reachability::SetOffline(false);
        platform::AdNetwork::Configure(net);
        // A Wednesday morning; the week resets on Monday 6 May 2024, 00:00 UTC.
        w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 5, 1, 8, 0, 0));

        platform::EmbeddedBackendSettings s;
        s.databasePath = root / "backend.db";
        s.journalPath = root / "journal.jsonl";
        s.titleDataDir = FarmLayout::DataFolder() / "titledata";
        // With no latency an answer needs few frames, which keeps the short waits in the tests
        // sufficient.
        s.latencySeconds = 0;
        s.passwordCost = platform::EmbeddedBackendSettings::PasswordCost::Minimum;
        backend = std::make_unique<platform::EmbeddedBackend>(s);
        // The client wraps the backend by reference and is what the game talks to; the helpers
        // below call the backend directly, so their requests do not pass through the client's
        // counts.
        client = std::make_unique<backend_test::RecordingClient>(*backend);
        BackendFacilities::Use({client.get(), nullptr, nullptr, nullptr, nullptr});
        // This id is static and would otherwise carry over from an earlier test in the same
        // process.
        BackendAuthService::BackendId.clear();
    }
    // The order matters: the scene goes down while its backend still exists, then the facilities
    // drop their pointer to the client, then the client goes before the backend it refers to. The
    // static settings are put back last for the next test.
    void TearDown() override {
        HudFarmWorld::TearDown();
        BackendFacilities::Clear();
        client.reset();
        backend.reset();
        BackendAuthService::BackendId.clear();
        platform::Reachability::SetOffline(false);
        platform::AdNetwork::Configure({});
        AdsManager::_isInitialized.reset();
        std::error_code ec;
        // The overload with an error code does not throw, so a leftover file cannot break the
        // teardown.
        std::filesystem::remove_all(root, ec);
    }

    // Tests the condition before each frame, so one that already holds costs no frame. Gives up
    // after maxFrames frames and returns the final state of the condition.
    template <class P>
    bool StepUntil(P pred, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            Frames(1);
        }
        // Needed for a condition that becomes true during the very last frame.
        return pred();
    }
    // Runs one backend call to its answer.
    template <class F>
    void Await(F call) {
        // The flag is set by the callback that the call receives. A failed wait ends Await alone,
        // since a fatal assertion returns from the function it stands in; the calling helper goes
        // on.
        bool done = false;
        call([&] { done = true; });
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    // Logs in, then sets the display name for the session that login opened, so the two calls must
    // stay in this order. Failure callbacks also end the wait; a failed login therefore returns an
    // empty id instead of hanging.
    std::string SignIn(const std::string& customId, const std::string& name) {
        std::string id;
        Await([&](auto done) {
            backend->LoginWithCustomId(
                engine::Secret(customId), true, {},
                [&, done](const platform::LoginResult& r) {
                    // The id is captured by reference and filled in before done() ends the wait,
                    // so it is ready when Await returns.
                    id = r.playerId;
                    done();
                },
                [done](const platform::BackendError&) { done(); });
        });
        Await([&](auto done) {
            backend->UpdateUserTitleDisplayName(
                name, [done](const std::string&) { done(); }, [done](const platform::BackendError&) { done(); });
        });
        return id;
    }
    // Posts for whichever session is current: the rival inside Rival, otherwise the player.
    void Post(int xp) {
        Await([&](auto done) {
            backend->UpdatePlayerStatistics(
                {{"PlayerXp", xp}}, [done](const platform::Empty&) { done(); },
                [done](const platform::BackendError&) { done(); });
        });
    }
    // Another player of this week with a total and an avatar address; the game's session stays.
    std::string Rival(const std::string& name, int xp, const std::string& avatar = "") {
        // Signing in the rival replaces the backend's current session, so the ticket is kept first
        // and put back at the end. Without that, later posts and friend requests would run as the
        // rival.
        const engine::Secret ticket = backend->sessionTicket();
        const std::string id = SignIn("rival-" + name, name);
        Post(xp);
        // Without an address the profile is left untouched, which gives a player who has no avatar
        // set.
        if (!avatar.empty())
            Await([&](auto done) {
                backend->UpdateAvatarUrl(
                    avatar, [done](const platform::Empty&) { done(); },
                    [done](const platform::BackendError&) { done(); });
            });
        backend->SetSessionTicket(ticket);
        return id;
    }
    // The game's own sign-in, as the launch leaves it.
    void SignInPlayer() {
        BackendAuthService::BackendId = SignIn("the-player", "Farmer");
    }
    void Befriend(const std::string& id) {
        Await([&](auto done) {
            backend->AddFriend(
                id, [done](const platform::Empty&) { done(); }, [done](const platform::BackendError&) { done(); });
        });
    }
    // Experience earned in play: the save manager posts the new total.
    void EarnXp(int xp) {
        // The value is the new total and not an increase: EarnXp(1000) followed by EarnXp(10)
        // leaves 10. The frames after it give the save manager time to post and the backend time
        // to answer.
        save->set_xp(xp);
        Frames(3);
    }

    UIManager& ui() { return *hub->uiManager; }
    LeaderboardWindow& board() { return *ui().GetWindow<LeaderboardWindow>(); }
    GlobalLeaderboard& global() { return *board().globalLeaderboard; }
    FriendLeaderboard& friends() { return *board().friendLeaderboard; }
    LeaderboardEndedWindow& ended() { return *ui().GetWindow<LeaderboardEndedWindow>(); }
    // Takes the parents into account: a window whose own flag is on still counts as inactive under
    // a switched-off parent.
    static bool Active(const engine::Component& c) { return c.gameObject().activeInHierarchy(); }

    // Presses the HUD's button and waits for the boards' answers.
    void OpenFromHud() {
        ASSERT_TRUE(engine::ui::press(kLeaderboardBtn));
        // Gives the window time to open and the board requests time to be answered and drawn
        // before a test reads the rows.
        Seconds(0.7);
    }
    struct Row {
        std::string position, name, score;
        bool positionShown, self;
        // Compares all five fields, so one EXPECT_EQ on two vectors checks order, texts,
        // visibility and highlight together.
        bool operator==(const Row&) const = default;
    };
    // Copies what the row objects show now into plain values. A result taken earlier stays
    // comparable after the boards are rebuilt or their objects replaced.
    static std::vector<Row> Rows(const std::vector<engine::Ref<engine::GameObject>>& rows) {
        std::vector<Row> out;
        for (const auto& r : rows) {
            auto* v = r->GetComponent<LeaderboardEntryView>();
            out.push_back({v->displayPosition->text, v->displayName->text, v->displayScore->text,
                           v->displayPosition->gameObject().activeSelf(), v->selfBackground->activeSelf()});
        }
        return out;
    }

    // Default settings at first; a test that changes them has to call Configure again before the
    // change counts.
    platform::AdNetworkSettings net;
    std::filesystem::path root;
    std::unique_ptr<platform::EmbeddedBackend> backend;
    std::unique_ptr<backend_test::RecordingClient> client;
};

TEST_F(LeaderboardFarmTest, TheHudButtonShowsThePodiumTheRowsAndTheOwnRowAsYou) {
    const std::string anna = Rival("Anna", 900, "4");
    const std::string bram = Rival("Bram", 800, "abc");
    Rival("Cleo", 700, "2");
    const std::string dirk = Rival("Dirk", 600);
    SignInPlayer();
    // Friendship is added after SignInPlayer so that it belongs to the player. Anna and Cleo stay
    // strangers and must be absent from the friend board.
    Befriend(bram);
    Befriend(dirk);
    LoadFarm();
    // 120 is below Dirk's 600, which puts the player fifth of five.
    EarnXp(120);
    ASSERT_EQ(save->LeaderboardVersion(), 0);

    OpenFromHud();
    EXPECT_TRUE(Active(board()));
    EXPECT_FALSE(ui().hud->activeSelf()) << "the boards hide the HUD";
    EXPECT_FALSE(Active(ended())) << "no ended window on the first opening ever";
    EXPECT_EQ(save->LeaderboardVersion(), 1);
    ASSERT_TRUE(board().player);
    // Positions count from 0, so Anna is 0, Dirk is 3 and the player is 4; the row further down
    // shows this as "5".
    EXPECT_EQ(board().player->position, 4);

    std::vector<std::array<std::string, 3>> podium;
    for (const auto& p : global().globalPositions)
        podium.push_back({p.displayName->text, p.displayScore->text, p.displayImage->spriteId});
    // The avatar address is read as a number: "4" gives avatar_4, while "abc" is no number and
    // falls back to avatar_0.
    EXPECT_EQ(podium, (std::vector<std::array<std::string, 3>>{
                          {"Anna", "900", "avatar_4"}, {"Bram", "800", "avatar_0"}, {"Cleo", "700", "avatar_2"}}));
    const std::vector<Row> globalRows = {{"4", "Dirk", "600", true, false}, {"5", "You", "120", true, true}};
    // The first three places are on the podium, so the list starts at 4. The player's own name is
    // replaced by "You" and the row is highlighted.
    EXPECT_EQ(Rows(global().globalEntries), globalRows);
    EXPECT_FALSE(global().outOfRangeDisplay->transform().parent()->gameObject().activeSelf());
    // Friends: Bram, Dirk and the player from the three place prefabs, numbers hidden.
    const auto friendRows = Rows(friends().friendEntries);
    ASSERT_EQ(friendRows.size(), 3u);
    EXPECT_EQ(friendRows[0].name, "Bram");
    EXPECT_EQ(friendRows[2].name, "You");
    for (const Row& r : friendRows) EXPECT_FALSE(r.positionShown);
    EXPECT_EQ(friends().friendEntries[0]->name, "LeaderboardFirstRow");
    EXPECT_EQ(friends().friendEntries[2]->name, "LeaderboardThirdRow");

    // No week before the first: the service refuses version 0 and last week stays closed.
    EXPECT_TRUE(Logged("Previous leaderboard "));
    EXPECT_FALSE(global().lastWeekButton->interactable);
    EXPECT_FALSE(friends().lastWeekButton->interactable);
    // From Wednesday 08:00 to Monday 00:00 is exactly 4 days 16 hours. The clock has moved on a
    // little by now, so the text is normally 4D 15H with some minutes; the pattern accepts both
    // hours.
    EXPECT_TRUE(std::regex_match(board().leaderboardTime->text, std::regex(R"(4D 1[56]H \d{1,2}M)")))
        << board().leaderboardTime->text;

    // Back to the HUD and in again: the rows are rebuilt, never doubled.
    ASSERT_TRUE(engine::ui::press("LeaderboardWindow/Popup/CloseBtn"));
    Seconds(0.5);
    EXPECT_TRUE(ui().hud->activeSelf());
    EXPECT_FALSE(Active(board()));
    OpenFromHud();
    EXPECT_EQ(Rows(global().globalEntries), globalRows);
    EXPECT_EQ(friends().friendEntries.size(), 3u);
    // Counting the children of the parent as well as the list catches old row objects that were
    // dropped from the list but left in the scene.
    EXPECT_EQ(friends().spawnParent->childCount(), 3);
    EXPECT_EQ(global().spawnParent->childCount(), 2);
}

// A new player's first experience is the first camel area, a level-up, whose carry-over posts no
// total; the first award inside the new level does, and the boards then show the player's row.
TEST_F(LeaderboardFarmTest, ANewPlayersOwnRowAppearsOnceExperienceIsEarnedWithinALevel) {
    Rival("Anna", 900);
    Rival("Bram", 800);
    Rival("Cleo", 700);
    // A very low total, so that the player can overtake Dirk with the experience of one task.
    Rival("Dirk", 5);
    SignInPlayer();
    LoadFarm();
    ASSERT_EQ(save->level(), 0);
    // The level-up's reward screen holds the HUD until it is claimed.
    Play("walkto Area_shCamelArea1/BuyZone\nwait 40\npress LevelUpWindow/Popup/LevelCompleteAnim/ClaimButton\nwait 3\n");
    ASSERT_EQ(save->level(), 1) << "the area's experience finished the first level";
    // What is left over after the level-up. It is compared later to show that the task added
    // experience inside the level.
    const int carried = save->xp();
    EXPECT_GT(carried, 0);
    EXPECT_FALSE(Logged("Leaderboard Update ")) << "a level-up posts no total";

    // Empties the captured log so that the messages checked from here on belong to the steps
    // below. This matters for "Leaderboard Update ", which was just required to be absent.
    engine::Debug::ClearCapture();
    OpenFromHud();
    EXPECT_TRUE(Logged(std::string(kTypes) + "LeaderboardWindow :No entry found")) << "not on the board yet";
    ASSERT_TRUE(engine::ui::press("LeaderboardWindow/Popup/CloseBtn"));
    Seconds(0.5);

    // The first guided task: three milk bottles sold. The milking table holds the bottles, the
    // player takes them and hands them over at the counter.
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    // Both pointers are checked first because the next line reads through them.
    ASSERT_TRUE(tasks && tasks->currentTask);
    ASSERT_EQ(tasks->currentTask->taskType, TaskType::SellItemTask);
    StackHandler* table = hub->milkingAreaController->milkStack.get();
    // Puts three pooled bottles straight on the table, which skips the milking and leaves just the
    // carrying and selling to be played.
    for (int i = 0; i < 3; ++i) table->pushObj(hub->poolManager->getItem(ItemType::milkBottle), 0, false, false, false);
    Play("walkto milkStack/TablePicker\nwait 2\nwalkto SaleCounter1/RemoverZone\nwait 30\n");
    EXPECT_TRUE(Logged("Leaderboard Update ")) << "the task's experience was posted";
    // Still the same level: another level-up would have taken the path that posts no total.
    EXPECT_EQ(save->level(), 1);
    const int total = save->xp();
    EXPECT_GT(total, carried) << "experience earned within the level";

    OpenFromHud();
    ASSERT_TRUE(board().player);
    // The player must stand above Dirk's 5 and below Cleo's 700, which gives place 4 and pushes
    // Dirk to 5.
    const std::vector<Row> rows = {{"4", "You", std::to_string(total), true, true}, {"5", "Dirk", "5", true, false}};
    EXPECT_EQ(Rows(global().globalEntries), rows);
}

TEST_F(LeaderboardFarmTest, APlayerAtTheListsEndShowsInTheOutOfRangeRow) {
    Rival("Anna", 900);
    Rival("Bram", 800);
    Rival("Cleo", 700);
    Rival("Dirk", 600);
    SignInPlayer();
    LoadFarm();
    EarnXp(100);
    // Set before the opening, because the rows are built from the answer to it. Four entries cover
    // positions 0 to 3: three on the podium and Dirk as the single row.
    global().maxGlobalEntries = 4;  // the player is fifth: position 4, counted from 0
    OpenFromHud();
    // The row's parent is what gets shown or hidden, so the check looks at the parent and not at
    // the row itself.
    engine::GameObject* outOfRange = &global().outOfRangeDisplay->transform().parent()->gameObject();
    EXPECT_TRUE(outOfRange->activeSelf());
    const std::vector<Row> rows = {{"4", "Dirk", "600", true, false}};
    EXPECT_EQ(Rows(global().globalEntries), rows);
    auto* own = global().outOfRangeDisplay.get();
    EXPECT_EQ(own->displayName->text, "You");
    EXPECT_EQ(own->displayPosition->text, "5");
    EXPECT_TRUE(own->selfBackground->activeSelf());
}

TEST_F(LeaderboardFarmTest, TheCountdownFollowsTheGameClockEveryThirtySecondsUntilTheWindowCloses) {
    // Sunday evening: the reset is 5 h 3 min 10 s away.
    w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 5, 5, 18, 56, 50));
    SignInPlayer();
    LoadFarm();
    EarnXp(50);
    OpenFromHud();
    // The reference is kept through closing and reopening, so the later checks read the same text
    // object.
    engine::Text& time = *board().leaderboardTime;
    EXPECT_EQ(time.text, "0D 5H 3M");
    // By now less than 5 h 3 min remains, yet the text still shows 3M, which proves that it is
    // recomputed in steps and not every frame.
    Seconds(20);
    EXPECT_EQ(time.text, "0D 5H 3M") << "not yet recomputed";
    // Together with the 20 seconds before, this passes the 30-second step; about 5 h 2 min 35 s
    // remains, shown as 2M.
    Seconds(12);
    EXPECT_EQ(time.text, "0D 5H 2M");

    ASSERT_TRUE(engine::ui::press("LeaderboardWindow/Popup/CloseBtn"));
    Seconds(1);
    // A marker text: a countdown still running would overwrite it. The 60 seconds that follow span
    // two steps.
    time.text = "closed";
    Seconds(60);
    EXPECT_EQ(time.text, "closed") << "closing stops the countdown";

    // An answer without a reset time shows "-" and runs no countdown.
    client->withoutNextReset = true;
    OpenFromHud();
    EXPECT_EQ(time.text, "-");
    // Longer than one step, so a countdown that had been started would have replaced the "-".
    Seconds(31);
    EXPECT_EQ(time.text, "-");
}

TEST_F(LeaderboardFarmTest, AfterTheResetTheNextOpeningWithAnEntryPaysTheWeeksPlaceOnce) {
    const std::string bram = Rival("Bram", 800);
    Rival("Anna", 900);
    SignInPlayer();
    Befriend(bram);
    LoadFarm();
    // 1000 beats Anna's 900, so the player ends the week at position 0.
    EarnXp(1000);
    OpenFromHud();
    ASSERT_EQ(save->LeaderboardVersion(), 1);
    ASSERT_EQ(board().player->position, 0);
    board().CloseWindow();
    Seconds(0.5);

    // Monday: the new week has no entry of the player yet.
    w().simulatedClock()->SetUtcTicks(UtcTicksFromCivil(2024, 5, 6, 9, 0, 0));
    const auto rowsBefore = Rows(global().globalEntries);
    OpenFromHud();
    EXPECT_TRUE(Logged(std::string(kTypes) + "LeaderboardWindow :No entry found"));
    EXPECT_FALSE(Active(ended()));
    // Keeping the old version is what lets the ended window appear later: the change of week is
    // still unseen when an entry finally exists.
    EXPECT_EQ(save->LeaderboardVersion(), 1) << "the version stays";
    EXPECT_EQ(Rows(global().globalEntries), rowsBefore) << "the boards stay";
    // 6 days 15 hours remain at 09:00 exactly, and slightly less once some frames have run, hence
    // 14 or 15 hours.
    EXPECT_TRUE(std::regex_match(board().leaderboardTime->text, std::regex(R"(6D 1[45]H \d{1,2}M)")))
        << board().leaderboardTime->text;
    board().CloseWindow();
    Seconds(0.5);

    // Earned again this week: the next opening tells last week's... this week's place.
    EarnXp(10);
    // Read before the opening, so that a reward paid by merely showing the window would also upset
    // the sums below.
    const int coins = save->coin(), gems = save->gem();
    OpenFromHud();
    ASSERT_TRUE(Active(ended()));
    EXPECT_EQ(save->LeaderboardVersion(), 2);
    EXPECT_TRUE(ended().ranked->activeSelf());
    EXPECT_FALSE(ended().notRanked->activeSelf());
    EXPECT_EQ(ended().displayMedal->spriteId, "medal_first");
    EXPECT_EQ(ended().rewardDisplay->text, std::to_string(ended().m_PositionRewards.at(0).gems));
    const Assets::Brimvale::Scripts::Missions::Reward paid = ended().m_PositionRewards.at(0);
    // With a reward of 0 gems the comparison after claiming would pass without any payment.
    ASSERT_GT(paid.gems, 0);

    ASSERT_TRUE(engine::ui::press("LeaderboardEndedWindow/Popup/Ranked/ClaimBtn"));
    // The result of this press is ignored because the button may no longer accept it. What counts
    // is that the balances below grow by one reward and not by two.
    engine::ui::press("LeaderboardEndedWindow/Popup/Ranked/ClaimBtn");  // a second tap while it closes
    EXPECT_EQ(save->coin(), coins + paid.coins);
    EXPECT_EQ(save->gem(), gems + paid.gems);
    Seconds(0.7);
    EXPECT_TRUE(Active(board())) << "claiming goes back to the boards";
    EXPECT_FALSE(Active(ended())) << "and the ended window does not come again";

    // Last week's boards now exist.
    ASSERT_TRUE(global().lastWeekButton->interactable);
    ASSERT_TRUE(friends().lastWeekButton->interactable);
    ASSERT_TRUE(engine::ui::press("LeaderboardWindow/Popup/FriendLeaderboard/LastWeekBtn"));
    Seconds(0.7);
    auto* lastWeek = ui().GetWindow<LastWeekLeaderboardWindow>();
    ASSERT_TRUE(Active(*lastWeek));
    EXPECT_EQ(lastWeek->positionDisplay->text, "#1");
    std::vector<std::string> names;
    for (const auto& p : lastWeek->previousWinners) names.push_back(p.displayName->text + "/" + p.displayScore->text);
    // Opened from the friend board, so Anna's 900 is missing although she was second overall. With
    // two names for three places the last one shows dashes. The player appears here as "Farmer"
    // and not as "You".
    EXPECT_EQ(names, (std::vector<std::string>{"Farmer/1000", "Bram/800", "-/-"}));
    ASSERT_TRUE(engine::ui::press("LastWeekLeaderboardWindow/Popup/BackBtn"));
    Seconds(0.7);
    EXPECT_TRUE(Active(board()));
}

TEST_F(LeaderboardFarmTest, TheEndedWindowPaysByPlaceAndTheDoubleClaimOnlyAfterTheReward) {
    SignInPlayer();
    // The advertisement stays on screen for 2 seconds, which leaves a moment after the press in
    // which nothing may be paid yet.
    net.kind(platform::AdKind::Rewarded).secondsOnScreen = 2;
    platform::AdNetwork::Configure(net);
    LoadFarm();
    Seconds(3);  // the advertisements load
    LeaderboardEndedWindow& window = ended();
    const auto reward = window.m_PositionRewards.at(1);
    // Opens the window with a made-up entry instead of going through the boards, so any place can
    // be tried without rivals or a reset. The position counts from 0: openAt(3) is fourth place.
    auto openAt = [&](int position) {
        platform::LeaderboardEntry entry;
        entry.position = position;
        entry.statValue = 321;
        ui().OpenWindow<LeaderboardEndedWindow>()->Init(entry);
        Seconds(0.7);
    };

    // Fourth place: "#4" on the not-ranked panel, nothing to claim.
    openAt(3);
    EXPECT_TRUE(window.notRanked->activeSelf());
    EXPECT_FALSE(window.ranked->activeSelf());
    EXPECT_EQ(window.notRankedPositionDisplay->text, "#4");
    EXPECT_EQ(window.xpDisplay->text, "321");
    int coins = save->coin(), gems = save->gem();
    ASSERT_TRUE(engine::ui::press("LeaderboardEndedWindow/Popup/NotRanked/ContinueBtn"));
    Seconds(0.7);
    EXPECT_EQ(save->coin(), coins);
    // Called directly because the ranked panel with its claim button is hidden for this place.
    window.OnPressClaimBtn();  // even a claim pays nothing for a place without reward
    EXPECT_EQ(save->gem(), gems);

    // Second place, doubled: the advertisement's reward pays twice.
    openAt(1);
    EXPECT_EQ(window.displayMedal->spriteId, "medal_second");
    coins = save->coin();
    gems = save->gem();
    ASSERT_TRUE(engine::ui::press("LeaderboardEndedWindow/Popup/Ranked/Claim2XBtn"));
    EXPECT_EQ(save->gem(), gems) << "nothing before the reward";
    // Stops at the first change of the gems, so the next check also demands that the doubled
    // amount arrives in one go and not as two payments on different frames. The limit is 600
    // frames.
    ASSERT_TRUE(StepUntil([&] { return save->gem() != gems; }, 60 * 10));
    EXPECT_EQ(save->gem(), gems + 2 * reward.gems);
    EXPECT_EQ(save->coin(), coins + 2 * reward.coins);
    Seconds(4);

    // A closed advertisement pays nothing.
    platform::AdNetwork::Shared().settings().kind(platform::AdKind::Rewarded).outcome =
        platform::AdOutcome::EarlyClose;
    RewardedAdController& rewarded = *AdsManager::instance->rewardedAdController;
    // The earlier advertisement has been used, so another is loaded and waited for; otherwise the
    // claim could pay nothing simply because there was none to show.
    rewarded.LoadAd();
    ASSERT_TRUE(StepUntil([&] { return rewarded.adStatus(); }));
    openAt(1);
    gems = save->gem();
    ASSERT_TRUE(engine::ui::press("LeaderboardEndedWindow/Popup/Ranked/Claim2XBtn"));
    // Well beyond the 2 seconds on screen, so the advertisement is over and a late payment would
    // be seen.
    Seconds(8);
    EXPECT_EQ(save->gem(), gems);
}

TEST_F(LeaderboardFarmTest, FailedReadsAreLoggedAndLeaveTheBoardsAsTheyWere) {
    Rival("Anna", 900);
    Rival("Bram", 800);
    Rival("Cleo", 700);
    Rival("Dirk", 600);
    SignInPlayer();
    LoadFarm();
    EarnXp(100);
    OpenFromHud();
    // Dirk and the player, the two places below the podium. This copy is the reference for both
    // failures below.
    const auto rows = Rows(global().globalEntries);
    ASSERT_EQ(rows.size(), 2u);
    board().CloseWindow();
    Seconds(0.5);

    // Makes just the global board's request fail.
    backend->settings().forcedErrors["GetLeaderboard"] = platform::BackendErrorCode::kServiceError;
    OpenFromHud();
    EXPECT_TRUE(Logged(std::string(kTypes) + "GlobalLeaderboard : Fetching leaderboard failed with error "));
    EXPECT_EQ(Rows(global().globalEntries), rows);
    board().CloseWindow();
    Seconds(0.5);

    // Offline: one failed read, logged, never retried.
    backend->settings().forcedErrors.clear();
    platform::Reachability::SetOffline(true);
    // The count is taken before the opening, since earlier openings have already added to it.
    const int asked = client->count("GetLeaderboardAroundPlayer");
    OpenFromHud();
    // Extra time in which a retry would show up as a second request.
    Seconds(5);
    EXPECT_EQ(client->count("GetLeaderboardAroundPlayer"), asked + 1);
    EXPECT_TRUE(Logged(std::string(kTypes) + "LeaderboardWindow : Fetching leaderboard failed with error "));
    EXPECT_EQ(Rows(global().globalEntries), rows);
    // The window stays open with the old rows even though its own request failed.
    EXPECT_TRUE(Active(board()));
}

}  // namespace
