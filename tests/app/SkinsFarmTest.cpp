// Skins worn in the whole farm: the animal models follow the saved skins when the skins change and
// when they start, sheep keep their look, and the player shows the chosen character and outfit.
#include <gtest/gtest.h>

#include "core/AnimalType.h"
#include "core/PlayerNames.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/Transform.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/ApplyAnimalCustomizations.h"
#include "trade/PlayerCustomizations.h"

namespace {

class SkinsFarmTest : public app_test::HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        save->set_tutorialCompleted(1);
    }
    // A dresser of the kind, active or not as asked; null when the farm has none.
    ApplyAnimalCustomizations* Dresser(AnimalType kind, bool active) {
        for (ApplyAnimalCustomizations* d : w().FindObjectsOfType<ApplyAnimalCustomizations>(true))
            if (d->animalType == kind && d->gameObject().activeInHierarchy() == active) return d;
        return nullptr;
    }
    static engine::Material* Worn(ApplyAnimalCustomizations& d) { return d.Skin->sharedMaterial().get(); }
    static bool AccessoriesOn(ApplyAnimalCustomizations& d) {
        bool any = false;
        for (const auto& a : d.accessories) any |= a->activeSelf();
        return any;
    }
    // A model of the kind that is live in the farm, its animal switched on when its pen is not bought.
    ApplyAnimalCustomizations* Live(AnimalType kind) {
        if (ApplyAnimalCustomizations* d = Dresser(kind, true)) return d;
        ApplyAnimalCustomizations* d = Dresser(kind, false);
        if (d) d->transform().parent()->gameObject().SetActive(true);
        Frames(1);
        return d;
    }
};

TEST_F(SkinsFarmTest, ACowThatStartsAfterASkinChangeIsDressedAtOnceAndUndressedWhenTheSkinGoes) {
    LoadFarm();
    save->set_CowSkin(2);
    ApplyAnimalCustomizations* cow = Live(AnimalType::cow);
    ASSERT_NE(cow, nullptr);
    EXPECT_EQ(Worn(*cow), cow->baseMatCutOut.get());
    EXPECT_TRUE(AccessoriesOn(*cow));
    save->set_CowSkin(0);
    GameManager::AnimalCostumization.Raise();
    EXPECT_EQ(Worn(*cow), cow->baseMat.get());
    EXPECT_FALSE(AccessoriesOn(*cow));
}

TEST_F(SkinsFarmTest, ACamelBackFromSkinTwoHidesItsAccessoriesAndKeepsTheSkinMaterial) {
    LoadFarm();
    ApplyAnimalCustomizations* camel = Live(AnimalType::camel);
    ASSERT_NE(camel, nullptr);
    ASSERT_EQ(camel->skin2Materials.size(), 2u);
    save->set_CamelSkin(2);
    GameManager::AnimalCostumization.Raise();
    EXPECT_EQ(Worn(*camel), camel->skin2Materials[1].get());
    EXPECT_FALSE(camel->accessories[0]->activeSelf());
    EXPECT_TRUE(camel->accessories[1]->activeSelf());
    save->set_CamelSkin(0);
    GameManager::AnimalCostumization.Raise();
    EXPECT_FALSE(AccessoriesOn(*camel));
    EXPECT_EQ(Worn(*camel), camel->skin2Materials[1].get()) << "kept until the scene loads again";
    // A skin the camel does not have changes nothing.
    save->set_CamelSkin(1);
    GameManager::AnimalCostumization.Raise();
    save->set_CamelSkin(4);
    GameManager::AnimalCostumization.Raise();
    EXPECT_TRUE(camel->accessories[0]->activeSelf());
}

TEST_F(SkinsFarmTest, SheepNeverChange) {
    LoadFarm();
    ApplyAnimalCustomizations* sheep = Live(AnimalType::sheep);
    ASSERT_NE(sheep, nullptr);
    engine::Material* before = Worn(*sheep);
    save->set_CamelSkin(2);
    save->set_GoatSkin(2);
    save->set_CowSkin(1);
    GameManager::AnimalCostumization.Raise();
    EXPECT_EQ(Worn(*sheep), before);
    EXPECT_FALSE(AccessoriesOn(*sheep));
}

TEST_F(SkinsFarmTest, ThePlayerWearsTheChosenCharacterAndItsOutfitAndCarriesTheStackInItsHand) {
    LoadFarm();
    PlayerController* player = hub->playerController.get();
    ASSERT_NE(player, nullptr);
    auto* looks = player->GetComponent<PlayerCustomizations>();
    ASSERT_NE(looks, nullptr);
    EXPECT_TRUE(looks->hadiObj->activeSelf()) << "hadi by default";
    EXPECT_EQ(player->targetAnim.get(), looks->hadiObj->GetComponent<engine::Animator>());

    save->set_selectedCharacter(PlayerNames::Amir);
    save->set_AmirSkin(1);
    save->set_HindSkin(2);
    GameManager::playerCostumization.Raise();
    EXPECT_TRUE(looks->amirObj->activeSelf());
    EXPECT_FALSE(looks->hadiObj->activeSelf());
    EXPECT_FALSE(looks->hindObj->activeSelf());
    EXPECT_TRUE(looks->amirCutScene->activeSelf());
    EXPECT_FALSE(looks->hindCutScene->activeSelf());
    EXPECT_EQ(looks->amirClothMat->GetTexture("_MainTex"), looks->amirClothTex[1]);
    EXPECT_EQ(looks->amirSkinMat->GetTexture("_MainTex"), looks->amirSkinTex[1]);
    EXPECT_EQ(looks->itemContainer->parent(), looks->amirhand.get());
    EXPECT_EQ(player->targetAnim.get(), looks->amirObj->GetComponent<engine::Animator>());
    const engine::Vector3 stackAt = looks->itemContainer->position();

    // A character that does not exist changes nothing.
    save->set_selectedCharacter(static_cast<PlayerNames>(3));
    GameManager::playerCostumization.Raise();
    EXPECT_TRUE(looks->amirObj->activeSelf());
    EXPECT_EQ(looks->itemContainer->parent(), looks->amirhand.get());

    // Back to hadi: each hand holds the stack where the back carries it.
    save->set_selectedCharacter(PlayerNames::hadi);
    GameManager::playerCostumization.Raise();
    EXPECT_EQ(looks->itemContainer->parent(), looks->hadihand.get());
    EXPECT_TRUE(Near(looks->itemContainer->position(), stackAt));
}

}  // namespace
