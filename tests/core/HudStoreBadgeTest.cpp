/*
 * Checks when the store button's red dot lights: if either daily special has no usable claim stamp
 * or one at least 24 hours old. Tests write stamps to the save manager, open the HUD and read the
 * dot, so the stamps must be in place before the window opens.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/TimeDifferenceManager.h"
#include "engine/anim/Animator.h"
#include "tests/core/HudWorld.h"

namespace {

using hud_test::GameWindow;
using hud_test::HudWorld;
using Stamp = std::optional<std::string>;

class HudStoreBadgeTest : public HudWorld {
  protected:
    // The claim stamp of a special claimed this long ago, as the save manager keeps it.
    static Stamp ClaimedAgo(double hours) {
        // Counts back from the game's own clock, so the age stays exact under simulated time.
        return TimeDifferenceManager::UtcNow().AddHours(-hours).ToBinaryText();
    }
    bool Badge() { return Shown("StoreBtn/StoreRedDot"); }
};

TEST_F(HudStoreBadgeTest, LightsWhenASpecialWasNeverClaimedOrIsAFullDayOld) {
    // One due special is enough to light the dot, and the limit is inclusive. The stamps are made
    // before the loop, while each round lets half a second pass; 23.99 hours leaves 36 seconds of
    // slack for that.
    struct Case {
        const char* what;
        Stamp gems, coins;
        bool lit;
    } cases[] = {
        {"never claimed", std::nullopt, std::nullopt, true},
        {"gems never claimed", std::nullopt, ClaimedAgo(1), true},
        {"both under a day", ClaimedAgo(23.99), ClaimedAgo(1), false},
        {"gems exactly a day", ClaimedAgo(24), ClaimedAgo(1), true},
        {"coins exactly a day", ClaimedAgo(2), ClaimedAgo(24), true},
        {"\"0\" is no stamp", std::string("0"), ClaimedAgo(1), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        save->set_dailySpecialGems(c.gems);
        save->set_dailySpecialCoins(c.coins);
        ui().OpenWindow<GameWindow>();
        // The flag, the dot and the button's animation must agree.
        EXPECT_EQ(hud->activateDot, c.lit);
        EXPECT_EQ(Badge(), c.lit);
        EXPECT_EQ(hud->storeBtnAnim->GetBool("animate"), c.lit);
        ui().CloseAllOpenWindows();
        Seconds(0.5);
    }
}

TEST_F(HudStoreBadgeTest, ClaimedLessThanADayAgoTurnsOnAtTheDayMarkOnTheGameClock) {
    save->set_dailySpecialGems(ClaimedAgo(0));
    save->set_dailySpecialCoins(ClaimedAgo(0));
    // 86399 seconds leaves the claims one second short of a day; the later jump of 1 reaches 86400
    // and lights the dot.
    w().simulatedClock()->Jump(24 * 3600 - 1);
    ui().OpenWindow<GameWindow>();
    EXPECT_FALSE(Badge());
    w().simulatedClock()->Jump(1);
    ui().OpenWindow<GameWindow>();
    EXPECT_TRUE(Badge());
}

TEST_F(HudStoreBadgeTest, AStampThatIsNotANumberCountsAsNoStampWithAWarning) {
    save->set_dailySpecialGems(std::string("yesterday"));
    // A fresh coin claim keeps that special dark, so only the unreadable gem stamp can light the
    // dot.
    save->set_dailySpecialCoins(ClaimedAgo(1));
    ui().OpenWindow<GameWindow>();
    EXPECT_TRUE(Badge());
    EXPECT_TRUE(Logged("yesterday"));
}

}  // namespace
