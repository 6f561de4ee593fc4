// The barn's cosmetics window in the whole farm: the barn-skin walkthrough of a new player (and one
// stopped halfway), the entries of the animal list by the areas owned, the season skins, buying a
// fence look with gems and equipping a train look.
#include <gtest/gtest.h>

#include <string>

#include "core/GameSaveData.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "goals/BarnSkinPurchase.h"
#include "goals/TutorialManager.h"
#include "goals/UIHoleController.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/FencesCostumization.h"
#include "trade/GatesCostumization.h"
#include "trade/PillarCostumization.h"
#include "trade/UpgradeWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using U = UpgradeID;

// Tests set what the farm should load with in the save first, then call Start, then Open. A failed
// assertion inside these helpers leaves only the helper, not the test that called it.
class CosmeticsWindowFarmTest : public app_test::HudFarmWorld {
  protected:
    // With walkthroughDone the barn-skin walkthrough is marked as played before loading, so the
    // window opens in its ordinary state. The window pointer belongs to this load; a test that
    // loads the farm again has to fetch it again.
    void Start(bool walkthroughDone = true) {
        save->set_tutorialCompleted(1);
        if (walkthroughDone) save->set_BarnSkinTutorial(1);
        LoadFarm();
        window = hub->uiManager->GetWindow<UpgradeWindow>();
        ASSERT_NE(window, nullptr);
    }
    // Goes through the HUD's own button, so the HUD has to be showing. The wait gives the window
    // time to finish opening; a test that looks at the first moment presses the button itself.
    void Open() {
        ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/BarnBtn"));
        Seconds(0.7);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<UpgradeWindow>());
    }
    // Returns whether the press landed, so a false result can also prove that an entry is blocked.
    bool Press(const std::string& below) { return engine::ui::press("Canvas/UpgradeWindow/Popup/" + below); }
    // A missing object counts as not shown, and so does an active one under an inactive parent.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool Owned(UpgradeID id) { return save->getUpgradeUnlockStatue(id) == 1; }
    // Covers the three animal buttons for equip, equipped and buy, not the walkthrough's free
    // button.
    bool AnyButton() {
        for (const auto* b : {&window->animalEquipButton, &window->animalEquipedButton, &window->animalBuyButton})
            if (Shown(*b)) return true;
        return false;
    }
    // The look each active listener shows (-1 for none).
    template <class T>
    std::vector<int> Looks() {
        std::vector<int> out;
        for (T* l : w().FindObjectsOfType<T>()) {
            int shown = -1;
            for (size_t k = 0; k < l->fences.size(); ++k)
                if (l->fences[k] && l->fences[k]->activeSelf()) shown = static_cast<int>(k);
            out.push_back(shown);
        }
        return out;
    }

    UpgradeWindow* window = nullptr;
};

TEST_F(CosmeticsWindowFarmTest, ANewPlayerIsWalkedThroughTheBarnSkinsFirstAndThenGetsTheCloseButton) {
    // Owned before loading, because the walkthrough leads to a camel skin.
    save->setAreaUnlockStatue(mapArea::shCamelArea1);
    Start(false);
    auto* step = dynamic_cast<BarnSkinPurchase*>(hub->tutorialManager->BarnSkinTutorial.get());
    ASSERT_NE(step, nullptr);
    // Pressed directly instead of through Open, so the close button is checked before any time has
    // passed.
    ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/BarnBtn"));
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_FALSE(Shown(window->closeButton)) << "no way out during the walkthrough";
    Seconds(0.7);
    // The overlay's hole and the hand over the first camel skin; the view held at the top.
    ASSERT_TRUE(step->OverLayObject->gameObject().activeInHierarchy());
    EXPECT_EQ(step->OverLayObject->targetRect.get(), step->skinBtn.get());
    ASSERT_TRUE(Shown(step->handPointer));
    // The hand keeps the same distance from whichever button it points at, so one offset serves
    // both steps.
    const engine::Vector3 offset{-159, -20, 0};
    EXPECT_EQ(step->handPointer->transform().position(), step->skinBtn->transform().position() + offset);
    EXPECT_TRUE(Shown(engine::Ref<engine::GameObject>(&step->freeBarnButton->gameObject())));
    // With scrolling off and the list at 1, its top, the skin button cannot slide out from under
    // the hole.
    EXPECT_FALSE(step->uiScroll->enabled());
    EXPECT_EQ(step->uiScroll->verticalNormalizedPosition(), 1);
    EXPECT_FALSE(Press("Content/Grid/CosmeticFence3")) << "the other entries wait";
    // Showing the walkthrough does not mark it as played; that waits for the free press, which is
    // what lets a stopped one run again.
    EXPECT_EQ(save->BarnSkinTutorial(), 0);

    // The first press only picks the skin: hole and hand move on to the free button and nothing is
    // granted yet.
    ASSERT_TRUE(Press("Content/Grid/CosmeticCamelSkin1"));
    Frames(1);
    EXPECT_EQ(step->OverLayObject->targetRect.get(), step->freeBarnButton.get());
    EXPECT_EQ(step->handPointer->transform().position(), step->freeBarnButton->transform().position() + offset);
    EXPECT_FALSE(Owned(U::SHCamelSkin1));
    ASSERT_TRUE(Press("Detail/FreeBarnBtn"));
    Frames(1);
    EXPECT_TRUE(Owned(U::SHCamelSkin1));
    EXPECT_EQ(save->CamelSkin(), 1) << "worn at once";
    EXPECT_EQ(save->BarnSkinTutorial(), 1);
    EXPECT_FALSE(Shown(step->handPointer));
    EXPECT_FALSE(step->OverLayObject->gameObject().activeSelf());
    EXPECT_TRUE(step->uiScroll->enabled());
    // The walkthrough blocks the other entries while it runs, so each one has to be usable again
    // afterwards.
    for (const auto& b : step->otherButtons) EXPECT_TRUE(b->interactable) << b->gameObject().name;
    Seconds(0.7);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>()) << "back to the HUD";

    Open();
    ASSERT_TRUE(Shown(window->closeButton));
    EXPECT_FALSE(step->OverLayObject->gameObject().activeSelf()) << "played once";
    ASSERT_TRUE(Press("CloseBtn"));
    Seconds(0.7);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
}

TEST_F(CosmeticsWindowFarmTest, AWalkthroughStoppedBeforeTheFreePressRunsAgainAtTheNextShow) {
    save->setAreaUnlockStatue(mapArea::shCamelArea1);
    // Another skin is worn beforehand, so that the reset to 0 can be seen.
    save->set_CamelSkin(2);
    Start(false);
    Open();
    Seconds(0.1);
    EXPECT_EQ(save->CamelSkin(), 0) << "the walkthrough starts from the plain camel";
    ASSERT_TRUE(Press("Content/Grid/CosmeticCamelSkin1"));
    // The game stops here: the next launch finds the walkthrough not played.
    LoadFarm();
    // The second load replaces the window, so the earlier pointer is stale.
    window = hub->uiManager->GetWindow<UpgradeWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(save->BarnSkinTutorial(), 0);
    EXPECT_FALSE(Owned(U::SHCamelSkin1));
    ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/BarnBtn"));
    EXPECT_FALSE(Shown(window->closeButton));
    Seconds(0.7);
    auto* step = dynamic_cast<BarnSkinPurchase*>(hub->tutorialManager->BarnSkinTutorial.get());
    ASSERT_NE(step, nullptr);
    EXPECT_TRUE(Shown(step->handPointer));
    // The pick made before the stop does not count, so both presses are needed again.
    ASSERT_TRUE(Press("Content/Grid/CosmeticCamelSkin1"));
    Frames(1);
    ASSERT_TRUE(Press("Detail/FreeBarnBtn"));
    Frames(1);
    EXPECT_EQ(save->BarnSkinTutorial(), 1);
    EXPECT_EQ(save->CamelSkin(), 1);
}

TEST_F(CosmeticsWindowFarmTest, TheAnimalListFollowsTheAreasOwnedAndAnAreaNotOwnedKeepsItsEntries) {
    Start();
    // Camel ownership is read from the save and not assumed, so the camel entries are compared
    // with whatever this farm starts with.
    const bool camels = save->GetAreaUnlockStatus(mapArea::shCamelArea1) == 1;
    ASSERT_EQ(save->GetAreaUnlockStatus(mapArea::goatsArea1), 0);
    Open();
    for (const auto& e : window->goats) EXPECT_FALSE(Shown(e)) << "no goat area: the goat entries stay hidden";
    EXPECT_FALSE(Shown(window->seasonPassGoatSkinFree));
    for (const auto& e : window->camels) EXPECT_EQ(Shown(e), camels);
    EXPECT_TRUE(Shown(window->animalsTab));

    // Open presses a button on the HUD, so the HUD has to come back first. The new area and skin
    // are then picked up by the next showing.
    hub->uiManager->OpenWindow<GameWindow>();
    Seconds(0.7);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
    // GoatSkin4 is given and GoatSkin3 is not, so the season checks below meet both an owned and
    // an unowned skin.
    save->setUpgradeUnlockStatue(U::GoatSkin4);
    Open();
    for (const auto& e : window->goats) EXPECT_TRUE(Shown(e));
    // The shipped goat season runs: both of its skins show, owned or not.
    EXPECT_TRUE(Shown(window->seasonPassGoatSkinFree)) << "GoatSkin3 not owned, during the goat season";
    EXPECT_TRUE(Shown(window->seasonPassGoatSkinPremium));
}

TEST_F(CosmeticsWindowFarmTest, SeasonSkinsNotOwnedShowTheNoteAndTheThirdCamelSkinShowsNothing) {
    Start();
    Open();
    // SetAnimalData is called with the entry's index directly, so no list button has to be showing
    // for these skins.
    for (int entry : {8, 10, 12, 14, 15}) {
        window->SetAnimalData(entry);
        EXPECT_TRUE(Shown(window->textToShowForSeasonPassSkins)) << entry;
        EXPECT_FALSE(AnyButton()) << entry;
    }
    // Every farm is given the third camel skin when it starts; taken away, its entry offers nothing.
    ASSERT_TRUE(Owned(U::SHCamelSkin3));
    // Written straight into the unlock data, since the setter used elsewhere takes no value and so
    // cannot lock a skin again.
    save->data().upgradeUnlockData.upgradeUnlocked[U::SHCamelSkin3] = 0;
    window->SetAnimalData(13);
    EXPECT_FALSE(Shown(window->textToShowForSeasonPassSkins));
    EXPECT_FALSE(AnyButton());
    // One index below zero and one past the highest used above: neither may bring up a button.
    for (int entry : {-1, 16}) {
        window->SetAnimalData(entry);
        EXPECT_FALSE(AnyButton()) << entry;
    }
    // Owned, the season skin can be worn.
    save->setUpgradeUnlockStatue(U::SHCamelSkin2);
    // The entry is set again after the unlock, because the buttons are chosen from ownership when
    // the entry is set.
    window->SetAnimalData(8);
    EXPECT_TRUE(Shown(window->animalEquipButton));
    ASSERT_TRUE(Press("Detail/AnimalEquipBtn"));
    EXPECT_EQ(save->CamelSkin(), 2);
    EXPECT_TRUE(Shown(window->animalEquipedButton));
}

TEST_F(CosmeticsWindowFarmTest, AFenceLookBoughtWithGemsIsWornAtOnceAndTheHudOpens) {
    Start();
    const int gems = hub->upgradeManager->GetItem(U::fenceVisual3).gem;
    ASSERT_GT(gems, 0);
    // set_gem adds to the balance, so the difference is passed: at a price of 50 and a balance of
    // 20 it adds 30. The balance then equals the price, and the purchase has to leave exactly 0.
    save->set_gem(gems - save->gem());
    Open();
    ASSERT_TRUE(Press("Content/Grid/CosmeticFence3"));
    EXPECT_TRUE(Shown(window->lockIcon[23]));
    ASSERT_TRUE(Shown(window->fenceBuyButton));
    EXPECT_EQ(window->fenceBuyText->text, std::to_string(gems));
    ASSERT_TRUE(Press("Detail/FenceBuyBtn"));
    Seconds(0.7);
    EXPECT_TRUE(Owned(U::fenceVisual3));
    EXPECT_EQ(save->gem(), 0);
    EXPECT_EQ(save->selectedFence(), 3);
    // The loops below would pass on an empty list, so at least one fence has to be found first.
    ASSERT_FALSE(Looks<FencesCostumization>().empty());
    for (int v : Looks<FencesCostumization>()) EXPECT_EQ(v, 3);
    for (int v : Looks<GatesCostumization>()) EXPECT_EQ(v, 3);
    for (int v : Looks<PillarCostumization>()) EXPECT_EQ(v, 3);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    EXPECT_FALSE(hub->uiManager->CheckScreenActiveState<UpgradeWindow>());
}

TEST_F(CosmeticsWindowFarmTest, EquippingAnOwnedTrainLookWritesItsIndex) {
    Start();
    // Only the second look is unlocked, so its lock icon has to go while its neighbour's stays.
    save->setUpgradeUnlockStatue(U::trainVisual2);
    Open();
    ASSERT_TRUE(Press("Content/Grid/CosmeticTrain2"));
    EXPECT_FALSE(Shown(window->lockIcon[16]));
    EXPECT_TRUE(Shown(window->lockIcon[15])) << "trainVisual1 is still locked";
    ASSERT_TRUE(Press("Detail/TrainEquipBtn"));
    // No frame runs after the press, so the press itself has to write the index and swap the equip
    // button for the equipped one.
    EXPECT_EQ(save->selectedTrain(), 2);
    EXPECT_TRUE(Shown(window->trainEquipedButton));
    EXPECT_FALSE(Shown(window->trainEquipButton));
}

}  // namespace
