/*
 * Brings animals and a hammer zone into contact with the player's tools and watches the busy times
 * that follow. A sword contact ties the reach to one animal and hides the joystick; the joystick
 * returns first, the reach is free a little later, and the hunting ground then waits before it
 * makes a new animal. The sword test measures its waits from the contact, so the frames spent on
 * moving animals do not add up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "animals/HerdBehavior.h"
#include "animals/HuntBehaviour.h"
#include "animals/HuntingAreaController.h"
#include "farm/AnimalDamageInteractor.h"
#include "farm/HammerZoneActivator.h"
#include "tests/farm/ZoneTestWorld.h"

namespace {

class ToolZonesTest : public farm_test::ZoneTestWorld {
  protected:
    void SetUp() override {
        ZoneTestWorld::SetUp();
        // A kill notes its steak throw in this controller, so it must be in the hub before the
        // first contact.
        hub->huntingAreaController =
            w().CreateGameObject("HuntingArea")->AddComponent<HuntingAreaController>();
        reach = player->GetComponentInChildren<AnimalDamageInteractor>();
        ASSERT_NE(reach, nullptr);
    }
    HuntBehaviour* Hunted(const std::string& name) {
        return MakeVisitor(name)->AddComponent<HuntBehaviour>();
    }
    void TouchSword(HuntBehaviour* a) {
        a->transform().set_position(reach->transform().position());
        Frames(2);
    }
    AnimalDamageInteractor* reach = nullptr;
};

TEST_F(ToolZonesTest, SwordKillsOneAnimalAtATimeAndHidesTheJoystickForThreeSeconds) {
    PutPlayer(kSpot);
    Frames(2);
    HuntBehaviour* first = Hunted("Deer");
    HuntBehaviour* second = Hunted("Rabbit");
    TouchSword(first);
    const double contact = w().time();
    EXPECT_EQ(reach->Hunt.get(), first);
    EXPECT_TRUE(first->inProcess);
    EXPECT_EQ(hub->huntingAreaController->spawnItemsPosition.size(), 1u) << "the steak throw starts";
    EXPECT_FALSE(hub->joyStick->activeSelf());
    EXPECT_TRUE(player->sword->activeSelf());

    TouchSword(second);  // during the kill: ignored
    EXPECT_FALSE(second->inProcess);
    second->transform().set_position(kAway);

    // 2.85 s and 3.1 s bracket the three seconds without a joystick.
    Seconds(2.85 - (w().time() - contact));
    EXPECT_FALSE(hub->joyStick->activeSelf());
    Seconds(3.1 - (w().time() - contact));
    EXPECT_TRUE(hub->joyStick->activeSelf());
    EXPECT_FALSE(player->sword->activeSelf());
    Seconds(3.3 - (w().time() - contact));
    // The joystick is back at 3 s but the kill ends at 3.5 s, and until then a touch is ignored.
    // Moving the animal away afterwards makes the touch at 3.6 s a new contact.
    TouchSword(second);  // 3.3 s: still busy
    EXPECT_FALSE(second->inProcess);
    second->transform().set_position(kAway);
    Seconds(3.6 - (w().time() - contact));
    EXPECT_FALSE(first->gameObject().activeSelf());
    TouchSword(second);
    EXPECT_TRUE(second->inProcess);
    EXPECT_EQ(reach->Hunt.get(), second);
    // The first kill's end (3.5 s) started the hunting ground's 30 s wait for a new animal; this
    // ground has no templates to make one from, and says so.
    Seconds(33.3 - (w().time() - contact));
    EXPECT_FALSE(Logged("no hunted-animal templates"));
    // Crosses 3.5 + 30 = 33.5 s. The second kill began after 3.6 s, so its own wait ends past 37 s
    // and cannot be the source of this message.
    Seconds(0.4);
    EXPECT_TRUE(Logged("no hunted-animal templates"));
}

TEST_F(ToolZonesTest, HammerSwingsAtMostOnceASecondAndNotWhileCarryingAHerdOrTools) {
    auto* zone = engine::FindObjectOfType<HammerZoneActivator>();
    ASSERT_NE(zone, nullptr);
    PutPlayer(zone->transform().position());
    std::vector<double> swings;
    for (int f = 0; f < 150; ++f) {  // 2.5 s; the swing's animation would hide the hammer
        Frames(1);
        if (player->hammer->activeSelf()) {
            swings.push_back(w().time());
            player->hammer->SetActive(false);
        }
    }
    ASSERT_GE(swings.size(), 2u);
    // In 2.5 s, swings one second apart fit at most three times, at about 0, 1 and 2 s.
    EXPECT_LE(swings.size(), 3u);
    for (size_t i = 1; i < swings.size(); ++i) EXPECT_GE(swings[i] - swings[i - 1], 0.99);

    HerdBehavior* herded = w().CreateGameObject("HerdedCamel")->AddComponent<HerdBehavior>();
    struct Case {
        const char* what;
        std::function<void(bool)> carry;
    };
    const Case cases[] = {
        {"herd",
         [&](bool on) {
             if (on)
                 herd->herds.emplace_back(herded);
             else
                 herd->herds.clear();
         }},
        {"seed sack", [&](bool on) { player->seedingSack->SetActive(on); }},
        {"watering can", [&](bool on) { player->wateringCan->SetActive(on); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.carry(true);
        // Longer than the one-second pause, so a swing would fall due while the player stands in
        // the zone.
        Seconds(1.5);
        EXPECT_FALSE(player->hammer->activeSelf());
        c.carry(false);
    }
}

}  // namespace
