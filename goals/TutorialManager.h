#pragma once
// The first-time tutorial of the farm scene: the queue of main steps, the saved progress, the side
// tutorials and the hand-over to the task list, missions, helper tabs and advertisements once the
// last main step ends. It has no per-frame work; others reach it as GameManager.tutorialManager.
#include <deque>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "farm/StackHandler.h"
#include "goals/TaskSystemCoinAnimation.h"
#include "goals/TutorialTask.h"

class GridAnimalConnector;

class TutorialManager : public engine::Component {
  public:
    // --- scene settings ---
    engine::Ref<engine::Image> taskIconImage;                   // the HUD task icon; steps set its picture
    engine::Ref<GridAnimalConnector> tutorialGrid;              // roaming grid of the tutorial pen
    engine::Ref<GridAnimalConnector> CamelArea1Grid;            // roaming grid of the first camel area
    engine::Ref<engine::GameObject> cropCornCollider;           // active only after the tutorial
    engine::Ref<engine::GameObject> camelNewPositionAFterFtue;  // where the camels stand afterwards
    engine::Ref<engine::GameObject> chickenAreaUnlockPoint;
    engine::Ref<engine::GameObject> wholeTaskSystem;  // hidden while chicken-egg or dates plays
    engine::Ref<StackHandler> camelBottleStack;       // the tutorial counter's milk table, read by steps
    std::vector<engine::Ref<engine::GameObject>> buttonsToDisableDuringTutorial;
    engine::Ref<engine::GameObject> seasonPassButton;
    std::vector<engine::Ref<engine::GameObject>> camels;   // the tutorial's camels
    engine::Ref<engine::GameObject> freespeed, coinspeed;  // free and coin speed-upgrade buttons
    engine::Ref<engine::GameObject> objectDirector;        // marker at a revealed place
    engine::Ref<engine::GameObject> playerCam;             // player camera rig, hidden during a reveal
    engine::Ref<engine::GameObject> upgradePanel, upgradePanelCloseBtn;
    engine::Ref<engine::GameObject> joystickk;                     // hidden during a reveal
    engine::Ref<engine::Transform> camTransform, playerTransform;  // reveal camera rig; the player
    engine::Ref<engine::Transform> blackScreen, handPointer, mainCanvas;
    engine::Ref<engine::RectTransform> xpRectT;  // the experience bar, shifted during a reveal
    float camSpeed = 5;                          // progress per second of a reveal flight
    engine::Ref<StackHandler> coinStack;         // the tutorial counter's coin pile, read by steps
    engine::Ref<engine::GameObject> playerArrow;
    std::vector<engine::Ref<engine::GameObject>> thingsToCLose;    // HUD hidden during a reveal
    std::vector<engine::Ref<engine::Button>> buttonInteractor;     // not interactable during a reveal
    engine::Ref<engine::Camera> gameCameraRef, tutorialCameraRef;  // game and reveal cameras
    engine::Ref<engine::GameObject> seedSeller;
    engine::Ref<engine::GameObject> lineRendrer;             // the guide line's object
    engine::Ref<engine::GameObject> cutScene, otherObjects;  // swapped by the cut-scene skip
    engine::Ref<TaskSystemCoinAnimation> taskSystemCoinAnim;
    std::vector<engine::Ref<TutorialTask>> newTutorialTask;  // main steps in play order
    engine::Ref<TutorialTask> chickenEggTutorial, datesTutorial, BarnSkinTutorial, stackUpgradeTutorial;
    int tutorialsPlayed = 0;  // scene value the player panel compares with 12; never written here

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
    // The task panel's coin effect over the always-shown reward overlay.
    void PlayCoinAnimTutorial();
    void WelComeReward();
    void RewardClaim();
    // Flies the reveal camera from the player to target and back (about 0.2 s each way at
    // camSpeed 5, 2 s at the place), with the HUD and the joystick hidden meanwhile.
    engine::Routine viewNewUnlock(engine::Ref<engine::Transform> target);
    void activateThingsToCLose(bool activate);
    void HideItems() {}

  private:
    engine::Ref<TutorialTask> TakeNext();
    void EnterCurrent();
    void ArmBannerAndBreak(bool firstTime);
    void HandOver();

    bool camelsMoved_ = false;
};
