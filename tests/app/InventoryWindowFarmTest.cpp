// The inventory in the whole farm: selling stored goods from the silo and barn tabs (bounds, the
// cow milk prices, hold-to-repeat, the storage record), the capacities, and equipping skins from
// the animal and equipment tabs.
#include <gtest/gtest.h>

#include <string>

#include "core/GameValues.h"
#include "core/PrefManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/InventoryWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using U = UpgradeID;

// Drives the inventory window in a fully loaded farm by pressing its real buttons, then reads the
// results back from the window's texts and from the save data. Each test calls Start, which loads
// the farm and finds the window, and most then call Open before choosing a tab and an item. The
// save and the hub come from the base fixture, so stock and unlocks set there are what the window
// works on.
class InventoryWindowFarmTest : public app_test::HudFarmWorld {
  protected:
    void Start() {
        // Set before LoadFarm, so the farm already loads with the tutorial marked as completed.
        save->set_tutorialCompleted(1);
        LoadFarm();
        window = hub->uiManager->GetWindow<InventoryWindow>();
        ASSERT_NE(window, nullptr);
    }
    void Open() {
        ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/InventoryBtn"));
        // The window gets 0.7 seconds to open before its active state is checked; the presses that
        // follow rely on it being open.
        Seconds(0.7);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<InventoryWindow>());
    }
    bool Press(const std::string& below) { return engine::ui::press("Canvas/InventoryWindow/Popup/" + below); }
    // Returns void because a failing ASSERT_TRUE leaves the enclosing function with a plain
    // return.
    void PressTimes(const std::string& below, int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(Press(below));
    }
    std::string Quantity() const { return window->quantityText->text; }
    std::string Price() const { return window->priceText->text; }
    // Checks the whole parent chain, so an active object under a hidden panel counts as not shown,
    // and so does a null reference.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }

    InventoryWindow* window = nullptr;
};

TEST_F(InventoryWindowFarmTest, SellingCornStopsAtTheStockAndPaysItsPrice) {
    Start();
    // The argument is the shortfall from 7, on the footing that the setter adds to the stock; the
    // 0/7 read below depends on the total being 7.
    save->set_cornStored(7 - save->cornStored());
    Open();
    ASSERT_TRUE(Press("Tabs/SiloTab"));
    EXPECT_EQ(window->itemNumber, 6) << "the silo tab offers wheat first";
    ASSERT_TRUE(Press("InventoryArea/SiloList/Corn"));
    EXPECT_EQ(Quantity(), "0/7");
    // Nine presses against a stock of seven: the last two must change nothing, and 7 units at 5
    // each give the price of 35.
    PressTimes("SellingArea/PlusBtn", 9);
    EXPECT_EQ(Quantity(), "7/7");
    EXPECT_EQ(Price(), "35");
    const int coins = save->coin();
    // Emptied first, so a non-empty record after the sale can only come from a write made since.
    PrefManager::set_storageData("");
    ASSERT_TRUE(Press("SellingArea/SellBtn"));
    EXPECT_EQ(save->coin(), coins + 35);
    EXPECT_EQ(save->cornStored(), 0);
    EXPECT_EQ(Quantity(), "0");
    EXPECT_EQ(Price(), "0");
    EXPECT_EQ(window->cornCrop->text, "0");
    EXPECT_FALSE(PrefManager::storageData().empty()) << "the storage record is written";

    // Nothing chosen: nothing sold, and the record is still written.
    PrefManager::set_storageData("");
    ASSERT_TRUE(Press("SellingArea/SellBtn"));
    EXPECT_EQ(save->coin(), coins + 35);
    EXPECT_FALSE(PrefManager::storageData().empty());
}

TEST_F(InventoryWindowFarmTest, CowMilkPaysThirtyAUnitRaisedAndTwentyLowered) {
    Start();
    save->set_cowMilkStored(6 - save->cowMilkStored());
    Open();
    ASSERT_TRUE(Press("Tabs/BarnTab"));
    EXPECT_EQ(window->itemNumber, 5) << "the barn tab offers ostrich eggs first";
    ASSERT_TRUE(Press("InventoryArea/BarnList/CowMilk"));
    PressTimes("SellingArea/PlusBtn", 4);
    // The last step's direction sets the unit price for the whole quantity: up to 4 gives 4 x 30 =
    // 120, down to 3 gives 3 x 20 = 60, and up to 4 again gives 120, not 60 + 30.
    EXPECT_EQ(Price(), "120");
    ASSERT_TRUE(Press("SellingArea/MinusBtn"));
    EXPECT_EQ(Quantity(), "3/6");
    EXPECT_EQ(Price(), "60");
    ASSERT_TRUE(Press("SellingArea/PlusBtn"));
    EXPECT_EQ(Quantity(), "4/6");
    EXPECT_EQ(Price(), "120");
    // Six presses from 4 go two past zero, which tests the lower bound.
    PressTimes("SellingArea/MinusBtn", 6);
    EXPECT_EQ(Quantity(), "0/6") << "never below nothing";
}

TEST_F(InventoryWindowFarmTest, HoldingPlusForASecondStepsThreeTimes) {
    Start();
    save->set_wheatStored(10 - save->wheatStored());
    Open();
    ASSERT_TRUE(Press("Tabs/SiloTab"));
    ASSERT_TRUE(engine::ui::pointerDown("Canvas/InventoryWindow/Popup/SellingArea/PlusBtn"));
    Frames(60);
    ASSERT_TRUE(engine::ui::pointerUp("Canvas/InventoryWindow/Popup/SellingArea/PlusBtn"));
    EXPECT_EQ(window->quantityAmount, 3);
    // A second wait as long as the first would show further steps if the release had not ended the
    // repeat.
    Frames(60);
    EXPECT_EQ(window->quantityAmount, 3) << "released, it stops";
}

TEST_F(InventoryWindowFarmTest, TheOpeningShowsTheCapacitiesNowAndNextAndASaleOutsideTheTableDoesNothing) {
    Start();
    Open();
    const GameValues& values = *hub->gameValues;
    EXPECT_EQ(window->currentStorage->text, std::to_string(values.inventoryMilkStorage));
    EXPECT_EQ(window->nextStorage->text, std::to_string(values.inventoryMilkStorage + 20));
    EXPECT_EQ(window->currentSilo->text, std::to_string(values.syloStorage));
    EXPECT_EQ(window->nextSilo->text, std::to_string(values.syloStorage + 20));
    EXPECT_TRUE(Shown(window->inventoryArea));
    EXPECT_FALSE(Shown(window->sellingArea));
    // With milk in stock, an unchanged balance cannot be put down to having nothing to sell.
    save->set_milkStored(3);
    for (int bad : {-1, 9}) {
        const int coins = save->coin();
        window->SelectItemToSale(bad);
        window->plus();
        window->SaleItem();
        EXPECT_EQ(save->coin(), coins) << bad;
        EXPECT_EQ(window->quantityAmount, 0) << bad;
    }
}

TEST_F(InventoryWindowFarmTest, LockedEquipmentShowsTheLockAndWornSkinsAreNotEquippedAgain) {
    Start();
    Open();
    ASSERT_TRUE(Press("Tabs/EquipmentTab"));
    EXPECT_TRUE(Shown(window->Equiped)) << "train 0 is worn";
    ASSERT_TRUE(Press("InventoryArea/EquipmentList/Train4"));
    EXPECT_TRUE(Shown(window->locked));
    EXPECT_FALSE(Shown(window->trainEquip));
    ASSERT_TRUE(Press("InventoryArea/EquipmentList/Fence2"));
    EXPECT_TRUE(Shown(window->locked));
    EXPECT_FALSE(Shown(window->fenceEquip));

    // A locked tree skin changes nothing, though the button is reached.
    window->setTreeIndex(1);
    window->EquipTree();
    EXPECT_EQ(save->selectedTree(), 0);

    save->setUpgradeUnlockStatue(U::fenceVisual2);
    // Chosen again after the unlock, since the earlier choice had left the lock showing and the
    // equip button hidden.
    ASSERT_TRUE(Press("InventoryArea/EquipmentList/Fence2"));
    ASSERT_TRUE(Shown(window->fenceEquip));
    ASSERT_TRUE(Press("EquipingArea/FenceEquipBtn"));
    EXPECT_EQ(save->selectedFence(), 2);
    EXPECT_TRUE(Shown(window->Equiped));
    // Worn already: nothing more happens.
    save->set_selectedFence(2);
    window->EquipFence();
    EXPECT_EQ(save->selectedFence(), 2);
}

TEST_F(InventoryWindowFarmTest, LaterCamelSkinsAreNeverLockedAndEquipOnceTheFirstIsOwned) {
    Start();
    Open();
    ASSERT_TRUE(Press("Tabs/AnimalsTab"));
    EXPECT_TRUE(Shown(window->EquipedAnimalsSkin)) << "skin 0 is worn";
    ASSERT_TRUE(Press("ShowingArea/CamelSkin1"));
    EXPECT_TRUE(Shown(window->lockedAnimalSkins));
    // Neither skin has been unlocked here, yet both offer the equip button; the loop ends on skin
    // 3, so that is the one the presses below try to equip.
    for (const char* skin : {"ShowingArea/CamelSkin2", "ShowingArea/CamelSkin3"}) {
        ASSERT_TRUE(Press(skin));
        EXPECT_FALSE(Shown(window->lockedAnimalSkins)) << skin;
        EXPECT_TRUE(Shown(window->shCamelSkinEquip)) << skin;
    }
    ASSERT_TRUE(Press("ShowingArea/CamelSkinEquipBtn"));
    EXPECT_EQ(save->CamelSkin(), 0) << "not until SHCamelSkin1 is owned";
    save->setUpgradeUnlockStatue(U::SHCamelSkin1);
    // The same button without choosing again: owning the first skin is enough to equip skin 3,
    // which was never unlocked itself.
    ASSERT_TRUE(Press("ShowingArea/CamelSkinEquipBtn"));
    EXPECT_EQ(save->CamelSkin(), 3);
    EXPECT_TRUE(Shown(window->EquipedAnimalsSkin));
}

}  // namespace
