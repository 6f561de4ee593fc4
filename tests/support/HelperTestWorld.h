#pragma once
// The farm scene as the core, farm, animals and helpers builders make it, emptied of its herd
// animals, troughs and yard eggs, plus helpers to place the test's own: helper hosts with their
// points, tables, troughs with drop zones, herd animals and eggs. Everything of the test stands
// around kBase, away from what the scene places; the ground is walkable everywhere.
#include <functional>
#include <string>

#include "animals/AnimalsScene.h"
#include "animals/ChickenAreaController.h"
#include "animals/CropPicker.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/AchievementManager.h"
#include "core/CoreScene.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/PoolManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "farm/EggRemover.h"
#include "farm/FarmScene.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/Helper.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/HelpersScene.h"
#include "tests/core/CoreTestWorld.h"

namespace helpers_test {

class HelperTestWorld : public core_test::CoreTestWorld {
  protected:
    static constexpr engine::Vector3 kBase{40, 0, -40};

    void SetUp() override {
        CoreTestWorld::SetUp();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            GameManager* hub = BuildCoreScene(world, layout);
            BuildFarmScene(world, layout, *hub);
            BuildAnimalsScene(world, layout, *hub);
            BuildHelpersScene(world, layout, *hub);
        });
        w().LoadSceneImmediate(1);
        Seconds(1);  // past play start, which restores troughs and stacks from the save
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        pool = hub->poolManager.get();
        tracker = hub->herdManager.get();
        troughs = hub->feedingManager.get();
        yard = hub->newChickenController.get();
        ASSERT_TRUE(pool && tracker && troughs && yard);
        // Only what the test places.
        tracker->allHerds.clear();
        troughs->feedingAreas.clear();
        troughs->wateringAres.clear();
        yard->eggsPosition.clear();
        achievements = w().CreateGameObject("AchievementManager")->AddComponent<AchievementManager>();
        AchievementManager::instance = achievements;
    }
    void TearDown() override {
        AchievementManager::instance.reset();
        CoreTestWorld::TearDown();
    }

    // An active host of the kind at kBase + offset, resting there unless told otherwise.
    Helper* Host(HelperType type, engine::Vector3 offset = {},
                 const std::function<void(Helper&)>& setUp = nullptr) {
        Helper* h = MakeHelperHost(w(), "Test" + std::to_string(++made_), type, kBase + offset);
        h->restPoint = MakeHelperPoint(w(), "Rest" + std::to_string(made_), kBase + offset);
        if (setUp) setUp(*h);
        h->gameObject().SetActive(true);
        Frames(1);
        return h;
    }
    engine::Transform* PointAt(engine::Vector3 offset) {
        return MakeHelperPoint(w(), "Point" + std::to_string(++made_), kBase + offset);
    }
    // A table of the kind at kBase + offset holding n items.
    StackHandler* Table(ItemType kind, int n, engine::Vector3 offset) {
        engine::GameObject* go = w().CreateGameObject("Table" + std::to_string(++made_));
        go->SetActive(false);
        go->transform().set_position(kBase + offset);
        auto* s = go->AddComponent<StackHandler>();
        s->storingType = kind;
        s->maxPickAmount = 100;
        s->dontSafeEntry = true;
        engine::GameObject* column = w().CreateGameObject("Column", &go->transform());
        s->stackList.push_back({&column->transform(), {}});
        go->SetActive(true);
        for (int i = 0; i < n; ++i) s->pushObj(pool->getItem(kind), 0, true, false, false);
        return s;
    }
    // An unlocked feed trough with `slots` slots, `filled` of them full, and its drop zone
    // around it, listed with the trough registry.
    FeedingArea* Trough(int slots, int filled, engine::Vector3 offset, AnimalType animal = AnimalType::camel,
                        ItemType feed = ItemType::corn) {
        engine::GameObject* go = w().CreateGameObject("Trough" + std::to_string(++made_));
        go->transform().set_position(kBase + offset);
        auto* t = go->AddComponent<FeedingArea>();
        t->animalType = animal;
        t->feedType = feed;
        t->isLocked = false;
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = w().CreateGameObject("crop", &go->transform());
            slot->SetActive(false);
            t->crops.push_back(slot);
        }
        t->setAllCrops(filled);
        t->listIndex = static_cast<int>(troughs->feedingAreas.size());
        troughs->feedingAreas.push_back(t);
        engine::GameObject* zone = w().CreateGameObject("DropZone", &go->transform());
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        box->center = {0, 1, 0};
        auto* picker = zone->AddComponent<CropPicker>();
        picker->pickType = {feed};
        picker->feedArea = t;
        picker->animaltype = animal;
        return t;
    }
    // A drop zone taking a helper's whole load of the kind onto its own stack.
    StackHandler* DropZone(ItemType kind, engine::Vector3 offset) {
        StackHandler* stack = Table(kind, 0, offset + engine::Vector3{0, 0, 3});
        engine::GameObject* zone = w().CreateGameObject("EggRemover" + std::to_string(++made_));
        zone->transform().set_position(kBase + offset);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {2, 2, 2};
        box->center = {0, 1, 0};
        zone->AddComponent<EggRemover>()->dropStack = stack;
        return stack;
    }
    // A free, fed, watered, unlocked animal registered with the herd tracker.
    HerdBehavior* Animal(engine::Vector3 offset, AnimalType kind = AnimalType::camel) {
        engine::GameObject* go = w().CreateGameObject("Animal" + std::to_string(++made_));
        go->transform().set_position(kBase + offset);
        auto* a = go->AddComponent<HerdBehavior>();
        a->animalType = kind;
        a->isLocked = false;
        tracker->allHerds.emplace_back(a);
        return a;
    }
    // An egg lying in the yard, listed and counted as the yard does.
    gameItem* Egg(engine::Vector3 offset) {
        gameItem* egg = pool->getItem(ItemType::chickenEgg);
        egg->transform().SetParent(nullptr);
        egg->transform().set_position(kBase + offset);
        if (auto* box = egg->GetComponent<engine::BoxCollider>()) box->set_enabled(true);
        yard->eggsPosition.emplace_back(&egg->gameObject());
        yard->excludedXPoints.push_back(egg->transform().position().x);
        yard->excludedZPoints.push_back(egg->transform().position().z);
        save->set_ChickenEggsInArea(1);
        return egg;
    }

    // Steps frames until done() holds (true) or maxSeconds of game time pass (false).
    bool StepUntil(const std::function<bool()>& done, double maxSeconds,
                   const std::function<void()>& eachFrame = nullptr) {
        const int frames = static_cast<int>(maxSeconds * 60);
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Frames(1);
            if (eachFrame) eachFrame();
        }
        return done();
    }
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    static float AnimFloat(const Helper& h, const char* name) { return h.helperAnim->GetFloat(name); }
    int DreamTeamReports() const {
        int n = 0;
        for (const auto& line : engine::Debug::captured())
            n += line.text.find("\"Dream Team\"") != std::string::npos ? 1 : 0;
        return n;
    }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    PoolManager* pool = nullptr;
    herdTracker* tracker = nullptr;
    FeedingManager* troughs = nullptr;
    ChickenAreaController* yard = nullptr;
    AchievementManager* achievements = nullptr;

  private:
    int made_ = 0;
};

}  // namespace helpers_test
