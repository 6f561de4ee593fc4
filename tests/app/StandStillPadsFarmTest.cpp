// The farm's stand-still pads: standing still fills the bar for half a second and opens the pad's
// window; walking across or leaving early opens nothing; a booster pad offers at once unless its
// booster runs; the spin pad picks the wheel from the saved free-spin time.
#include <gtest/gtest.h>

#include <string>

#include "core/zonesTrigger.h"
#include "core/zonesfiller.h"
#include "engine/Clock.h"
#include "engine/Debug.h"
#include "engine/DateTime.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/SpinWindow.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BoosterWindow.h"
#include "trade/MilkBooster.h"
#include "trade/PlayerUpgradeWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/UpgradeWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Moves a player around a fully loaded farm and checks what the floor pads do in answer. The tests
// call Start first, since it loads the farm and fills the player pointer that the movement helpers
// use. StandOn and Away put the player's transform on a pad or far from it and then step frames,
// so the farm's own physics notices the change; the two script tests walk the player instead.
// Results are read from the pad's bar height, its floor material and the window the UI manager
// reports as active. Opening GameWindow closes the pad's window, so the next check cannot pass on
// an old one.
class StandStillPadsFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        At(2025, 1, 1, 12, 0, 0);
    }
    void At(int y, int mo, int d, int h, int mi, int s) {
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(y, mo, d, h, mi, s));
    }
    // The tutorial flag is written before the load, so the farm comes up past it, and again
    // afterwards, so the test starts with it set whatever loading did. The stick is released
    // because a held one would walk the player off a pad.
    void Start() {
        save->set_tutorialCompleted(1);
        save->set_BarnSkinTutorial(1);  // past the barn's walkthrough, which would hand back to the HUD
        LoadFarm();
        save->set_tutorialCompleted(1);
        engine::Input::Get().ReleaseStick();
        player = hub->playerController.get();
        ASSERT_NE(player, nullptr);
        Away();
    }
    // A missing pad is reported with EXPECT and its name, because ASSERT can be used only in a
    // function that returns void.
    zonesfiller& PadAt(const std::string& name) {
        engine::GameObject* go = engine::GameObject::Find(name);
        EXPECT_NE(go, nullptr) << name;
        return *go->GetComponent<zonesfiller>();
    }
    // The 0.2 s gives the physics steps time to see that the player has left, so callers can check
    // the reset bar or floor straight afterwards.
    void Away() {
        player->transform().set_position({0, 0, -60});
        Seconds(0.2);
    }
    // Three frames are about 0.05 s: enough for a physics step to find the player on the pad, far
    // too short to fill the bar.
    void StandOn(zonesfiller& pad) {
        player->transform().set_position(pad.transform().position());
        Frames(3);
    }
    // The bar is a rectangle that slides: its y runs from startingY when empty to endingY when
    // full.
    float Bar(zonesfiller& pad) { return pad.filler->anchoredPosition.y; }
    template <class T>
    bool Opened() {
        // Being a member template without arguments, this can be stored as a member pointer per
        // window type, which the case table of the first test relies on.
        return hub->uiManager->CheckScreenActiveState<T>();
    }
    PlayerController* player = nullptr;
};

TEST_F(StandStillPadsFarmTest, StandingStillFillsTheBarAndOpensThePadsWindowOncePerVisit) {
    Start();
    struct Case {
        const char* pad;
        bool (StandStillPadsFarmTest::*opened)();
    } cases[] = {
        {"SeedMarketPad", &StandStillPadsFarmTest::Opened<SeedsWindow>},
        {"PlayerprofilePoint", &StandStillPadsFarmTest::Opened<PlayerUpgradeWindow>},
        {"BarnPad", &StandStillPadsFarmTest::Opened<UpgradeWindow>},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pad);
        zonesfiller& pad = PadAt(c.pad);
        hub->uiManager->OpenWindow<GameWindow>();
        Frames(1);
        StandOn(pad);
        EXPECT_FALSE((this->*c.opened)());
        Seconds(0.25);
        // The fill began on the first physics step on the pad, up to three frames before.
        const float range = pad.endingY - pad.startingY;
        // At 0.25 s of a half-second fill the bar must have covered half its range, less half a
        // unit for rounding.
        EXPECT_GE(Bar(pad), pad.startingY + 0.25f / zonesfiller::kFillSeconds * range - 0.5f)
            << "the bar runs up while the player stands";
        // The upper bound adds the three frames StandOn stepped: (0.25 + 0.05) / 0.5 is 0.6 of the
        // range, plus the same half unit.
        EXPECT_LE(Bar(pad), pad.startingY + (0.25f + 3 / 60.0f) / zonesfiller::kFillSeconds * range + 0.5f);
        EXPECT_LT(Bar(pad), pad.endingY);
        EXPECT_FALSE((this->*c.opened)());
        // Now 0.55 s have passed since StandOn returned, so the half second is over even if the
        // fill began on the last of its frames.
        Seconds(0.3);
        EXPECT_TRUE((this->*c.opened)());
        EXPECT_EQ(Bar(pad), pad.endingY);
        EXPECT_TRUE(hub->joyStick->activeSelf()) << "the player can walk off with the window open";

        hub->uiManager->OpenWindow<GameWindow>();  // closed; the player stays on the pad
        // One second is twice the fill time, so a second fill on the same visit would have opened
        // the window by now.
        Seconds(1);
        EXPECT_TRUE(Opened<GameWindow>()) << "standing on does not reopen it";
        Away();
        EXPECT_EQ(Bar(pad), pad.startingY);
        StandOn(pad);
        Seconds(0.6);
        EXPECT_TRUE((this->*c.opened)()) << "a new visit opens it again";
    }
}

TEST_F(StandStillPadsFarmTest, CrossingWithTheStickHeldOrLeavingEarlyOpensNothing) {
    Start();
    zonesfiller& pad = PadAt("SeedMarketPad");
    const engine::Vector3 at = pad.transform().position();

    // Starts three units to the left and walks right until 2.5 units past the centre. The 120
    // frames are a limit of two seconds, so a blocked player fails the assertion below rather than
    // looping on.
    player->transform().set_position(at + engine::Vector3{-3, 0, 0});
    engine::Input::Get().SetStick({1, 0});
    for (int i = 0; i < 120 && player->transform().position().x < at.x + 2.5f; ++i) Frames(1);
    ASSERT_GT(player->transform().position().x, at.x + 2.5f) << "the player crossed the pad";
    engine::Input::Get().ReleaseStick();
    // Waits longer than a whole fill, to catch a fill that went on after the player had passed.
    Seconds(1);
    EXPECT_TRUE(Opened<GameWindow>());
    EXPECT_EQ(Bar(pad), pad.startingY);

    StandOn(pad);
    // With the frames of StandOn this makes about 0.35 s: the bar has visibly risen but is short
    // of the half second.
    Seconds(0.3);
    EXPECT_GT(Bar(pad), pad.startingY);
    Away();
    EXPECT_EQ(Bar(pad), pad.startingY);
    Seconds(1);
    EXPECT_TRUE(Opened<GameWindow>()) << "leaving within half a second cancels the fill";
    EXPECT_EQ(Bar(pad), pad.startingY);
}

TEST_F(StandStillPadsFarmTest, TheFloorLightsWhileThePlayerIsOnThePad) {
    Start();
    zonesfiller& pad = PadAt("SeedMarketPad");
    auto* light = pad.GetComponent<zonesTrigger>();
    ASSERT_NE(light, nullptr);
    engine::MeshRenderer* floor = light->ZoneMesh.get();
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(floor->sharedMaterial(), light->simpleMaterial);
    StandOn(pad);
    EXPECT_EQ(floor->sharedMaterial(), light->colorMaterial);
    Away();
    EXPECT_EQ(floor->sharedMaterial(), light->simpleMaterial);
    StandOn(pad);
    // The player is still on the pad here, so the plain floor must come from switching the
    // component off and not from leaving.
    light->set_enabled(false);
    EXPECT_EQ(floor->sharedMaterial(), light->simpleMaterial) << "switched off, the floor is plain";
}

TEST_F(StandStillPadsFarmTest, ABoosterPadOffersItsBoosterAtOnceUnlessItRuns) {
    Start();
    zonesfiller& milk = PadAt("MilkRewardPad");
    MilkBooster* booster = hub->milkBoosterManager.get();
    ASSERT_NE(booster, nullptr);
    ASSERT_FALSE(booster->IsBoosterActive());
    // StandOn steps three frames only, so a window open right after it cannot have waited for a
    // fill; the bar still at startingY confirms it.
    StandOn(milk);
    EXPECT_TRUE(Opened<BoosterWindow>()) << "no fill for a booster offer";
    EXPECT_EQ(hub->uiManager->GetWindow<BoosterWindow>()->boosterIndex, 0);
    EXPECT_EQ(Bar(milk), milk.startingY);
    Away();

    hub->uiManager->OpenWindow<GameWindow>();
    zonesfiller& wool = PadAt("WoolRewardPad");
    StandOn(wool);
    EXPECT_TRUE(Opened<BoosterWindow>());
    EXPECT_EQ(hub->uiManager->GetWindow<BoosterWindow>()->boosterIndex, 1);
    Away();

    // Running, the milk booster is not offered.
    hub->uiManager->OpenWindow<GameWindow>();
    booster->AddBooster(MilkBooster::kDurationSeconds);
    ASSERT_TRUE(booster->IsBoosterActive());
    StandOn(milk);
    // A full second also rules out that a refused offer falls back to the ordinary fill and opens
    // late.
    Seconds(1);
    EXPECT_TRUE(Opened<GameWindow>());
    Away();

    // An index outside the three boosters does nothing.
    milk.boosterIndex = 3;
    StandOn(milk);
    Seconds(1);
    EXPECT_TRUE(Opened<GameWindow>());
}

TEST_F(StandStillPadsFarmTest, TheSpinPadPicksTheWheelFromTheSavedFreeSpin) {
    Start();
    zonesfiller& spin = PadAt("spinWheelPoint");
    EXPECT_EQ(hub->spinWheelPoint.get(), &spin.transform());
    // The stamps are made while the table is built. By the time its case runs, the six-hour stamp
    // is slightly more than six hours old, while the five-hour one is still almost an hour short.
    const auto hoursAgo = [](double h) {
        return engine::DateTime::UtcNow().AddHours(-h).ToBinaryText();
    };
    // The premium wheel needs both conditions: a readable stamp less than six hours old and a
    // rewarded spin already taken. Each later case breaks one of them and gets the ordinary wheel.
    struct Case {
        const char* what;
        std::string stamp;
        int rewardClaimed;
        bool premium;
    } cases[] = {
        {"free spin 5 h ago, rewarded spin taken", hoursAgo(5), 1, true},
        {"free spin 6 h ago", hoursAgo(6), 1, false},
        {"no free spin yet", "", 1, false},
        {"rewarded spin not taken", hoursAgo(5), 0, false},
        {"an unreadable stamp counts as none", "not a time", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hub->uiManager->OpenWindow<GameWindow>();
        save->set_spinRewardTimer(c.stamp);
        save->set_spinRewardClaimed(c.rewardClaimed);
        engine::Debug::ForgetOnce();
        engine::Debug::ClearCapture();
        StandOn(spin);
        Seconds(0.6);
        // Both windows are checked, so a case fails if neither wheel opens or if both count as
        // open.
        const bool lucky = Opened<SpinWindow>();
        EXPECT_EQ(Opened<PremiumSpinWindow>(), c.premium);
        EXPECT_EQ(lucky, !c.premium);
        EXPECT_TRUE(hub->joyStick->activeSelf());
        Away();
    }
}

TEST_F(StandStillPadsFarmTest, AScriptThatStopsOnTheSeedPadOpensTheSeedShop) {
    Start();
    // The one-second wait at the pad outlasts the half-second fill.
    Play("walkto SeedMarketPad\nwait 1\n");
    EXPECT_TRUE(Opened<SeedsWindow>());
}

TEST_F(StandStillPadsFarmTest, AScriptThatCrossesTheSeedPadWithoutStoppingOpensNothing) {
    Start();
    Play("walkto Market\nstick 1 0 1.5\nwait 1\n");
    EXPECT_TRUE(Opened<GameWindow>());
    // Guards the test against passing for the wrong reason: a walk that stopped before the pad
    // would open nothing either.
    EXPECT_GT(player->transform().position().x, PadAt("SeedMarketPad").transform().position().x + 2)
        << "the walk went right across the pad";
}

}  // namespace
