#pragma once
// The farm scene with its crop fields on a fresh in-memory store, started from what the store
// holds (Boot) and started again from the same store (Restart), with the goal reports counted.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "core/AnimalDetailsManager.h"
#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/HubLinks.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/CornCropInteraction.h"
#include "farm/CornCropPatch.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropLinks.h"
#include "farm/CropsData.h"
#include "farm/FarmLinks.h"
#include "farm/FarmScene.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/StackHandler.h"
#include "tests/core/CoreTestWorld.h"

namespace farm_test {

class CropFieldsTestWorld : public core_test::CoreTestWorld {
  protected:
    void TearDown() override {
        ResetLinks();
        CoreTestWorld::TearDown();
    }
    static void ResetLinks() {
        HubLinks::Reset();
        FarmLinks::Reset();
        CropLinks::Reset();
        CropsData::ResetAssets();
    }
    void Tuning(const std::string& json) {
        engine::PlayerPrefs::SetString("AnimalsDetailsDataJsonV41", json);
    }

    // Builds the farm scene from the store and runs until play has started.
    void Boot() {
        ResetLinks();
        missions.clear();
        tasks.clear();
        CropLinks::updateHarvestingMission = [this](ItemType t, int n) { missions[t] += n; };
        CropLinks::updateGrowCropsTask = [this](ItemType t, int n) { tasks[t] += n; };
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
    }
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
    std::map<ItemType, int> missions, tasks;
};

}  // namespace farm_test
