#pragma once
// A farm hub with a save manager, the tuning record, a trough registry, a herd tracker and a
// walkable herd ground (mask 8), plus helpers to place camels, troughs and herd points.
#include <functional>
#include <memory>
#include <string>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/Grid.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/AnimalDetailsManager.h"
#include "core/FarmLayout.h"
#include "core/GameSavedDataManager.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "tests/core/HubTestSupport.h"

namespace herd_test {

class HerdTestWorld : public hub_test::HubTest {
  protected:
    static constexpr const char* kTuning =
        R"({"shCamelEatingTime": 4, "shCamelFreeSpeed": 1.5, "shCamelMilkingSpeed": 3.5,
            "shCamelFeedingSpeed": 3})";

    void SetUp() override {
        HubTest::SetUp();
        LoadFarm();
        Seconds(1);  // past play start: the troughs below keep what each test puts in them
        engine::PlayerPrefs::SetString(AnimalDetailsManager::Animals_Details_DATA_JSON, kTuning);
        w().CreateGameObject("AnimalDetailsManager")->AddComponent<AnimalDetailsManager>();
        saves = save;
        saves->set_tutorialCompleted(1);
        troughs = w().CreateGameObject("FeedingManager")->AddComponent<FeedingManager>();
        hub->feedingManager = troughs;
        tracker = w().CreateGameObject("herdTracker")->AddComponent<herdTracker>();
        hub->herdManager = tracker;
        auto* ground = w().CreateGameObject("Ground")->AddComponent<engine::NavMeshSurface>();
        ground->size = {60, 60};
        ground->area = 3;  // the herd area
        pen = std::make_shared<Grid>(Grid::Point{-3, 0, -3}, Grid::Point{6, 0, 6}, 1);
    }

    // A camel whose Start runs at the next frame.
    HerdBehavior* Camel(int id, engine::Vector3 at = {}) {
        engine::GameObject* go = w().CreateGameObject("Camel" + std::to_string(id));
        go->transform().set_position(at);
        engine::GameObject* model = w().CreateGameObject("Model", &go->transform());
        static auto controller =
            engine::AnimatorController::LoadFile((FarmLayout::DataFolder() / "anim" / "Camel.json").string());
        model->AddComponent<engine::Animator>(controller);
        auto* agent = go->AddComponent<engine::NavMeshAgent>();
        agent->stoppingDistance = 0.1f;
        auto* h = go->AddComponent<HerdBehavior>();
        h->camelID = id;
        h->isLocked = false;
        h->Grid = pen;
        h->unFedIcons = w().CreateGameObject("UnFed", &go->transform());
        h->unFedIcons->SetActive(false);
        tracker->allHerds.emplace_back(h);
        return h;
    }

    // A trough at `at` with its wait points 1.2 units in front (-z), facing it.
    FeedingArea* Trough(engine::Vector3 at, int slots, int filled, int waits) {
        engine::GameObject* go = w().CreateGameObject(slots ? "CornTrough" : "WaterTrough");
        go->transform().set_position(at);
        auto* t = go->AddComponent<FeedingArea>();
        t->isLocked = false;
        for (int i = 0; i < slots; ++i) t->crops.emplace_back(w().CreateGameObject("slot", &go->transform()));
        for (int i = 0; i < waits; ++i) {
            engine::GameObject* p = w().CreateGameObject("wait", &go->transform());
            p->transform().set_localPosition({-1.2f + 1.2f * static_cast<float>(i), 0, -1.2f});
            t->feedWaitingList.push_back({&p->transform(), false});
        }
        if (slots) {
            t->counter = w().CreateGameObject("counter", &go->transform())->AddComponent<engine::Text>();
            t->listIndex = static_cast<int>(troughs->feedingAreas.size());
            troughs->feedingAreas.emplace_back(t);
            t->setAllCrops(filled);
        } else {
            troughs->wateringAres.emplace_back(t);
        }
        return t;
    }

    engine::Transform* Point(engine::Vector3 at) {
        engine::GameObject* go = w().CreateGameObject("HerdPoint");
        go->transform().set_position(at);
        return &go->transform();
    }

    // Steps frames until pred holds or maxSeconds pass; true when it held.
    bool StepUntil(const std::function<bool()>& pred, double maxSeconds) {
        const double end = w().timeSinceLevelLoad() + maxSeconds;
        while (w().timeSinceLevelLoad() < end) {
            if (pred()) return true;
            Frames(1);
        }
        return pred();
    }

    // Within the pen's cells (x and z from -3 to 2), with the arrival slack.
    static bool InPen(const HerdBehavior& h) {
        const engine::Vector3 p = h.transform().position();
        return p.x >= -3.6f && p.x <= 2.6f && p.z >= -3.6f && p.z <= 2.6f;
    }

    GameSavedDataManager* saves = nullptr;
    FeedingManager* troughs = nullptr;
    herdTracker* tracker = nullptr;
    std::shared_ptr<Grid> pen;
};

}  // namespace herd_test
