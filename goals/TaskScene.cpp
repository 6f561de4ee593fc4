#include "goals/TaskScene.h"

#include <memory>
#include <string>
#include <utility>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "goals/TaskSystemIcons.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"

using Assets::Brimvale::Scripts::UI::GameWindow;

namespace {

// The sale tables the arrow stands over: the sale stacks of the counters, by the manager's names.
constexpr std::pair<const char*, const char*> kSaleTables[] = {
    {"camelMilkBottle", "SaleCounter1/SaleStacks/Sale_milkBottle"},
    {"goatMilkBottle", "SaleCounter1/SaleStacks/Sale_milkGoat"},
    {"cowBottle", "SaleCounter1/SaleStacks/Sale_milkCow"},
    {"DatesPack", "SaleCounter1/SaleStacks/Sale_date"},
    {"CheeseSlice", "SaleCounter1/SaleStacks/Sale_cheese"},
    {"oliveOilTable", "SaleCounter1/SaleStacks/Sale_olivesOil"},
    {"chickenEggTray", "SaleCounter2/SaleStacks/Sale_chickenEgg"},
    {"cabbage", "SaleCounter2/SaleStacks/Sale_cabage"},
    {"yarnBall", "SaleCounter2/SaleStacks/Sale_wool"},
    {"ostrichEgg", "SaleCounter2/SaleStacks/Sale_ostrichegg"},
    {"waterMelonSlice", "SaleCounter2/SaleStacks/Sale_waterMelon"},
    {"steakTable", "SaleCounter2/SaleStacks/Sale_steak"},
    {"tomatoTable", "SaleCounter3/SaleStacks/Sale_tomato"},
    {"wheatTable", "SaleCounter3/SaleStacks/Sale_wheat"},
    {"ketchupTable", "SaleCounter3/SaleStacks/Sale_tomatoKethup"},
    {"flourTable", "SaleCounter3/SaleStacks/Sale_wheatFloor"},
};

}  // namespace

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

        engine::GameObject* icon = world.CreateGameObject("TaskIcon");
        icon->AddComponent<engine::RectTransform>();
        icon->transform().SetParent(&box->transform());
        manager->taskIcon = icon->AddComponent<engine::Image>();

        // The hand that points at the find button while an early task runs; pressing the button
        // hides it.
        engine::GameObject* hint = world.CreateGameObject("FindAreaHint");
        hint->AddComponent<engine::RectTransform>();
        hint->transform().SetParent(&box->transform());
        hint->AddComponent<engine::Image>()->spriteId = "hand_pointer";
        hint->SetActive(false);
        manager->showAndHideObjects.push_back(hint);
    }
    static const auto icons =
        std::make_shared<const TaskSystemIcons>(TaskSystemIcons::Load(TaskSystemIcons::DefaultFile()));
    manager->taskDataIcons = icons;

    std::string missing;
    for (const auto& [field, path] : kSaleTables) {
        if (engine::GameObject* table = world.FindPath(path))
            manager->saleTables[field] = &table->transform();
        else
            missing += std::string(missing.empty() ? "" : ", ") + field;
    }
    if (!missing.empty())
        engine::Debug::LogWarning("TaskSystemManager: no sale table in this scene for " + missing);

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
