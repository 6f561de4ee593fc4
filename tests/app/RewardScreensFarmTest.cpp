// The reward popup, the free-gift journey and the daily claim popup in the whole farm: what each
// shows, the bursts and fly effects it plays, and what (if anything) it pays.
#include <gtest/gtest.h>

#include "backend/LoadAdWindow.h"
#include "core/ClaimRewardWindow.h"
#include "core/CoinAnimation.h"
#include "core/FreeRVWindow.h"
#include "core/GameAnalytics.h"
#include "core/GemAnimation.h"
#include "core/UIAnimationWindow.h"
#include "core/XPAnimation.h"
#include "engine/ui/Ui.h"
#include "goals/ClaimDailyRewardWindow.h"
#include "tests/app/RewardsFarmWorld.h"
#include "trade/BuyManager.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

class RewardScreensFarmTest : public app_test::RewardsFarmWorld {
  protected:
    void Start() {
        TutorialDone();
        // Written before Load, so the farm already finds today's reward taken when it starts;
        // otherwise the login calendar could be the first window and the GameWindow check below
        // would fail.
        save->set_DailyDay(engine::DateTime::UtcNow().ToBinaryText());  // today's login reward taken
        Load();
        ASSERT_TRUE(ui->CheckScreenActiveState<GameWindow>());
        Seconds(2);  // the advertisements load
        // Needs the camera rig, so it comes after Load. It also empties the list, so bursts played
        // while loading are not counted.
        RecordBursts();
        popup = ui->GetWindow<ClaimRewardWindow>();
        ASSERT_TRUE(popup);
        overlay = ui->GetWindow<UIAnimationWindow>();
        ASSERT_TRUE(overlay);
    }
    // Effects are keyed by their exact type. A missing entry, a null one and an inactive object
    // all give false, so a false result does not tell an idle effect from an absent one.
    template <class T>
    bool Flying() {
        auto it = overlay->m_AnimationEffects.find(std::type_index(typeid(T)));
        return it != overlay->m_AnimationEffects.end() && it->second && it->second->gameObject().activeSelf();
    }
    // The journal is not cleared by these tests, so a match says the event was sent at some point,
    // not which press sent it.
    bool HasDesignEvent(const std::string& name) {
        for (const auto& e : GameAnalytics::journal())
            if (e.name == name) return true;
        return false;
    }

    // Both pointers stay null until Start has loaded the farm, and the fixture does not own what
    // they point to.
    ClaimRewardWindow* popup = nullptr;
    UIAnimationWindow* overlay = nullptr;
};

TEST_F(RewardScreensFarmTest, ThePopupShowsTheKindsItWasGivenWithTheirBurstsAndItsClaimFliesThemAndPaysNothing) {
    Start();
    const int coins = save->coin(), gems = save->gem(), xp = save->xp();
    // Drops the sounds of loading, so a win_popup found later comes from this popup.
    engine::Audio::Get().ClearJournal();
    // The order is coins, experience, gems: 100, 0, 5 fills the coin and gem blocks and leaves the
    // experience block hidden.
    popup->SetData(100, 0, 5);
    ui->OpenWindow<ClaimRewardWindow>();
    EXPECT_EQ(popup->coinText->text, "100");
    EXPECT_EQ(popup->gemText->text, "5");
    EXPECT_TRUE(Shown(popup->coinBlock));
    EXPECT_TRUE(Shown(popup->gemBlock));
    EXPECT_FALSE(Shown(popup->rewardBlock));
    // Comparing whole vectors checks order and count too: coins first, then diamonds, each once
    // and no stars.
    EXPECT_EQ(bursts, (std::vector<std::string>{"coins", "diamonds"}));
    const auto clips = Clips();
    EXPECT_NE(std::find(clips.begin(), clips.end(), "win_popup"), clips.end());

    int rewardActions = 0;
    // The callback holds a reference to this local counter, so the action is cleared before the
    // test returns.
    ui->RewardAction.Add([&] { ++rewardActions; });
    Seconds(1);
    ASSERT_TRUE(engine::ui::press("ClaimRewardWindow/Popup/ClaimButton"));
    Frames(1);
    EXPECT_TRUE(Flying<CoinAnimation>());
    EXPECT_TRUE(Flying<GemAnimation>());
    EXPECT_FALSE(Flying<XPAnimation>());
    EXPECT_EQ(overlay->Coins, 100);
    EXPECT_EQ(overlay->Gems, 5);
    EXPECT_EQ(rewardActions, 1);
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>()) << "the claim closes back to the HUD";
    // Gives the flight time to end, so a payment made on landing would show in the three counters
    // below as well.
    Seconds(3);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(save->gem(), gems);
    EXPECT_EQ(save->xp(), xp);
    ui->RewardAction.Clear();
}

TEST_F(RewardScreensFarmTest, ExperienceReadsAsXpAndAnEmptyRewardShowsNothingYetItsClaimStillClearsAndTells) {
    Start();
    popup->SetData(0, 250, 0);
    ui->OpenWindow<ClaimRewardWindow>();
    EXPECT_EQ(popup->xpText->text, "250 XP");
    EXPECT_TRUE(Shown(popup->rewardBlock));
    EXPECT_FALSE(Shown(popup->coinBlock));
    EXPECT_EQ(bursts, (std::vector<std::string>{"stars"}));
    // Leaves the popup by the HUD rather than by its claim, so no claim has run before the empty
    // reward is tried.
    ui->OpenWindow<GameWindow>();
    Seconds(3);  // the bursts end

    bursts.clear();
    BuyManager* buying = hub->buyManager.get();
    ASSERT_TRUE(buying);
    // Non-zero leftovers, 30 + 2 + 45 = 77 in all, so the sum of 0 after the claim shows that the
    // press cleared them.
    buying->coinRAmount = 30;
    buying->gemRAmount = 2;
    buying->xpRAmount = 45;
    // Zero amounts queue nothing in rewardUpdateList, and opening the popup then shows no block
    // and plays no burst.
    popup->SetData(0, 0, 0);
    EXPECT_TRUE(hub->rewardUpdateList.empty());
    ui->OpenWindow<ClaimRewardWindow>();
    EXPECT_FALSE(Shown(popup->coinBlock));
    EXPECT_FALSE(Shown(popup->rewardBlock));
    EXPECT_FALSE(Shown(popup->gemBlock));
    EXPECT_TRUE(bursts.empty());
    int rewardActions = 0;
    ui->RewardAction.Add([&] { ++rewardActions; });
    ASSERT_TRUE(engine::ui::press("ClaimRewardWindow/Popup/ClaimButton"));
    Frames(1);
    EXPECT_FALSE(Flying<CoinAnimation>() || Flying<GemAnimation>() || Flying<XPAnimation>());
    EXPECT_EQ(buying->coinRAmount + buying->gemRAmount + buying->xpRAmount, 0);
    // Listeners are told even when there was nothing to fly, so they must not take the action as
    // proof of a reward.
    EXPECT_EQ(rewardActions, 1);
    ui->RewardAction.Clear();
}

TEST_F(RewardScreensFarmTest, TheAmountBubbleAndTheRowOfUnlockedThings) {
    Start();
    popup->showAdsUp(37, true);
    EXPECT_EQ(popup->adsUpText->text, "37");
    EXPECT_EQ(popup->adsUpImage->spriteId, popup->plusAdsUp);
    // The popup has not been opened in this test, so only the object's own flag is asked; Shown
    // would also need its parents to be active.
    EXPECT_TRUE(ShownSelf(popup->adsUpAnimation));
    popup->showAdsUp(4, false);
    EXPECT_EQ(popup->adsUpImage->spriteId, popup->minusAdsUp);

    popup->SetData(0, 45, 0);
    ui->OpenWindow<ClaimRewardWindow>();
    // Two entries fill slots 0 and 1 in the order given, and slot 2 stays switched off.
    popup->SetUnlockables({{"camel_icon", 2}, {"goat_icon", 1}});
    EXPECT_TRUE(Shown(popup->unlockableArea));
    EXPECT_EQ(popup->unLockables[0].display->spriteId, "camel_icon");
    EXPECT_EQ(popup->unLockables[1].amount->text, "1");
    EXPECT_TRUE(popup->unLockables[1].display->gameObject().activeSelf());
    EXPECT_FALSE(popup->unLockables[2].display->gameObject().activeSelf());
    ui->OpenWindow<GameWindow>();
    Seconds(1);
    // Checks the area's own flag, since a closed parent would hide it anyway. The flag has to be
    // off, or the next reward would open with the old row.
    EXPECT_FALSE(ShownSelf(popup->unlockableArea)) << "hidden again once the popup is gone";
    EXPECT_FALSE(popup->unLockables[0].display->gameObject().activeSelf());
    popup->SetUnlockables({});
    EXPECT_FALSE(ShownSelf(popup->unlockableArea));
}

TEST_F(RewardScreensFarmTest, TheJourneyDrawsItsStepsFromTheSavedIndex) {
    Start();
    auto* journey = ui->GetWindow<FreeRVWindow>();
    ASSERT_TRUE(journey);
    ASSERT_EQ(journey->freeRVdots.size(), 4u);
    struct Case {
        int index;
        float bar;
        bool done;
    };
    // The full journey comes first, so the later cases also prove that a redraw switches off what
    // an earlier one switched on. The bar gains 0.24 a step: 2 steps give 0.48 and 4 give 0.96.
    for (const Case c : {Case{4, 0.96f, true}, Case{0, 0.0f, false}, Case{2, 0.48f, false}}) {
        SCOPED_TRACE(c.index);
        // The setter is given a difference, not the new index: going from 4 to 0 passes -4, then
        // from 0 to 2 passes 2.
        save->set_freeRewardRVIndex(c.index - save->freeRewardRVIndex());
        journey->SetupRVWindow();
        for (int i = 0; i < 4; ++i) {
            // Exactly one of the three holds for a step. With index 2, steps 0 and 1 are taken, 2
            // is current and 3 is ahead; with index 4 all are taken and none is current.
            const bool taken = i < c.index, current = i == c.index, ahead = i > c.index;
            const size_t s = static_cast<size_t>(i);
            EXPECT_EQ(ShownSelf(journey->freeRVdots[s]), !ahead) << "step " << i;
            EXPECT_EQ(ShownSelf(journey->claimedTickfreeRv[s]), taken) << "step " << i;
            EXPECT_EQ(ShownSelf(journey->claimBtnFreeRV[s]), current) << "step " << i;
            EXPECT_EQ(ShownSelf(journey->Arrow[s]), current) << "step " << i;
            EXPECT_EQ(ShownSelf(journey->locked[s]), ahead) << "step " << i;
            EXPECT_EQ(ShownSelf(journey->locks[s]), ahead) << "step " << i;
            // A step ahead has its dot hidden, so its sprite is left unchecked.
            if (!ahead) {
                EXPECT_EQ(journey->dotImages[s]->spriteId, taken ? journey->filledDotSpr : journey->camelDotSpr);
            }
        }
        EXPECT_NEAR(journey->camelRvJourneyFiller->fillAmount(), c.bar, 1e-6);
        EXPECT_EQ(ShownSelf(journey->freeRvTickObject), c.done);
    }
}

TEST_F(RewardScreensFarmTest, AGiftTakenFromTheJourneyAdvancesItAndItsCloseLeadsBackToTheHud) {
    Start();
    auto* journey = ui->GetWindow<FreeRVWindow>();
    const int index = save->freeRewardRVIndex();
    // With all four gifts taken there would be no step left to press.
    ASSERT_LT(index, 4);
    hub->openFreeRVPopUP();
    Seconds(1);
    // Step names count from 1 and the saved index from 0, so index 0 presses Step1.
    const std::string step = "FreeRVWindow/Popup/Journey/Step" + std::to_string(index + 1) + "/ClaimBtn";
    ASSERT_TRUE(engine::ui::press(step));
    // The world's rewarded advertisement stays on screen for 2 seconds, so 4 leaves room for its
    // reward to arrive.
    Seconds(4);  // the advertisement plays
    EXPECT_EQ(save->freeRewardRVIndex(), index + 1);
    EXPECT_TRUE(ShownSelf(journey->claimedTickfreeRv[static_cast<size_t>(index)]));
    ASSERT_TRUE(ui->CheckScreenActiveState<FreeRVWindow>());
    ASSERT_TRUE(engine::ui::press("FreeRVWindow/Popup/CloseButton"));
    Frames(1);
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(HasDesignEvent("Game:FreeRVPopUp:Close"));
}

TEST_F(RewardScreensFarmTest, TheDailyClaimPopupPaysItsPendingAmountsOnceAfterAnAdvertisement) {
    Start();
    auto* daily = ui->GetWindow<ClaimDailyRewardWindow>();
    ASSERT_TRUE(daily);
    ASSERT_TRUE(daily->inGameCoinEffect) << "the train's bottle reward plays it";
    const int coins = save->coin(), gems = save->gem();
    daily->SetData(5000, 100);
    ui->OpenWindow<ClaimDailyRewardWindow>();
    EXPECT_EQ(daily->coinsText->text, "5000");
    EXPECT_EQ(daily->rewardText->text, "100");
    EXPECT_TRUE(Shown(daily->coinsDisplay));
    EXPECT_TRUE(Shown(daily->gemsDisplay));
    Seconds(1);
    // Forgets anything played on opening, so the list compared below holds the bursts of the claim
    // alone.
    bursts.clear();
    ASSERT_TRUE(engine::ui::press("ClaimDailyRewardWindow/Popup/ClaimAdButton"));
    Seconds(4);  // the advertisement plays, then its reward
    EXPECT_EQ(save->coin(), coins + 5000);
    EXPECT_EQ(save->gem(), gems + 100);
    EXPECT_EQ(bursts, (std::vector<std::string>{"coins", "diamonds"}));
    EXPECT_EQ(daily->cointmp, 0);
    EXPECT_EQ(daily->gemtmp, 0);
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    EXPECT_TRUE(HasDesignEvent("DReward:ClaimRAD:Tap"));
    EXPECT_TRUE(HasDesignEvent("DReward:ClaimRAD:Displayed"));
    // Calls the payout directly, without another advertisement. The pending amounts are already 0,
    // so it adds nothing and the totals stay at the first 5000 and 100.
    daily->claim2x();  // a second reward event
    Frames(2);
    EXPECT_EQ(save->coin(), coins + 5000);
    EXPECT_EQ(save->gem(), gems + 100);

    // Only the gems pending: only their block.
    daily->SetData(0, 100);
    ui->OpenWindow<ClaimDailyRewardWindow>();
    EXPECT_FALSE(Shown(daily->coinsDisplay));
    EXPECT_TRUE(Shown(daily->gemsDisplay));
}

TEST_F(RewardScreensFarmTest, WithoutAnAdvertisementTheDailyClaimPaysNothingAndTheWelcomeClaimPaysItsFixedGift) {
    // Replaces the filling network set in SetUp, and does so before Start because the
    // advertisements load during it.
    net.kind(platform::AdKind::Rewarded).fill = platform::AdFill::NoFill;
    platform::AdNetwork::Configure(net);
    Start();
    auto* daily = ui->GetWindow<ClaimDailyRewardWindow>();
    ASSERT_TRUE(daily);
    const int coins = save->coin(), gems = save->gem();
    daily->SetData(5000, 100);
    ui->OpenWindow<ClaimDailyRewardWindow>();
    Seconds(1);
    ASSERT_TRUE(engine::ui::press("ClaimDailyRewardWindow/Popup/ClaimAdButton"));
    Seconds(3);
    EXPECT_EQ(save->coin(), coins);
    EXPECT_EQ(save->gem(), gems);
    // A claim without its advertisement keeps the pending amounts, so they can still be claimed
    // later.
    EXPECT_EQ(daily->cointmp, 5000);
    EXPECT_EQ(daily->gemtmp, 100);

    if (auto* noAd = ui->GetWindow<LoadAdWindow>()) noAd->Close();
    // Opened again without SetData, so the pending 5000 and 100 are still those of the failed
    // claim.
    ui->OpenWindow<ClaimDailyRewardWindow>();
    Seconds(1);
    bursts.clear();
    ASSERT_TRUE(engine::ui::press("ClaimDailyRewardWindow/Popup/WelcomeClaimButton"));
    Frames(1);
    // The welcome button pays 100 coins and 10 gems whatever is pending, and does so within a
    // frame, with no advertisement to wait for.
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_EQ(save->gem(), gems + 10);
    EXPECT_EQ(bursts, (std::vector<std::string>{"coins", "diamonds"}));
    EXPECT_EQ(daily->cointmp, 5000) << "the welcome claim leaves the pending amounts";
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
}

}  // namespace
