#pragma once
// The goals the farm reports to, made as small as a farm test needs them: the daily missions
// holding the missions given, the guided task list running one task, and a sleeping tutorial
// manager that owns the guide line.
#include <memory>
#include <vector>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/Mission.h"
#include "core/MissionManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"

namespace farm_test {

// A daily mission of kind M counting towards required, keyed by its kind's field.
template <class M, class Key>
std::shared_ptr<M> DailyMission(Key M::*field, Key key, int required = 1000) {
    auto m = std::make_shared<M>();
    (*m).*field = key;
    m->set_Required(required);
    return m;
}

inline MissionManager* AddMissions(
    engine::World& world,
    const std::vector<std::shared_ptr<Assets::Brimvale::Scripts::Missions::Mission>>& list) {
    auto* manager = world.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
    for (const auto& m : list) manager->missions->AddMission(m);
    return manager;
}

// The task list, made on first use, now running the given task from no progress.
inline TaskSystemManager* RunTask(engine::World& world, const baseData& task) {
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    if (!tasks) tasks = world.CreateGameObject("TaskSystemManager")->AddComponent<TaskSystemManager>();
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_TasksCount(0);
    tasks->taskQueue = {task};
    tasks->StartTasks();
    return tasks;
}

inline baseData TaskOf(TaskType type, int count = 1000) {
    baseData t;
    t.taskType = type;
    t.count = count;
    return t;
}

// The hub's tutorial manager, asleep, with its guide line object (hidden).
inline engine::GameObject* AddGuideLine(engine::World& world, GameManager& hub) {
    engine::GameObject* host = world.CreateGameObject("TutorialManager");
    host->SetActive(false);
    auto* tutorial = host->AddComponent<TutorialManager>();
    engine::GameObject* line = world.CreateGameObject("GuideLine");
    line->SetActive(false);
    tutorial->lineRendrer = line;
    hub.tutorialManager = tutorial;
    return line;
}

}  // namespace farm_test
