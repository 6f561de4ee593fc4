#include "goals/TaskScene.h"

#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/HudLinks.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "farm/CropLinks.h"
#include "farm/FarmLinks.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"

using Assets::Brimvale::Scripts::UI::GameWindow;

namespace {

// Runs f on the manager when there is one.
template <class F>
void OnManager(F&& f) {
    if (TaskSystemManager* m = TaskSystemManager::instance.get()) f(*m);
}

// The first buy handler of the area, as the area manager holds them.
BuyHandler* HandlerOf(mapArea area) {
    GameManager* hub = GameManager::instance.get();
    BuyManager* buying = hub ? hub->buyManager.get() : nullptr;
    if (!buying) return nullptr;
    for (const auto& h : buying->buyHandlers)
        if (BuyHandler* handler = h.get(); handler && handler->areaID == area) return handler;
    return nullptr;
}

// Area buying as the HUD's finder needs it: the zone of an area and the pan to it.
void LinkAreaBuying() {
    if (!HudLinks::buyZoneOfArea)
        HudLinks::buyZoneOfArea = [](mapArea area) -> engine::Transform* {
            BuyHandler* handler = HandlerOf(area);
            BuyWithCoin* zone = handler ? handler->buyAreaObject.get() : nullptr;
            return zone ? &zone->transform() : nullptr;
        };
    if (!HudLinks::panCameraForSearchingArea)
        HudLinks::panCameraForSearchingArea = [](engine::Transform* target) {
            GameManager* hub = GameManager::instance.get();
            if (BuyManager* buying = hub ? hub->buyManager.get() : nullptr)
                buying->PanCameraForSearchingArea(target);
        };
}

}  // namespace

void LinkTaskHooks() {
    FarmLinks::updatePickItemTask = [](ItemType t, int n) {
        OnManager([&](auto& m) { m.UpdatePickItemTask(t, n); });
    };
    FarmLinks::updateHerdAnimalTask = [](AnimalType t, int n) {
        OnManager([&](auto& m) { m.UpdateHerdAnimalTask(t, n); });
    };
    CropLinks::updateGrowCropsTask = [](ItemType t, int n) {
        OnManager([&](auto& m) { m.UpdateGrowCropsTask(t, n); });
    };
    FarmLinks::currentTaskArea = []() -> std::optional<mapArea> {
        TaskSystemManager* m = TaskSystemManager::instance.get();
        if (!m || !m->currentTask) return std::nullopt;
        return m->currentTask->areaId;
    };

    HudLinks::currentTask = []() -> std::optional<HudLinks::TaskTarget> {
        TaskSystemManager* m = TaskSystemManager::instance.get();
        if (!m || !m->currentTask) return std::nullopt;
        const baseData& t = *m->currentTask;
        HudLinks::TaskTarget target;
        target.taskType = t.taskType;
        target.itemType = t.itemType;
        target.animalType = t.animalType;
        target.upgradeId = t.upgradeId;
        target.areaId = t.areaId;
        target.boosterType = t.boosterType;
        return target;
    };
    HudLinks::taskSystemHideItems = [] { OnManager([](auto& m) { m.HideItems(); }); };
    HudLinks::taskSystemSetDataTranslated = [] { OnManager([](auto& m) { m.SetDataTranslated(); }); };
    HudLinks::taskSystemDisplay = [](const std::string& field) -> engine::Transform* {
        TaskSystemManager* m = TaskSystemManager::instance.get();
        if (!m) return nullptr;
        auto it = m->saleTables.find(field);
        return it != m->saleTables.end() ? it->second.get() : nullptr;
    };
}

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

    LinkTaskHooks();
    LinkAreaBuying();
    return manager;
}
