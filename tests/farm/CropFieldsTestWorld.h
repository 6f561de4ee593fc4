#pragma once
// The farm scene with its crop fields on a fresh in-memory store, started from what the store
// holds (Boot) and started again from the same store (Restart), with the goals its harvests
// report to: a daily harvesting mission per crop kind and, on demand, a guided grow-crops task.
#include <memory>
#include <string>
#include <utility>

#include "core/AnimalDetailsManager.h"
#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/HarvestingMissions.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/CornCropInteraction.h"
#include "farm/CornCropPatch.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropsData.h"
#include "farm/FarmScene.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/StackHandler.h"
#include "tests/core/CoreTestWorld.h"
#include "tests/farm/FarmGoals.h"

namespace farm_test {

class CropFieldsTestWorld : public core_test::CoreTestWorld {
  protected:
    void TearDown() override {
        ResetAssets();
        CoreTestWorld::TearDown();
    }
    static void ResetAssets() {
        CropsData::ResetAssets();
    }
    void Tuning(const std::string& json) {
        engine::PlayerPrefs::SetString("AnimalsDetailsDataJsonV41", json);
    }

    // Builds the farm scene from the store and runs until play has started.
    void Boot() {
        ResetAssets();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        save->LoadDeviceRecords();
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            GameManager* h = BuildCoreScene(world, FarmLayout::Load());
            BuildFarmScene(world, FarmLayout::Load(), *h);
        });
        w().LoadSceneImmediate(1);
        Seconds(1);  // play starts 0.8 s in
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        player = hub->playerController.get();
        crops = player->GetComponent<PlayerCropInteractor>();
        corn = crops->cornCropData.get();
        field = w().FindObjectOfType<CornCropInteraction>();
        ASSERT_NE(field, nullptr);
        table = field->patches.empty() ? nullptr : Patch(0)->storageStack.get();
        std::vector<std::shared_ptr<Assets::Brimvale::Scripts::Missions::Mission>> daily;
        for (ItemType crop : {ItemType::corn, ItemType::wheat, ItemType::cabage, ItemType::waterMelon})
            daily.push_back(DailyMission(&HarvestingMissions::ItemType, crop));
        AddMissions(w(), daily);
        tasks = nullptr;
    }
    // The guided list now runs a grow-crops task of the kind, from no progress.
    void RunGrowTask(ItemType crop) {
        baseData task = TaskOf(TaskType::GrowCropsTask);
        task.itemType = crop;
        tasks = RunTask(w(), task);
    }
    // Harvests the kind's daily mission counted.
    static int Harvested(ItemType crop) {
        for (const auto& m : MissionManager::instance->missions->GetMissionsOfType<HarvestingMissions>())
            if (m->ItemType == crop) return m->Obtained();
        return -1;
    }
    int GrowTaskCount() const { return tasks->growCropsTask.obtained; }
    // The same store, a new run of the game.
    void Restart() {
        world.reset();
        world = std::make_unique<engine::World>();
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2024, 5, 1, 9, 0, 0));
        Boot();
    }

    CornCropPatch* Patch(size_t i) const { return dynamic_cast<CornCropPatch*>(field->patches.at(i).get()); }
    void PlacePlayer(engine::Vector3 at) {
        player->transform().set_position(at);
        Frames(2);
    }
    engine::Vector3 FieldCenter() const { return field->transform().position(); }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    PlayerController* player = nullptr;
    PlayerCropInteractor* crops = nullptr;
    CropsData* corn = nullptr;
    CornCropInteraction* field = nullptr;
    StackHandler* table = nullptr;
    TaskSystemManager* tasks = nullptr;
};

}  // namespace farm_test
