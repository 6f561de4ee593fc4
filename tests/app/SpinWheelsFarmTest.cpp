// The wheels of fortune in the whole farm: the spin pad opens the lucky wheel, the free spin, the
// advertisement spin and the premium wheel pay their slices, the cycle follows the game clock
// across restarts, and bad saved or remote data keeps the game going.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "core/ClaimRewardWindow.h"
#include "core/GameAnalytics.h"
#include "core/GameValues.h"
#include "core/RewardChange.h"
#include "engine/Clock.h"
#include "engine/DateTime.h"
#include "engine/Debug.h"
#include "engine/Math.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Ui.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/SpinController.h"
#include "goals/SpinWindow.h"
#include "goals/TaskSystemManager.h"
#include "tests/app/RewardsFarmWorld.h"

namespace {

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::PremiumSpinWindow;
using Assets::Brimvale::Scripts::UI::SpinWindow;
using RewardId = SpinController::RewardId;

// Prefixes for Press. They are plain character pointers, so wrap one in std::string before adding
// a button name.
constexpr const char* kLucky = "SpinWindow/Popup/";
constexpr const char* kPremium = "PremiumSpinWindow/Popup/";

// Drives both wheels on a simulated clock. A test calls Start first, which loads the farm and
// fills ui and wheel, then opens a window from the pad or directly, presses a button or calls the
// wheel, and steps frames until isSpining drops. OnlySlice makes the draw predictable beforehand.
class SpinWheelsFarmTest : public app_test::RewardsFarmWorld {
  protected:
    void SetUp() override {
        RewardsFarmWorld::SetUp();
        GameAnalytics::Reset();
        GameAnalytics::Initialize();
        // A fixed starting moment keeps the time stamps and reminder times independent of the real
        // clock.
        At(2025, 3, 1, 12, 0);
    }
    void TearDown() override {
        GameAnalytics::Reset();
        RewardsFarmWorld::TearDown();
    }
    void At(int y, int mo, int d, int h, int mi) {
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(y, mo, d, h, mi, 0));
    }
    // Both ui and wheel point into the loaded scene, so they have to be fetched again after
    // another LoadFarm, as the restart test does.
    void Start() {
        TutorialDone();
        LoadFarm();
        ui = hub->uiManager.get();
        engine::Input::Get().ReleaseStick();
        wheel = hub->spinWheelManager.get();
        ASSERT_NE(wheel, nullptr);
        Seconds(3);  // the advertisements load
    }
    // The player walks onto the spin pad and stands there until it opens a wheel.
    void WalkOntoThePad() {
        ui->OpenWindow<GameWindow>();
        // The player is put 8 units short of the pad, so that the scripted walk really enters it.
        // GameWindow is opened first, so a wheel window seen afterwards was opened by the pad and
        // not left from before.
        hub->playerController->transform().set_position(hub->spinWheelPoint->position() + engine::Vector3{0, 0, -8});
        Seconds(0.2);
        Play("walkto spinWheelPoint\nwait 0.8\n");
    }
    template <class T>
    bool Open() {
        return ui->CheckScreenActiveState<T>();
    }
    static bool Press(const std::string& path) {
        const bool pressed = engine::ui::press(path);
        return pressed;
    }
    // Steps single frames, 60 to the second, so the default limit is 1200 frames. It returns true
    // at once when nothing is spinning, so a spin that starts late must be awaited first.
    bool UntilRested(double seconds = 20) {
        for (int i = 0; i < seconds * 60 && wheel->isSpining; ++i) Frames(1);
        return !wheel->isSpining;
    }
    // One slice carries all the weight.
    static void OnlySlice(std::vector<SpinController::SpinWheels>& wheels, int slice, RewardId id = RewardId::Coins,
                          float amount = -1) {
        // Just the first wheel in the list is edited. The reward kind is overwritten even when the
        // caller gives none, so a gem slice becomes a coin slice by default, while a negative
        // amount leaves the slice's own amount in place.
        auto& slices = wheels[0].DetailsOfSpin;
        for (size_t i = 0; i < slices.size(); ++i) slices[i].rewardsRatio = static_cast<int>(i) == slice ? 100 : 0;
        slices[static_cast<size_t>(slice)].rewardId = id;
        if (amount >= 0) slices[static_cast<size_t>(slice)].rewardAmount = amount;
    }
    float Amount(const std::vector<SpinController::SpinWheels>& wheels, int slice) const {
        return wheels[0].DetailsOfSpin[static_cast<size_t>(slice)].rewardAmount;
    }
    // The wheel's angle in [0, 360); Off: how far it is from a given angle, either way round.
    static float Angle(engine::Transform* t) {
        // fmod keeps the sign of its input, so a rotor at -45 gives -45 here and 315 after the
        // correction.
        float z = std::fmod(t->localEulerAngles().z, 360.0f);
        return z < 0 ? z + 360 : z;
    }
    static float Off(engine::Transform* t, float degrees) {
        // The difference is taken round the circle: 359.8 against 0 is 0.2 and not 359.8, which
        // matters for slice 0.
        return std::fabs(engine::Mathf::DeltaAngle(Angle(t), degrees));
    }
    // Reads the state of the lucky wheel from the button on show. "used" appears during a spin
    // too, not just when both spins of the cycle are gone.
    std::string Lucky() {
        if (ShownSelf(wheel->freeSpinBtn)) return "free";
        if (ShownSelf(wheel->rewardSpinBtn)) return "advert";
        if (ShownSelf(wheel->claimedSpinBtn)) return "used";
        return "none";
    }
    static size_t Reminders() { return platform::LocalNotifications::Shared().pending().size(); }
    static int Count(const std::string& name) {
        int n = 0;
        for (const auto& e : GameAnalytics::journal()) n += e.name == name ? 1 : 0;
        return n;
    }

    SpinController* wheel = nullptr;
};

TEST_F(SpinWheelsFarmTest, TheFirstLuckySpinFromThePadLandsOnSliceOneAndPaysItsCoins) {
    Start();
    EXPECT_EQ(Amount(wheel->luckySpinWheelData, 1), 150) << "the wheels come from our data set";
    OnlySlice(wheel->luckySpinWheelData, 0);  // the first spin ignores the weights
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    ASSERT_NE(tasks, nullptr);
    baseData spinTask;
    spinTask.taskType = TaskType::UseBooster;
    spinTask.boosterType = BoostersType::spinWheel;
    // A wheel task is made current so that the spin can complete it: the counter must go up by one
    // and the current task must be empty afterwards.
    tasks->currentTask = spinTask;
    const int taskCounter = save->TaskCounter();

    WalkOntoThePad();
    ASSERT_TRUE(Open<SpinWindow>());
    EXPECT_EQ(Lucky(), "free");
    EXPECT_TRUE(ShownSelf(wheel->closeBTN));
    ASSERT_EQ(wheel->luckyRewardsText.size(), 8u);
    EXPECT_EQ(wheel->luckyRewardsText[0]->text, "50");
    EXPECT_EQ(wheel->luckyRewardsText[1]->text, "150");
    EXPECT_EQ(wheel->luckyRewardsText[3]->text, "2");

    const int coins = save->coin(), gems = save->gem();
    // Taken before the press, with no frame in between, so the reminder can be compared to the
    // exact tick.
    const engine::DateTime pressed = engine::DateTime::UtcNow();
    ASSERT_TRUE(Press(std::string(kLucky) + "FreeSpinBtn"));
    Frames(1);
    EXPECT_TRUE(wheel->isSpining);
    EXPECT_EQ(Lucky(), "used");
    EXPECT_FALSE(ShownSelf(wheel->closeBTN)) << "no leaving mid-spin";
    EXPECT_EQ(Reminders(), 1u) << "the free spin schedules its reminder at once";
    // With the frame above this is about 4.92 s after the press, just inside the five seconds of
    // turning. The next 0.2 s pass that limit, and the first-spin flag, the task and the stamp are
    // all expected to change there.
    Seconds(4.9);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LuckySpinFirstTime", 0), 0) << "still in the five turns";
    Seconds(0.2);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("LuckySpinFirstTime", 0), 1);
    EXPECT_EQ(save->TaskCounter(), taskCounter + 1) << "the spin counts for the wheel task";
    EXPECT_FALSE(tasks->currentTask);
    // Slice 0 held all the weight, so index 1 can come only from the rule for the first spin.
    EXPECT_EQ(wheel->rewardIndex, 1);
    // The free spin is stamped with the game clock and written at once.
    const auto stamp = engine::DateTime::FromBinaryText(save->spinRewardTimer().value_or(""));
    ASSERT_TRUE(stamp);
    EXPECT_GE(*stamp, pressed.AddSeconds(5)) << "stamped when the wheel begins to stop";
    EXPECT_LE(*stamp, pressed.AddSeconds(5.1));
    EXPECT_EQ(save->spinRewardClaimed(), 0);
    // Read from the stored preferences and not from save, to show that the values were written
    // without waiting for a later save.
    const auto saved = nlohmann::json::parse(engine::PlayerPrefs::GetString("countersData", "{}"));
    EXPECT_EQ(saved.value("freeSpinTimer", std::string()), *save->spinRewardTimer());
    EXPECT_EQ(saved.value("spinRewarded", -1), 0);
    const auto pending = platform::LocalNotifications::Shared().pending();
    ASSERT_EQ(pending.size(), 1u);
    // The reminder counts from the press but the cycle counts from the stamp, so the reminder
    // fires about five seconds before the free spin returns.
    EXPECT_EQ(pending[0].fireUtcTicks, pressed.AddHours(6).Ticks()) << "six hours after the press";
    EXPECT_NE(pending[0].title, "");
    EXPECT_EQ(pending[0].channel, "channel_id");

    Seconds(1.0);  // the stop takes 1 s for slice 1
    // Eight slices share the circle, 45 degrees each, so slice 1 rests at 45. The coins are still
    // unpaid here: the payout follows the stop within the next second.
    EXPECT_LT(Off(wheel->spinRotor.get(), 45), 0.5f);
    EXPECT_EQ(save->coin(), coins);
    Seconds(1.0);
    EXPECT_EQ(save->coin(), coins + 150);
    EXPECT_EQ(save->gem(), gems);
    EXPECT_EQ(hub->rewardUpdateList, std::vector<RewardChange>{RewardChange::Coins});
    ASSERT_TRUE(UntilRested());
    EXPECT_TRUE(Open<SpinWindow>());
    EXPECT_EQ(Lucky(), "advert") << "between free spins the advertisement spin is offered";
    EXPECT_TRUE(ShownSelf(wheel->closeBTN));
    Seconds(3);
    ASSERT_TRUE(hub->spinTimer);
    // The seconds are cut off, because a few have already gone by since the stamp.
    EXPECT_EQ(hub->spinTimer->text.substr(0, 6), "05:59:") << "the HUD counts down to the next free spin";
    EXPECT_EQ(save->coin(), coins + 150) << "paid once";

    ASSERT_TRUE(Press(std::string(kLucky) + "CloseBtn"));
    Frames(1);
    EXPECT_TRUE(Open<GameWindow>());
}

TEST_F(SpinWheelsFarmTest, TheCycleFollowsTheGameClockAndSurvivesARestart) {
    Start();
    // Marks the first spin as done, so the draw goes by the weights and not to slice 1.
    engine::PlayerPrefs::SetInt("LuckySpinFirstTime", 1);
    WalkOntoThePad();
    ASSERT_TRUE(Press(std::string(kLucky) + "FreeSpinBtn"));
    ASSERT_TRUE(UntilRested());
    // This stamp is the base for both clock changes below: one minute short of six hours, then six
    // hours.
    const auto t = engine::DateTime::FromBinaryText(save->spinRewardTimer().value_or(""));
    ASSERT_TRUE(t);
    ASSERT_EQ(Reminders(), 1u);

    // Until six hours have passed the advertisement spin is offered.
    w().simulatedClock()->SetUtcTicks(t->AddHours(6).AddMinutes(-1).Ticks());
    WalkOntoThePad();
    ASSERT_TRUE(Open<SpinWindow>());
    EXPECT_EQ(Lucky(), "advert");
    // The weights are left as loaded here, so the slice is not known and either currency may go
    // up.
    const int coins = save->coin(), gems = save->gem();
    ASSERT_TRUE(Press(std::string(kLucky) + "RewardSpinBtn"));
    Frames(1);
    EXPECT_FALSE(wheel->isSpining) << "the advertisement plays first";
    // Waits up to 300 frames for the advertisement to end and the wheel to start. Without this,
    // UntilRested would see a wheel at rest and return before the spin had begun.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 5 && !wheel->isSpining; ++i) Frames(1);
        return wheel->isSpining;
    }());
    EXPECT_EQ(Count("Spinner:ClaimRAD:Displayed"), 1);
    ASSERT_TRUE(UntilRested());
    EXPECT_EQ(save->spinRewardClaimed(), 1);
    // The advertisement spin sets the claimed mark but must not move the stamp, or watching one
    // would delay the next free spin.
    EXPECT_EQ(engine::DateTime::FromBinaryText(save->spinRewardTimer().value_or("")), t) << "the stamp stays";
    EXPECT_TRUE(save->coin() > coins || save->gem() > gems) << "the advertisement spin pays";
    EXPECT_EQ(Reminders(), 1u) << "the advertisement spin schedules no reminder";
    EXPECT_TRUE(Open<PremiumSpinWindow>()) << "with both spins used the payout shows the premium wheel";

    // A restart keeps the used state: the pad goes straight to the premium wheel.
    LoadFarm();
    // The reload builds a new scene, so the old window manager and wheel pointers must not be used
    // any more.
    ui = hub->uiManager.get();
    wheel = hub->spinWheelManager.get();
    WalkOntoThePad();
    EXPECT_TRUE(Open<PremiumSpinWindow>());
    ASSERT_TRUE(Press(std::string(kPremium) + "CloseBtn"));
    Frames(1);
    EXPECT_TRUE(Open<GameWindow>());
    // The pad skipped the lucky wheel, so its buttons are refreshed by hand to read the state they
    // would show.
    wheel->SetSpinPanel();
    EXPECT_EQ(Lucky(), "used");

    // From six hours on the free spin is back.
    w().simulatedClock()->SetUtcTicks(t->AddHours(6).Ticks());
    // The clock goes on during the walk, so the pad opens about a second past the six hours, where
    // the visit a minute before the limit still gave the advertisement spin.
    WalkOntoThePad();
    ASSERT_TRUE(Open<SpinWindow>());
    EXPECT_EQ(Lucky(), "free");
}

TEST_F(SpinWheelsFarmTest, TheLuckyWheelRestsOnItsSliceTurningTheShortWay) {
    Start();
    engine::PlayerPrefs::SetInt("LuckySpinFirstTime", 1);
    wheel->SetSpinPanel();
    engine::Transform* rotor = wheel->spinRotor.get();
    ASSERT_NE(rotor, nullptr);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        OnlySlice(wheel->luckySpinWheelData, i);
        // Called directly as the advertisement spin, so that eight spins can follow one another
        // without moving the clock six hours each time.
        wheel->spinTheLuckySpin(true);
        Seconds(5.1);
        // Half way through the stop the wheel is on the slice's side of its rest angle.
        Seconds((0.5 * i + 0.5) / 4);
        const float mid = Angle(rotor);
        if (i == 0) {
            // Slice 0 rests where the turns end, so there is no direction to check, only that the
            // wheel stays there.
            EXPECT_LT(Off(rotor, 0), 0.5f);
        } else if (i <= 4) {
            EXPECT_GT(mid, 0.5f);
            // Going forward, the angle climbs from 0 and may not pass the rest angle: for slice 4
            // it lies between 0.5 and 180.5.
            EXPECT_LE(mid, 45.0f * i + 0.5f);
        } else {
            // Going back, the angle falls from 360 towards the slice. For slice 6 it has to be
            // 269.5 or more; a wheel turning forward to 270 would still be below that.
            EXPECT_GE(mid, 45.0f * i - 0.5f) << "slices 5 to 7 are reached turning back";
        }
        // The stop lasts half a second for slice 0 and half a second more for each further slice,
        // so 1 s for slice 1 and 4 s for slice 7.
        Seconds(0.5 * i + 0.5);
        EXPECT_LT(Off(rotor, 45.0f * i), 0.5f);
        ASSERT_TRUE(UntilRested());
    }
}

TEST_F(SpinWheelsFarmTest, APremiumSpinSpendsOneSpinAndShowsItsPrizeInTheRewardPopup) {
    Start();
    // The setter is given the difference between the wanted count and the present one, not the
    // count itself.
    save->set_PremiumSpins(3 - save->PremiumSpins());
    ui->OpenWindow<PremiumSpinWindow>();
    EXPECT_TRUE(ShownSelf(wheel->PremiumSpinBtnWithSpinText));
    EXPECT_FALSE(ShownSelf(wheel->PremiumSpinBtnWithoutSpinText));
    EXPECT_EQ(wheel->premiumSpinLeftText->text, "3");
    ASSERT_EQ(wheel->premiumRewardsText.size(), 8u);
    EXPECT_EQ(wheel->premiumRewardsText[3]->text, "1000");

    OnlySlice(wheel->premiumSpinWheelData, 3);
    const int coins = save->coin();
    ASSERT_TRUE(Press(std::string(kPremium) + "PremiumSpinBtn"));
    Frames(1);
    // The spin is taken at the press, before the result is known, so 3 becomes 2 within one frame.
    EXPECT_EQ(save->PremiumSpins(), 2);
    EXPECT_EQ(nlohmann::json::parse(engine::PlayerPrefs::GetString("countersData", "{}")).value("premiumSpins", -1), 2)
        << "the spent spin is written at once";
    engine::Transform* rotor = wheel->spinRotorPremium.get();
    Seconds(5.1);
    EXPECT_EQ(wheel->premiumRewardIndex, 3);
    // Four full turns and 135 degrees in 2 s.
    Seconds(1.8);
    // About 6.9 s after the press the stop, which began at 5 s and lasts two, is still running.
    // The 0.15 s below carry it past 7 s.
    EXPECT_TRUE(engine::Tweens::Get().IsTweening(rotor));
    Seconds(0.15);
    EXPECT_FALSE(engine::Tweens::Get().IsTweening(rotor));
    // Slice 3 at 45 degrees each gives 135. The four full turns do not show in the angle.
    EXPECT_LT(Off(rotor, 135), 0.5f);
    EXPECT_EQ(save->coin(), coins);
    Seconds(1.0);
    EXPECT_EQ(save->coin(), coins + 1000);
    EXPECT_TRUE(Open<ClaimRewardWindow>());
    // The same popup is read again after the gem prize, where m_Coins must be back at 0 and not
    // still 1000.
    auto* popup = ui->GetWindow<ClaimRewardWindow>();
    EXPECT_EQ(popup->m_Coins, 1000);
    EXPECT_EQ(popup->m_Gem, 0);
    EXPECT_FALSE(wheel->isSpining);

    // A gem slice shows gems.
    OnlySlice(wheel->premiumSpinWheelData, 1, RewardId::Gems);
    ui->OpenWindow<PremiumSpinWindow>();
    EXPECT_EQ(wheel->premiumSpinLeftText->text, "2");
    const int gems = save->gem();
    ASSERT_TRUE(Press(std::string(kPremium) + "PremiumSpinBtn"));
    ASSERT_TRUE(UntilRested());
    // OnlySlice was given a kind but no amount, so the 20 is the slice's own.
    EXPECT_EQ(save->gem(), gems + 20);
    EXPECT_EQ(popup->m_Gem, 20);
    EXPECT_EQ(popup->m_Coins, 0);
    EXPECT_TRUE(Open<ClaimRewardWindow>());
}

TEST_F(SpinWheelsFarmTest, WithNoPremiumSpinLeftTheWheelRefusesAndTheCountStaysAtZero) {
    Start();
    ASSERT_EQ(save->PremiumSpins(), 0);
    ui->OpenWindow<PremiumSpinWindow>();
    EXPECT_FALSE(ShownSelf(wheel->PremiumSpinBtnWithSpinText));
    EXPECT_TRUE(ShownSelf(wheel->PremiumSpinBtnWithoutSpinText));
    EXPECT_EQ(wheel->premiumSpinLeftText->text, "0");
    // The button is hidden, so the method is called directly: the refusal has to be in PremiumSpin
    // itself and not just in the window.
    wheel->PremiumSpin();  // however it is reached
    // Longer than the five seconds of turning and the two of stopping, so a spin that had wrongly
    // started would have had time to show.
    Seconds(8);
    EXPECT_FALSE(wheel->isSpining);
    EXPECT_EQ(save->PremiumSpins(), 0);
    EXPECT_TRUE(Open<PremiumSpinWindow>());
}

TEST_F(SpinWheelsFarmTest, OneSpinAtATimeAcrossBothWheels) {
    Start();
    engine::PlayerPrefs::SetInt("LuckySpinFirstTime", 1);
    save->set_PremiumSpins(2 - save->PremiumSpins());
    WalkOntoThePad();
    ASSERT_TRUE(Press(std::string(kLucky) + "FreeSpinBtn"));
    Frames(1);
    ASSERT_TRUE(wheel->isSpining);
    // Both calls come while the free spin is turning. The two wheels share isSpining, so neither
    // call may start anything or spend a spin.
    wheel->PremiumSpin();
    wheel->spinTheLuckySpin(true);
    Frames(1);
    EXPECT_EQ(save->PremiumSpins(), 2) << "the premium wheel waits for the lucky payout";
    ASSERT_TRUE(UntilRested());
    // A free spin leaves 0 here and an advertisement spin leaves 1, so 0 shows that the second
    // call was dropped.
    EXPECT_EQ(save->spinRewardClaimed(), 0) << "the ignored advertisement spin recorded nothing";

    ui->OpenWindow<PremiumSpinWindow>();
    ASSERT_TRUE(Press(std::string(kPremium) + "PremiumSpinBtn"));
    Frames(1);
    wheel->PremiumSpin();
    wheel->freeSpin();
    Frames(1);
    // One spin was paid for by the press, 2 to 1. The direct call during the turn must not take
    // the other.
    EXPECT_EQ(save->PremiumSpins(), 1);
    EXPECT_EQ(Reminders(), 1u) << "a refused free spin schedules nothing";
    ASSERT_TRUE(UntilRested());
}

TEST_F(SpinWheelsFarmTest, SliceAmountsArePaidTruncatedAndOtherRewardKindsPayNothing) {
    Start();
    engine::PlayerPrefs::SetInt("LuckySpinFirstTime", 1);
    // Each case sets one slice and names the whole coins and gems it must pay: 2.9 pays 2 and not
    // 3, and 7.5 pays 7. Kind 5 is neither coins nor gems, so its 100 pays nothing.
    struct Case {
        const char* what;
        RewardId id;
        float amount;
        int coins, gems;
    } cases[] = {
        {"2.9 coins", RewardId::Coins, 2.9f, 2, 0},
        {"7.5 gems", RewardId::Gems, 7.5f, 0, 7},
        {"another kind", static_cast<RewardId>(5), 100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OnlySlice(wheel->luckySpinWheelData, 2, c.id, c.amount);
        wheel->SetSpinPanel();
        const int coins = save->coin(), gems = save->gem();
        wheel->spinTheLuckySpin(true);
        ASSERT_TRUE(UntilRested());
        EXPECT_EQ(save->coin(), coins + c.coins);
        EXPECT_EQ(save->gem(), gems + c.gems);
        // Either window will do, because after an advertisement spin the payout may go on to the
        // premium wheel.
        EXPECT_TRUE(Open<SpinWindow>() || Open<PremiumSpinWindow>()) << "the wheel reopens";
        // Clears the mark that the advertisement spin left, so that each case starts from the same
        // state.
        save->set_spinRewardClaimed(0);
    }

    // The premium wheel ends without a popup on another kind.
    save->set_PremiumSpins(1 - save->PremiumSpins());
    OnlySlice(wheel->premiumSpinWheelData, 4, static_cast<RewardId>(5), 50);
    ui->OpenWindow<PremiumSpinWindow>();
    const int coins = save->coin(), gems = save->gem();
    ASSERT_TRUE(Press(std::string(kPremium) + "PremiumSpinBtn"));
    ASSERT_TRUE(UntilRested());
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(save->gem(), gems);
    EXPECT_FALSE(Open<ClaimRewardWindow>());
    EXPECT_TRUE(Open<PremiumSpinWindow>());
}

TEST_F(SpinWheelsFarmTest, BadWheelDataKeepsTheScenesSlicesAndABadSpinTimeCountsAsNone) {
    struct Case {
        const char* what;
        std::string text;
    } cases[] = {{"missing", ""}, {"not JSON", "{oops"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before Start, because the wheels take their data while the farm loads.
        engine::PlayerPrefs::SetString("SpinWheelDetailsDataJson", c.text);
        // Emptied for each case, so the message looked for below comes from this load and not from
        // the one before.
        engine::Debug::ClearCapture();
        Start();
        EXPECT_TRUE(Logged("the wheels keep the scene's slices"));
        ASSERT_EQ(wheel->luckySpinWheelData.size(), 1u);
        ASSERT_EQ(wheel->luckySpinWheelData[0].DetailsOfSpin.size(), 8u);
        // The data set gives 150 for this slice and the scene 120, so the amount tells which of
        // the two is in use.
        EXPECT_EQ(Amount(wheel->luckySpinWheelData, 1), 120) << "the scene's own slice";
        ASSERT_EQ(wheel->premiumSpinWheelData.size(), 1u);
    }

    save->set_spinRewardTimer("not a time");
    // With a readable recent time this mark would mean that both spins are used. The free spin
    // offered below shows that the unreadable time decides.
    save->set_spinRewardClaimed(1);
    // Lets a message that is logged just once appear again, in case an earlier step already
    // reported it.
    engine::Debug::ForgetOnce();
    engine::Debug::ClearCapture();
    WalkOntoThePad();
    EXPECT_TRUE(Logged("the saved free-spin time cannot be read"));
    ASSERT_TRUE(Open<SpinWindow>());
    EXPECT_EQ(Lucky(), "free");
    ASSERT_TRUE(Press(std::string(kLucky) + "FreeSpinBtn"));
    ASSERT_TRUE(UntilRested());
    EXPECT_TRUE(engine::DateTime::FromBinaryText(save->spinRewardTimer().value_or(""))) << "a good stamp replaces it";
}

TEST_F(SpinWheelsFarmTest, TheRemindersComeInTheSelectedLanguageInMatchingPairs) {
    Start();
    for (const auto* pair : {&wheel->dailyNotificationTitle_English, &wheel->dailyNotificationTitle_Arabic}) {
        EXPECT_FALSE(pair->empty());
        for (const auto& s : *pair) EXPECT_FALSE(s.empty());
    }
    // Titles and messages are paired by index, so a list that is longer than its partner would
    // leave an entry without a match.
    EXPECT_EQ(wheel->dailyNotificationTitle_English.size(), wheel->dailyNotificationMessage_English.size());
    EXPECT_EQ(wheel->dailyNotificationTitle_Arabic.size(), wheel->dailyNotificationMessage_Arabic.size());

    hub->gameValues->selectedLanguage = GameValues::Languages::arabic;
    // Scheduled without a spin, and no frame passes before the checks, so the reminder time can be
    // compared exactly with six hours from now.
    wheel->SetPushNotification();
    const auto pending = platform::LocalNotifications::Shared().pending();
    ASSERT_EQ(pending.size(), 1u);
    const auto& titles = wheel->dailyNotificationTitle_Arabic;
    const auto at = std::find(titles.begin(), titles.end(), pending[0].title);
    // Must stop the test here, since the position is used as an index below. The search returns
    // the first match, so two equal titles with different messages could make the next check
    // compare the wrong pair.
    ASSERT_NE(at, titles.end());
    EXPECT_EQ(pending[0].text, wheel->dailyNotificationMessage_Arabic[static_cast<size_t>(at - titles.begin())]);
    EXPECT_EQ(pending[0].fireUtcTicks, engine::DateTime::UtcNow().AddHours(6).Ticks());
}

// From a fresh launch, as a player would: past the launch into the farm, onto the pad, one spin.
class SpinWheelsLaunchRun : public ::testing::Test {
  protected:
    // Holds the script and the data folder. This fixture does not use the farm world, because
    // RunHeadless starts the game itself.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("brimvale-spin-run-" + std::to_string(::getpid()));
    void SetUp() override { std::filesystem::remove_all(dir); }
    void TearDown() override {
        // Detaches the preferences from the run before its folder is deleted, so that later tests
        // do not go on using them.
        engine::PlayerPrefs::Use(nullptr, nullptr);
        std::filesystem::remove_all(dir);
    }
};

TEST_F(SpinWheelsLaunchRun, TheFirstFreeSpinByScriptPaysSliceOnesCoins) {
    std::filesystem::create_directories(dir);
    const auto file = dir / "spin.txt";
    // The four snapshots show the farm, the open wheel, the state after the payout and the state
    // after closing. The 9 s wait covers five seconds of turning, one of stopping for slice 1, and
    // the payout.
    std::ofstream(file) << "wait 25\nsnapshot\nwalkto spinWheelPoint\nwait 1\nsnapshot\n"
                           "press SpinWindow/Popup/FreeSpinBtn\nwait 9\nsnapshot\n"
                           "press SpinWindow/Popup/CloseBtn\nwait 1\nsnapshot\n";
    app::RunOptions opts;
    opts.dataDir = (dir / "data").string();
    opts.script = file.string();
    std::ostringstream out;
    ASSERT_EQ(app::RunHeadless(opts, out), 0) << out.str();
    std::vector<nlohmann::json> snaps;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("{")) snaps.push_back(nlohmann::json::parse(line));
    // Checked first, because the lines below index all four snapshots.
    ASSERT_EQ(snaps.size(), 4u) << out.str();
    EXPECT_EQ(snaps[0]["window"], "GameWindow");
    EXPECT_EQ(snaps[1]["window"], "SpinWindow");
    // Compared with the coins in the first snapshot, so the test does not depend on what a new
    // game starts with.
    EXPECT_EQ(snaps[2]["coins"].get<int>(), snaps[0]["coins"].get<int>() + 150);
    EXPECT_EQ(snaps[2]["window"], "SpinWindow");
    EXPECT_EQ(snaps[3]["window"], "GameWindow");
}

}  // namespace
