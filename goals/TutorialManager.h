#pragma once
// The first-time tutorial of the farm scene: the queue of main steps, the saved progress, the side
// tutorials and the hand-over to the task list, missions, helper tabs and advertisements once the
// last main step ends. It has no per-frame work; others reach it as GameManager.tutorialManager.
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "goals/TutorialTask.h"

class GridAnimalConnector;

class TutorialManager : public engine::Component {
  public:
    // --- scene settings ---
    engine::Ref<GridAnimalConnector> tutorialGrid;              // roaming grid of the tutorial pen
    engine::Ref<GridAnimalConnector> CamelArea1Grid;            // roaming grid of the first camel area
    engine::Ref<engine::GameObject> cropCornCollider;           // active only after the tutorial
    engine::Ref<engine::GameObject> camelNewPositionAFterFtue;  // where the camels stand afterwards
    engine::Ref<engine::GameObject> chickenAreaUnlockPoint;
    engine::Ref<engine::GameObject> wholeTaskSystem;  // hidden while chicken-egg or dates plays
    std::vector<engine::Ref<engine::GameObject>> buttonsToDisableDuringTutorial;
    engine::Ref<engine::GameObject> seasonPassButton;
    std::vector<engine::Ref<engine::GameObject>> camels;  // the tutorial's camels
    engine::Ref<engine::GameObject> seedSeller;
    engine::Ref<engine::GameObject> lineRendrer;  // the guide line's object
    engine::Ref<engine::GameObject> cutScene, otherObjects;
    engine::Ref<engine::GameObject> tutorialCameraRef;       // the reveal camera
    std::vector<engine::Ref<TutorialTask>> newTutorialTask;  // main steps in play order
    engine::Ref<TutorialTask> chickenEggTutorial, datesTutorial, BarnSkinTutorial, stackUpgradeTutorial;

    // --- held by code ---
    bool taskCompleted = false;                           // a welcome reward is pending
    engine::Ref<TutorialTask> currentTutorial;            // the main step being played; empty until one is
    std::deque<engine::Ref<TutorialTask>> tutorialQueue;  // main steps still to play
    bool ftueIsPlaying = false;  // a side tutorial or a task guide owns the guide line

    void Awake() override;
    void Start() override;

    // Resumes pending side tutorials, then arms the post-tutorial services or enters the next step.
    void StartTutorial();
    // Called by every main step at its end, after it raised the played count.
    void NextTutorial();
    // The opening cut scene's skip.
    void SkipFunctionality();

    void PlayChickenEggTutorial();
    void PlayDatesTutorial();
    void EnterBarnSkinTutorial();
    void EnterStackUpgradeTutorial();
    void ExitChickenEggTutorial();
    void ExitDatesTutorial();
    void ExitBarnSkinTutorial();
    void ExitStackUpgradeTutorial();

    void EnableAndDisableThings();
    void AssignCamelAreaGridToTutorialCamels();
    void EnableandDisableCropCornCollider();
    void TurnOffSeasonPass();
    void WelComeReward();
    void RewardClaim();
    void HideItems() {}

  private:
    engine::Ref<TutorialTask> TakeNext();
    void EnterCurrent();
    void ArmBannerAndBreak(bool firstTime);
    void HandOver();

    bool camelsMoved_ = false;
};
