#include "goals/MissionsScene.h"

#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/MissionManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"

MissionManager* BuildMissions(engine::World& world, GameManager& hub,
                              const std::filesystem::path& templates) {
    using Assets::Brimvale::Scripts::Missions::MissionDataSO;
    auto* manager = world.CreateGameObject("MissionManager")->AddComponent<MissionManager>();
    manager->baseMissionData = MissionDataSO::Load(
        templates.empty() ? FarmLayout::DataFolder() / "missions" / "MissionDataSO.json" : templates);
    hub.missionsManager = manager;
    return manager;
}
