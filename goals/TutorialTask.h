#pragma once
// Base of every scripted tutorial step. The manager initialises, enters and exits the main steps;
// a step ends itself: count + 1, a short pause, then TutorialManager.NextTutorial.
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class GameSavedDataManager;
class StackHandler;
class TutorialManager;
class TutorialWindow;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class TutorialTask : public engine::Component {
  public:
    std::string message;         // localization key of the step's dialogue line
    float nextTaskDelay = 0.5f;  // seconds between the step's end and NextTutorial
    engine::Ref<TutorialWindow> m_TutorialWindow;
    engine::Ref<TutorialManager> tutorialManager;  // set by Init; side tutorials use the hub's
    engine::Vector3 m_PrevPos;                     // camera rig position saved by PanCamera
    engine::RoutineHandle updateRoutine;           // the running routine, when the step keeps it

    virtual void Init(TutorialManager* manager);
    // Shows the guide line.
    virtual void Enter();
    virtual engine::Routine UpdateRoutine() = 0;
    // Hides the guide line, stops a kept routine and opens the HUD unless the player-upgrade
    // window is on screen.
    virtual void Exit();

    // Pauses the camera's following and moves its rig to pos in 0.5 s (world units).
    engine::Routine PanCamera(engine::Vector3 pos);
    // Moves the rig back to m_PrevPos in 0.5 s and lets the camera follow again.
    engine::Routine PanCameraBack();

  protected:
    // The manager of this step: the one Init stored, else the hub's.
    TutorialManager* Manager() const;

    // --- what the steps share ---
    static GameSavedDataManager* Save();
    // The played count + 1: the end of a main step.
    static void CountPlayed();
    static void OpenHud();
    static bool HudOnScreen();
    // The HUD title card with a localization key, its pan point and the task icon's picture.
    void Title(engine::Transform* point, const std::string& key, const std::string& icon);
    static void TitleDone();
    // The guide line's target.
    static void GuideTo(engine::Transform* target);
    void ShowGuideLine(bool shown);
    // Shows or hides a world arrow; placed at `at` when given.
    static void Arrow(engine::GameObject* arrow, engine::Transform* at, bool shown);
    // The player's carried stack; nullptr (logged once) when the farm has none.
    static StackHandler* PlayerStack();
    // Sent straight to the analytics service.
    static void Analytics(const std::string& event);
};
