#include "goals/TaskScene.h"

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"

using Assets::Brimvale::Scripts::UI::GameWindow;

TaskSystemManager* BuildTaskScene(engine::World& world, GameManager& hub) {
    engine::GameObject* go = world.CreateGameObject("TaskSystemManager");
    auto* manager = go->AddComponent<TaskSystemManager>();

    // The panel is the HUD's task box; its tick sits on it.
    if (auto* hud = world.FindObjectOfType<GameWindow>(true); hud && hud->taskBox) {
        engine::GameObject* box = hud->taskBox.get();
        manager->taskSystemBg = box->GetComponent<engine::Image>();
        manager->taskSystemBgSprite = {"task_box", "task_box_done"};
        engine::GameObject* tick = world.CreateGameObject("TaskTick");
        tick->AddComponent<engine::RectTransform>();
        tick->transform().SetParent(&box->transform());
        manager->tickImage = tick->AddComponent<engine::Image>();
        manager->tickImage->spriteId = "task_tick_open";
        manager->taskSystemtickSprite = {"task_tick_open", "task_tick_done"};
    }

    // The tutorial hides the whole task panel while a side tutorial plays.
    if (TutorialManager* tutorial = hub.tutorialManager.get(); tutorial && !tutorial->wholeTaskSystem)
        if (auto* hud = world.FindObjectOfType<GameWindow>(true)) tutorial->wholeTaskSystem = hud->taskBox;

    // The guide arrow over the current task's target, shown only after the tutorial; the tutorial's
    // place marker takes its place when there is one.
    engine::GameObject* arrow = world.CreateGameObject("TaskGuideArrow");
    arrow->SetActive(false);
    manager->guideArrow = arrow;

    return manager;
}
