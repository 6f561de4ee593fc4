// The hammer zone's swing in the whole farm: the hammer goes away when the swing ends, also when
// another move cuts the swing short, so the fields can be worked again.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "farm/HammerZoneActivator.h"
#include "farm/PlayerController.h"
#include "tests/app/HudFarmWorld.h"

namespace {

class HammerSwingFarmTest : public app_test::HudFarmWorld {};

TEST_F(HammerSwingFarmTest, TheHammerIsPutAwayWhenTheSwingEndsOrIsCutShort) {
    LoadFarm();
    PlayerController* player = hub->playerController.get();
    auto* zone = w().FindObjectOfType<HammerZoneActivator>();
    ASSERT_TRUE(player && player->hammer && zone);
    const engine::Vector3 start = player->transform().position();
    struct Case {
        const char* what;
        const char* cutBy;  // the move that follows the swing's start, or none
    };
    // Leaving a crop field ends the tool moves the way "EndMasking" does.
    const Case cases[] = {{"played through", nullptr}, {"cut short by leaving a field", "EndMasking"},
                          {"cut short by a pick-up", "Carrying"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        player->transform().set_position(zone->transform().position());
        for (int f = 0; f < 150 && !player->hammer->activeSelf(); ++f) Frames(1);
        ASSERT_TRUE(player->hammer->activeSelf()) << "standing in the zone swings the hammer";
        player->transform().set_position(start);
        Seconds(0.2);
        if (c.cutBy) player->SetAnimation(c.cutBy);
        Seconds(2);
        EXPECT_FALSE(player->hammer->activeSelf());
        EXPECT_TRUE(player->CanFarm());
    }
}

}  // namespace
