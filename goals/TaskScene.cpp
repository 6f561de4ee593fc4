#include "goals/TaskScene.h"

#include <optional>
#include <string>

#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/TaskLinks.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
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

// Area buying as the task list needs it: the zone and its remaining price.
void LinkAreaBuying() {
    TaskSystemManager::areaBuyZone = [](mapArea area) -> std::optional<TaskSystemManager::AreaZone> {
        BuyHandler* handler = HandlerOf(area);
        BuyWithCoin* zone = handler ? handler->buyAreaObject.get() : nullptr;
        if (!zone) return std::nullopt;
        return TaskSystemManager::AreaZone{&zone->transform(), zone->buyPrice};
    };
}

}  // namespace

void LinkTaskHooks() {
    TaskLinks::updateUnlockAreaTask = [](mapArea a) {
        OnManager([&](auto& m) { m.UpdateUnlockAreaTask(a); });
    };
    TaskLinks::updateCompleteOrderTask = [](int n) {
        OnManager([&](auto& m) { m.UpdateCompleteOrderTask(n); });
    };
    TaskLinks::updateDropBottlesInCheeseMAchine = [](ItemType t, int n) {
        OnManager([&](auto& m) { m.UpdateDropBottlesInCheeseMAchine(t, n); });
    };
    TaskLinks::updatePackDatesTask = [](int n) { OnManager([&](auto& m) { m.UpdatePackDatesTask(n); }); };
    TaskLinks::updateFillTroughsTask = [](AnimalType t) {
        OnManager([&](auto& m) { m.UpdateFillTroughsTask(t); });
    };
    TaskLinks::updateGrowCropsTask = [](ItemType t, int n) {
        OnManager([&](auto& m) { m.UpdateGrowCropsTask(t, n); });
    };
    TaskLinks::updatePickItemTask = [](ItemType t, int n) {
        OnManager([&](auto& m) { m.UpdatePickItemTask(t, n); });
    };
    TaskLinks::updateUnlockHelpersTask = [](UpgradeID u) {
        OnManager([&](auto& m) { m.UpdateUnlockHelpersTask(u); });
    };
    TaskLinks::updateHerdAnimalTask = [](AnimalType t, int n) {
        OnManager([&](auto& m) { m.UpdateHerdAnimalTask(t, n); });
    };
    TaskLinks::updateItemSellingTask = [](ItemType t, int n) {
        OnManager([&](auto& m) { m.UpdateItemSellingTask(t, n); });
    };
    TaskLinks::updateUseBoosterTask = [](BoostersType b) {
        OnManager([&](auto& m) { m.UpdateUseBoosterTask(b); });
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
