// Tutorial steps that our step list leaves out, each played on its own in the farm of a player past
// the tutorial: the welcome gift, the area highlights, the player upgrades and the stack upgrade.
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

#include "core/GameWindow.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "goals/PlayerUpgrades.h"
#include "goals/StackUpgradeTutorial.h"
#include "goals/TutorialWindow.h"
#include "goals/UIHoleController.h"
#include "goals/UnlockCrops.h"
#include "goals/UnlockMilkArea.h"
#include "goals/UnlockSellingArea.h"
#include "goals/Welcome.h"
#include "goals/WelcomeRewardWindow.h"
#include "tests/app/TutorialFarmWorld.h"
#include "trade/PlayerUpgradeWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// Plays single steps by hand in a farm whose tutorial is already complete, so that no main step
// runs beside them. Make builds a step, gives it the shared tutorial window and its message and
// calls Init; the test then sets the scene objects the step needs and calls Enter. From there it
// feeds the step touches, claims or purchases and watches the saved count and the open windows.
// Because the tutorial is complete, the end of a step shows up as one more banner call in the
// journal, which is what NextCalls counts. Delays are tested by looking just before and just after
// the moment they should run out.
class TutorialOwnStepsFarmTest : public app_test::TutorialFarmWorld {
  protected:
    void SetUp() override {
        TutorialFarmWorld::SetUp();
        save->set_TutorialsPlayedCount(8);
        save->set_tutorialCompleted(1);
        Load();
        // Play begins 0.8 s after the load, so two seconds put the farm's own start behind before
        // a test takes its first readings.
        Seconds(2);
        ui = hub->uiManager.get();
    }
    // A step made in the farm the way the scene builder makes one, entered now.
    template <class T>
    T* Make(const std::string& message = "") {
        // The text from typeid differs between compilers, which does no harm: it just gives the
        // object a name of its own for the step's class.
        engine::GameObject* go = w().CreateGameObject(std::string("Own") + typeid(T).name());
        auto* step = go->AddComponent<T>();
        // The window and the message are set before Init, and Enter is left to the test, which may
        // have more fields to fill first.
        step->m_TutorialWindow = ui->GetWindow<TutorialWindow>();
        step->message = message;
        step->Init(tutorial);
        return step;
    }
    // Each NextTutorial of a finished tutorial shows the banner again.
    static int NextCalls() { return SentCount("Admob:Banner:loadCall"); }
    void Touch(bool down) {
        if (down)
            engine::Input::Get().SetTouches({{1, {10, 10}}});
        else
            engine::Input::Get().SetTouches({});
        // Pressing needs one frame to be seen. After lifting, the second frame has an empty touch
        // list, so the next press counts as a new one.
        Frames(down ? 1 : 2);  // a lifted finger is still listed, as ended, for one frame
    }
    UIManager* ui = nullptr;
};

TEST_F(TutorialOwnStepsFarmTest, TheWelcomeGiftPaysOnceAndItsStepEndsAfterTheClaim) {
    auto* step = Make<Welcome>();
    engine::GameObject* naming = w().CreateGameObject("NameWindowObject");
    // The object starts out active and stands for an open name window. The step holds the gift
    // back until it is switched off.
    step->nameFarmWindow = naming;
    // Amounts are compared with these readings and not with fixed totals, so the test doesn't
    // depend on what a new save starts with.
    const int coins = save->coin(), gems = save->gem(), count = Count(), next = NextCalls();
    step->Enter();
    EXPECT_TRUE(Sent("Tutorial:Started:WelcomeTutorial"));
    EXPECT_TRUE(Sent("Tutorial:Started"));
    Seconds(1.5);
    EXPECT_FALSE(ui->CheckScreenActiveState<WelcomeRewardWindow>()) << "the name window first";
    naming->SetActive(false);
    Frames(2);
    ASSERT_TRUE(ui->CheckScreenActiveState<WelcomeRewardWindow>());
    EXPECT_EQ(Count(), count + 1) << "counted when the gift is offered";
    ASSERT_TRUE(engine::ui::press("WelcomeRewardWindow/ClaimButton"));
    // The result is left unchecked, as the button may or may not still take a press. What counts
    // is that the coins rise by 100 and not by 200.
    engine::ui::press("WelcomeRewardWindow/ClaimButton");  // again while the window closes
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_EQ(save->gem(), gems + 5);
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    // The two waits bracket the delay: nothing has happened 0.4 s after the claim, and the next
    // step has been called by 0.6 s.
    Seconds(0.4);
    EXPECT_EQ(NextCalls(), next);
    Seconds(0.2);
    EXPECT_EQ(NextCalls(), next + 1) << "nextTaskDelay after the claim";
    EXPECT_TRUE(Sent("Tutorial:Completed:WelcomeTutorial"));
}

TEST_F(TutorialOwnStepsFarmTest, ASkipDuringTheWelcomePaysOnceAndLeavesTheHudOpen) {
    auto* step = Make<Welcome>();
    step->nameFarmWindow = w().CreateGameObject("NameWindowObject");
    const int coins = save->coin(), gems = save->gem(), count = Count();
    step->Enter();
    Frames(2);
    // The name window is still open here, so the skip has to pay, count the step and bring back
    // the game window without the gift window having been shown.
    ui->InvokeCutSceneSkipAction();
    Frames(1);
    EXPECT_EQ(save->coin(), coins + 100);
    EXPECT_EQ(save->gem(), gems + 5);
    EXPECT_EQ(Count(), count + 1);
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    EXPECT_FALSE(ui->CheckScreenActiveState<WelcomeRewardWindow>());
    EXPECT_TRUE(Sent("Train Cutscene:Skip Button Pressed"));
    // Long enough for a payment still pending from the normal path to arrive, which would show as
    // a second 100 coins.
    Seconds(3);
    EXPECT_EQ(save->coin(), coins + 100) << "paid once";
}

// Runs the same course for both highlights, since the selling step is a kind of crop step. They
// part after the claim: the crop step waits before it moves on, the selling step doesn't.
TEST_F(TutorialOwnStepsFarmTest, TheCropHighlightWantsAFreshTouchAndPausesAfterTheClaimTheSellingOneDoesNot) {
    struct Case {
        const char* what;
        bool selling;
        mapArea area;
    } cases[] = {{"crop field", false, mapArea::crop1}, {"selling area", true, mapArea::selling}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cast gives both branches of the conditional one pointer type. The object made is
        // still the selling step.
        UnlockCrops* step = c.selling ? static_cast<UnlockCrops*>(Make<UnlockSellingArea>("FtueUnlockSellingArea"))
                                      : Make<UnlockCrops>("FtueUnlockCrops");
        engine::GameObject* zone = w().CreateGameObject("HighlightedZone");
        step->objectsToShow = zone;
        step->previewPoint = &w().CreateGameObject("Preview")->transform();
        const int count = Count();
        // This finger stays down through Enter and the camera's flight. It must not dismiss the
        // highlight, so the overlay is expected to be up until the finger has been lifted and put
        // down again.
        Touch(true);  // a finger already down when the highlight begins
        step->Enter();
        Seconds(1);  // the camera's flight
        Touch(true);
        ASSERT_TRUE(ui->depthOverlay);
        EXPECT_TRUE(ui->depthOverlay->activeSelf()) << "lifted over the overlay";
        Touch(false);
        Touch(true);  // the fresh touch
        Touch(false);
        EXPECT_FALSE(ui->depthOverlay->activeSelf());
        Seconds(1);
        EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
        EXPECT_EQ(Count(), count) << "waits for the purchase";
        // Writing the unlock flag is enough to act as the purchase, as the step watches the saved
        // state. No coins or buy handler are involved.
        save->setAreaUnlockStatue(c.area);
        Frames(2);
        EXPECT_EQ(Count(), count + 1);
        EXPECT_FALSE(zone->activeSelf());
        // Read after the purchase was counted and before the claim, so the purchase and the claim
        // are judged apart.
        const int next = NextCalls();
        ui->InvokeReward();
        Frames(2);
        if (c.selling) {
            EXPECT_EQ(NextCalls(), next + 1) << "on the first frame after the claim";
        } else {
            EXPECT_EQ(NextCalls(), next);
            Seconds(0.5);
            EXPECT_EQ(NextCalls(), next + 1) << "nextTaskDelay after the claim";
        }
    }
}

// The step takes three signals in turn: the purchase, the reward's claim and a tap to continue.
// The claim alone doesn't bring the cards, because four seconds must also have passed since the
// purchase.
TEST_F(TutorialOwnStepsFarmTest, TheMilkingStationsCardsComeOnlyAfterAClaimAtLeastFourSecondsAfterThePurchase) {
    auto* step = Make<UnlockMilkArea>();
    TutorialWindow* window = ui->GetWindow<TutorialWindow>();
    ASSERT_NE(window, nullptr);
    const int count = Count();
    step->Enter();
    ui->InvokeTapToContinue();  // early: still counts for the last stage
    Touch(true);
    Touch(false);
    EXPECT_TRUE(ui->CheckScreenActiveState<GameWindow>());
    // The station is owned from the first start, so the purchase is already seen.
    Frames(2);
    EXPECT_EQ(Count(), count + 1);
    ui->InvokeReward();
    // With the two frames before it this makes about 3.93 s since the purchase was seen. The next
    // 0.2 s lead to about 4.13 s, just past the limit of four.
    Seconds(3.9);
    EXPECT_FALSE(ui->CheckScreenActiveState<TutorialWindow>()) << "no cards before 4 s";
    Seconds(0.2);
    ASSERT_TRUE(ui->CheckScreenActiveState<TutorialWindow>());
    ASSERT_TRUE(step->frame);
    Seconds(1.2);
    // Read 1.2 s into the cards. The step must end in the following 0.6 s without another tap,
    // since the one made right after Enter was remembered.
    const int next = NextCalls();
    Seconds(0.6);
    EXPECT_EQ(NextCalls(), next + 1) << "the early tap ended the last wait";
    ASSERT_TRUE(window->scrollPoint);
    Frames(1);
    EXPECT_EQ(window->scrollPoint->childCount(), 0) << "no old cards for the next dialogue";
}

// A player who already has a speed upgrade needs no lesson, so the step counts itself after about
// three seconds, between the readings at 2.9 and 3.1 s, and opens no tutorial window.
TEST_F(TutorialOwnStepsFarmTest, PlayerUpgradesWithASpeedUpgradeEndsWithoutGuidance) {
    save->set_level(3);
    engine::PlayerPrefs::SetInt("ClaimedPressed", 1);
    save->set_speedUp(1);
    auto* step = Make<PlayerUpgrades>("FtuePlayerUpgrades");
    const int count = Count(), next = NextCalls();
    step->Enter();
    Seconds(2.9);
    EXPECT_EQ(Count(), count);
    Seconds(0.2);
    EXPECT_EQ(Count(), count + 1);
    EXPECT_FALSE(ui->CheckScreenActiveState<TutorialWindow>()) << "no guidance";
    Seconds(0.5);
    EXPECT_EQ(NextCalls(), next + 1);
}

// Uses the step that the farm itself was built with, not one from Make, because the buttons to
// lock are wired to that one.
TEST_F(TutorialOwnStepsFarmTest, TheStackUpgradeLocksTheOtherButtonsUntilTheFreePress) {
    StackUpgradeTutorial* step = dynamic_cast<StackUpgradeTutorial*>(tutorial->stackUpgradeTutorial.get());
    ASSERT_NE(step, nullptr);
    ASSERT_TRUE(step->freeStackButtonToTurnOn);
    // With an empty list the loops over these buttons would pass without checking a button.
    ASSERT_FALSE(step->otherButtons.empty());
    ui->OpenWindow<PlayerUpgradeWindow>();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StackingTutorial", 0), 0);
    // The upgrade window is opened before this call, so its buttons are on screen when the step
    // locks them.
    tutorial->EnterStackUpgradeTutorial();
    Seconds(0.6);
    for (const auto& button : step->otherButtons) EXPECT_FALSE(button->interactable);
    for (const auto& button : step->otherStackButtons) EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(step->OverLayObject->gameObject().activeSelf());
    ASSERT_TRUE(engine::ui::press("PlayerUpgradeWindow/FreeUpgradeBtn"));
    Frames(2);
    for (const auto& button : step->otherButtons) EXPECT_TRUE(button->interactable);
    for (const auto& button : step->otherStackButtons) EXPECT_TRUE(button->activeSelf());
    EXPECT_FALSE(step->OverLayObject->gameObject().activeSelf());
    // The flag was 0 before the step and is 1 after the free press, so the saved preference
    // records that the lesson was taken.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("StackingTutorial", 0), 1);
}

}  // namespace
