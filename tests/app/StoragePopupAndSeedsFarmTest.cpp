// The storage popup and the seed shop in the whole farm: the popup opens with nothing chosen, a
// product chosen after another starts again from nothing, cow milk's two prices, and seed packs
// bought for coins or refused for too few.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BarnOrdersWindow.h"
#include "trade/NotEnoughCoinWindow.h"
#include "trade/SeedsWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;

// Sells stored milk through the storage popup and buys seeds in the shop, mixing real button
// presses with direct calls on the windows. Start loads the farm and fetches both windows, so it
// comes first in each test. The outcome is read from the save and from the texts on screen.
class StoragePopupAndSeedsFarmTest : public app_test::HudFarmWorld {
  protected:
    void Start() {
        save->set_tutorialCompleted(1);
        LoadFarm();
        orders = hub->uiManager->GetWindow<BarnOrdersWindow>();
        seeds = hub->uiManager->GetWindow<SeedsWindow>();
        ASSERT_TRUE(orders && seeds);
    }
    void OpenOrders() {
        hub->uiManager->ShowStoragePopUp();
        Seconds(0.7);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<BarnOrdersWindow>());
    }
    bool Press(const std::string& path) { return engine::ui::press("Canvas/" + path); }
    // set_coin adds its argument to the balance, so the difference is passed: with 120 coins and n
    // = 500 it adds 380. The stored milk setters used below work the same way.
    void SetCoins(int n) { save->set_coin(n - save->coin()); }

    BarnOrdersWindow* orders = nullptr;
    SeedsWindow* seeds = nullptr;
};

TEST_F(StoragePopupAndSeedsFarmTest, ThePopupOpensWithNothingChosenAndEachProductStartsFromNothing) {
    Start();
    save->set_cowMilkStored(5 - save->cowMilkStored());
    save->set_milkStored(1 - save->milkStored());
    OpenOrders();
    EXPECT_EQ(orders->cowBottleText->text, "X5");
    ASSERT_TRUE(Press("BarnOrdersWindow/Popup/FirstScreen/CowMilk"));
    ASSERT_TRUE(Press("BarnOrdersWindow/Popup/SecondScreen/PlusBtn"));
    ASSERT_TRUE(Press("BarnOrdersWindow/Popup/SecondScreen/PlusBtn"));
    // The price depends on the presses, not just the quantity. Two presses of plus add 30 each and
    // give 60; one press of minus then takes off 40 and leaves 20. A single plus from nothing
    // gives 30, as the sale at the end shows.
    EXPECT_EQ(orders->priceText->text, "60");
    ASSERT_TRUE(Press("BarnOrdersWindow/Popup/SecondScreen/MinusBtn"));
    EXPECT_EQ(orders->quantityText->text, "1");
    EXPECT_EQ(orders->priceText->text, "20");

    // Another product starts again from nothing and never sells more than its own stock.
    orders->SelectItemToSale(0);
    EXPECT_EQ(orders->quantityAmount, 0);
    // Item 0 has a stock of one, so the second and third presses must change nothing.
    for (int i = 0; i < 3; ++i) orders->plus();
    EXPECT_EQ(orders->quantityAmount, 1);

    // Closes with a quantity still chosen, so the zeros after reopening prove that opening clears
    // the choice.
    ASSERT_TRUE(Press("BarnOrdersWindow/Popup/CloseBtn"));
    Seconds(0.7);
    OpenOrders();
    EXPECT_EQ(orders->quantityAmount, 0);
    EXPECT_EQ(orders->priceAmount, 0);
    EXPECT_EQ(orders->priceText->text, "0");
    EXPECT_EQ(orders->quantityText->text, "0");

    const int coins = save->coin();
    orders->SelectItemToSale(1);
    orders->plus();
    orders->saleItem();
    EXPECT_EQ(save->coin(), coins + 30);
    EXPECT_EQ(save->cowMilkStored(), 4);
    EXPECT_EQ(orders->cowBottleText->text, "X4");
}

TEST_F(StoragePopupAndSeedsFarmTest, ASeedPackIsPaidForWithCoinsAndTooFewCoinsOpenTheShortage) {
    Start();
    // The shop's packs get cheaper per seed as they grow.
    ASSERT_GE(seeds->seedDetails.size(), 3u);
    for (size_t i = 1; i < seeds->seedDetails.size(); ++i) {
        const SeedDetails& small = seeds->seedDetails[i - 1];
        const SeedDetails& big = seeds->seedDetails[i];
        // Compares prices per seed by cross-multiplying, which avoids integer division: for 450
        // coins per 50 seeds against 100 per 10, 4500 is less than 5000.
        EXPECT_LT(big.price * small.quantity, small.price * big.quantity) << i;
    }
    // Known packs replace the shop's own. SeedPack1 is index 1, so 500 coins pay 450 once and
    // leave 50, too few for a second purchase.
    seeds->seedDetails = {{100, 10}, {450, 50}};
    SetCoins(500);
    const int before = save->universalSeed();
    hub->uiManager->OpenWindow<SeedsWindow>();
    Seconds(0.7);
    ASSERT_TRUE(Press("SeedsWindow/Popup/SeedPacks/SeedPack1/BuyBtn"));
    EXPECT_EQ(save->coin(), 50);
    EXPECT_EQ(save->universalSeed(), before + 50);
    ASSERT_TRUE(Press("SeedsWindow/Popup/SeedPacks/SeedPack1/BuyBtn"));
    EXPECT_EQ(save->coin(), 50);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughCoinWindow>());
}

}  // namespace
