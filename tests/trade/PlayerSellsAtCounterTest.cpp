/*
 * Plays one sale from end to end by joystick: the player carries two bottles to the first counter,
 * which completes the front order, and then walks onto the coin pile to bank the payment.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "tests/trade/TradeTestWorld.h"

namespace {

class PlayerSellsAtCounterTest : public trade_test::TradeTestWorld {
  protected:
    // Steers the player with the joystick until it stands within reach of target.
    void WalkTo(engine::Vector3 target, float reach = 0.4f) {
        // Gives up after 2000 frames without failing; the caller's own checks then show that the
        // target was not reached.
        for (int f = 0; f < 2000; ++f) {
            engine::Vector3 d = target - player->transform().position();
            d.y = 0;
            if (d.magnitude() < reach) break;
            d = d.normalized();
            engine::Input::Get().SetStick({d.x, d.z}, true);
            Frames(1);
        }
        engine::Input::Get().ReleaseStick();
        Frames(1);
    }
};

TEST_F(PlayerSellsAtCounterTest, PlayerWalksMilkToTheCounterAndThenBanksThePayment) {
    UseAuthoredOrders();
    // Has to be stored before Boot. The front order asks for two, exactly what the player is given
    // below.
    engine::PlayerPrefs::SetString("customerOrder",
                                   R"([{"saveType":0,"amount":2},{"saveType":17,"amount":3}])");
    Boot();
    player->speed = 300;  // the authored first-level walking speed (x 100)
    Fill(*playerStack, 2, ItemType::milkBottle);
    const int coins = save->coin();

    WalkTo(PointOf("SaleCounter1/RemoverZone"));
    Seconds(0.5);
    EXPECT_EQ(playerStack->stackCount, 0);
    EXPECT_EQ(Counted(), 2);
    EXPECT_TRUE(first->IsOrderCompleted(0));
    Seconds(1);  // the coins land on the pile

    WalkTo(PointOf("SaleCounter1/CoinPile"));
    Frames(2);
    // Price times two bottles times 1.2, with the fraction cut off: a price of 7 would pay 16, not
    // 16.8.
    EXPECT_EQ(save->coin(), coins + static_cast<int>(AuthoredPrice(ItemType::milkBottle) * 2 * 1.2f));
}

}  // namespace
