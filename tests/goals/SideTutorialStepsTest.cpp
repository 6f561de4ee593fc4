// The side tutorials with bad scene data: the goals builder's start-up check names every
// reference missing, and steps entered without them wait without crashing.
#include <gtest/gtest.h>

#include <string>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "goals/BarnSkinPurchase.h"
#include "goals/ChickenEggCollector.h"
#include "goals/DatesCollectorTutorial.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialStepsScene.h"
#include "tests/core/CoreTestWorld.h"

namespace {

// Runs the egg, dates and barn skin tutorial steps with their scene references left unset. The
// steps reach the tutorial manager through GameManager::instance, so the fixture puts a sleeping
// hub there and points it at the manager. Step only creates a component below the manager; a test
// must also assign it to the matching manager field before the check or the Play and Enter calls
// can find it. Results are read from the log, where missing references are named, and from the
// save manager, whose tutorial records must stay at zero.
class SideTutorialStepsTest : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        // Messages logged once per process would otherwise stay silent if an earlier test had
        // already caused them, and the Logged checks would miss them.
        engine::Debug::ForgetOnce();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        manager = w().CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
        // A sleeping hub: the side steps reach their manager through it.
        engine::GameObject* hubObject = w().CreateGameObject("Hub");
        hubObject->SetActive(false);
        GameManager::instance = hubObject->AddComponent<GameManager>();
        GameManager::instance->tutorialManager = manager;
    }
    void TearDown() override {
        // Cleared before the world goes, so the static does not keep pointing at this test's hub.
        GameManager::instance = {};
        CoreTestWorld::TearDown();
    }
    template <class T>
    T* Step(const std::string& name) {
        return w().CreateGameObject(name, &manager->transform())->AddComponent<T>();
    }
    GameSavedDataManager* save = nullptr;
    TutorialManager* manager = nullptr;
};

TEST_F(SideTutorialStepsTest, TheStartUpCheckNamesEveryMissingReferenceOfTheThreeSteps) {
    // None of the three step fields is set yet, so the check can only name the manager's own
    // references, not those inside a step.
    EXPECT_FALSE(CheckSideTutorials(*manager));
    for (const char* ref : {"TutorialManager.chickenEggTutorial", "TutorialManager.datesTutorial",
                            "TutorialManager.BarnSkinTutorial"})
        EXPECT_TRUE(Logged(ref)) << ref;

    // Forgets the first check's messages so that the second check logs afresh.
    engine::Debug::ForgetOnce();
    auto* eggs = Step<ChickenEggCollector>("Eggs");
    auto* dates = Step<DatesCollectorTutorial>("Dates");
    auto* barn = Step<BarnSkinPurchase>("Barn");
    manager->chickenEggTutorial = eggs;
    manager->datesTutorial = dates;
    manager->BarnSkinTutorial = barn;
    // One reference of the egg step is there: it is not named.
    eggs->targetPointArrow = w().CreateGameObject("Arrow");
    EXPECT_FALSE(CheckSideTutorials(*manager));
    for (const char* ref :
         {"ChickenEggCollector.helperHotspot", "ChickenEggCollector.deliverPointTransform",
          "ChickenEggCollector.OrderCustomerHandler", "ChickenEggCollector.OrderEggStack",
          "DatesCollectorTutorial.tree", "DatesCollectorTutorial.DatesDropCollider",
          "DatesCollectorTutorial.OrderCustomerHandler", "BarnSkinPurchase.skinBtn", "BarnSkinPurchase.freeBarnButton",
          "BarnSkinPurchase.OverLayObject", "BarnSkinPurchase.uiScroll", "BarnSkinPurchase.otherButtons"})
        EXPECT_TRUE(Logged(ref)) << ref;
    EXPECT_FALSE(Logged("ChickenEggCollector.targetPointArrow"));
}

TEST_F(SideTutorialStepsTest, StepsEnteredWithoutTheirSceneWaitAndRecordNothing) {
    auto* eggs = Step<ChickenEggCollector>("Eggs");
    auto* dates = Step<DatesCollectorTutorial>("Dates");
    auto* barn = Step<BarnSkinPurchase>("Barn");
    manager->chickenEggTutorial = eggs;
    manager->datesTutorial = dates;
    manager->BarnSkinTutorial = barn;
    // Gives the new components a frame in the world before the manager enters them.
    Frames(1);
    manager->PlayChickenEggTutorial();
    manager->PlayDatesTutorial();
    manager->EnterBarnSkinTutorial();
    EXPECT_TRUE(manager->ftueIsPlaying);
    // Long enough for the waiting steps to run over many frames, so a crash or a step that
    // finishes by itself would show up here.
    Seconds(5);
    // The log shows where the steps are held: the egg step lacks the hub's chicken controller, the
    // dates step its tree.
    EXPECT_TRUE(Logged("GameManager.newChickenController"));
    EXPECT_TRUE(Logged("DatesCollectorTutorial.tree"));
    EXPECT_EQ(save->ChickenEggTutorialPlayed(), 0);
    EXPECT_EQ(save->DatesTutorialPlayed(), 0);
    EXPECT_EQ(save->BarnSkinTutorial(), 0);
    EXPECT_EQ(save->CamelSkin(), 0);
    EXPECT_TRUE(manager->ftueIsPlaying) << "still waiting";
}

}  // namespace
