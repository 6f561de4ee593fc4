#include "goals/GoalsScene.h"

#include "core/GameManager.h"
#include "core/HubLinks.h"
#include "engine/GameObject.h"
#include "goals/DailyRewards.h"
#include "goals/GoalsXpScene.h"
#include "goals/MissionsScene.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"

void BuildGoalsScene(engine::World& world, const FarmLayout&, GameManager& hub) {
    HubLinks::dailyRewardsCheck = [](GameManager& h) {
        if (auto* c = h.dailyRewards.get()) c->CheckDailyReward();
    };
    HubLinks::tutorialStartTutorial = [](GameManager& h) {
        if (auto* c = h.tutorialManager.get()) c->StartTutorial();
    };
    HubLinks::tutorialHasCurrentStep = [] {
        auto* t = engine::FindObjectOfType<TutorialManager>(true);
        return t && static_cast<bool>(t->currentTutorial);
    };
    HubLinks::taskSystemAddDataInQueue = [](GameManager&) {
        if (auto* c = TaskSystemManager::instance.get()) c->AddDataInQueue();
    };
    BuildMissions(world, hub);
    hub.dailyRewards = world.CreateGameObject("DailyRewards")->AddComponent<DailyRewards>();
    hub.tutorialManager = world.CreateGameObject("TutorialManager")->AddComponent<TutorialManager>();
    world.CreateGameObject("TaskSystemManager")->AddComponent<TaskSystemManager>();
    BuildGoalsXpScene(world, hub);
}
