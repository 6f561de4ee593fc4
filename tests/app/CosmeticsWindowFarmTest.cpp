// The barn's cosmetics window in the whole farm: the barn-skin walkthrough of a new player, the
// entries of the animal list by the areas owned, the season skins, buying a fence look with gems
// and equipping a train look.
#include <gtest/gtest.h>

#include <string>

#include "core/GameSaveData.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/FencesCostumization.h"
#include "trade/GatesCostumization.h"
#include "trade/PillarCostumization.h"
#include "trade/UpgradeWindow.h"

namespace {

using namespace Assets::Brimvale::Scripts::UI;
using U = UpgradeID;

class CosmeticsWindowFarmTest : public app_test::HudFarmWorld {
  protected:
    void Start(bool walkthroughDone = true) {
        save->set_tutorialCompleted(1);
        if (walkthroughDone) save->set_BarnSkinTutorial(1);
        LoadFarm();
        window = hub->uiManager->GetWindow<UpgradeWindow>();
        ASSERT_NE(window, nullptr);
    }
    void Open() {
        ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/BarnBtn"));
        Seconds(0.7);
        ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<UpgradeWindow>());
    }
    bool Press(const std::string& below) { return engine::ui::press("Canvas/UpgradeWindow/Popup/" + below); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    bool Owned(UpgradeID id) { return save->getUpgradeUnlockStatue(id) == 1; }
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
    Start(false);
    ASSERT_TRUE(engine::ui::press("Canvas/HUD/GameWindow/Popup/BarnBtn"));
    EXPECT_TRUE(window->gameObject().activeSelf());
    EXPECT_FALSE(Shown(window->closeButton)) << "no way out during the walkthrough";
    Seconds(0.7);
    EXPECT_EQ(save->BarnSkinTutorial(), 1) << "the walkthrough ran";
    hub->uiManager->OpenWindow<GameWindow>();
    Seconds(0.7);
    Open();
    ASSERT_TRUE(Shown(window->closeButton));
    ASSERT_TRUE(Press("CloseBtn"));
    Seconds(0.7);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
}

TEST_F(CosmeticsWindowFarmTest, TheAnimalListFollowsTheAreasOwnedAndAnAreaNotOwnedKeepsItsEntries) {
    Start();
    const bool camels = save->GetAreaUnlockStatus(mapArea::shCamelArea1) == 1;
    ASSERT_EQ(save->GetAreaUnlockStatus(mapArea::goatsArea1), 0);
    Open();
    for (const auto& e : window->goats) EXPECT_FALSE(Shown(e)) << "no goat area: the goat entries stay hidden";
    EXPECT_FALSE(Shown(window->seasonPassGoatSkinFree));
    for (const auto& e : window->camels) EXPECT_EQ(Shown(e), camels);
    EXPECT_TRUE(Shown(window->animalsTab));

    hub->uiManager->OpenWindow<GameWindow>();
    Seconds(0.7);
    save->setAreaUnlockStatue(mapArea::goatsArea1);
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
    for (int entry : {8, 10, 12, 14, 15}) {
        window->SetAnimalData(entry);
        EXPECT_TRUE(Shown(window->textToShowForSeasonPassSkins)) << entry;
        EXPECT_FALSE(AnyButton()) << entry;
    }
    // Every farm is given the third camel skin when it starts; taken away, its entry offers nothing.
    ASSERT_TRUE(Owned(U::SHCamelSkin3));
    save->data().upgradeUnlockData.upgradeUnlocked[U::SHCamelSkin3] = 0;
    window->SetAnimalData(13);
    EXPECT_FALSE(Shown(window->textToShowForSeasonPassSkins));
    EXPECT_FALSE(AnyButton());
    for (int entry : {-1, 16}) {
        window->SetAnimalData(entry);
        EXPECT_FALSE(AnyButton()) << entry;
    }
    // Owned, the season skin can be worn.
    save->setUpgradeUnlockStatue(U::SHCamelSkin2);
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
    ASSERT_FALSE(Looks<FencesCostumization>().empty());
    for (int v : Looks<FencesCostumization>()) EXPECT_EQ(v, 3);
    for (int v : Looks<GatesCostumization>()) EXPECT_EQ(v, 3);
    for (int v : Looks<PillarCostumization>()) EXPECT_EQ(v, 3);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    EXPECT_FALSE(hub->uiManager->CheckScreenActiveState<UpgradeWindow>());
}

TEST_F(CosmeticsWindowFarmTest, EquippingAnOwnedTrainLookWritesItsIndex) {
    Start();
    save->setUpgradeUnlockStatue(U::trainVisual2);
    Open();
    ASSERT_TRUE(Press("Content/Grid/CosmeticTrain2"));
    EXPECT_FALSE(Shown(window->lockIcon[16]));
    EXPECT_TRUE(Shown(window->lockIcon[15])) << "trainVisual1 is still locked";
    ASSERT_TRUE(Press("Detail/TrainEquipBtn"));
    EXPECT_EQ(save->selectedTrain(), 2);
    EXPECT_TRUE(Shown(window->trainEquipedButton));
    EXPECT_FALSE(Shown(window->trainEquipButton));
}

}  // namespace
