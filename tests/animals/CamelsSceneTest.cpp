#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>

#include "animals/AnimalsScene.h"
#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "animals/herdTracker.h"
#include "core/AnimalDetailsManager.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/playerHerdControl.h"
#include "tests/farm/FarmTestWorld.h"

namespace {

// The farm scene with its camels: the pens, the herd, the gates and the troughs working together.
class CamelsSceneTest : public farm_test::FarmTestWorld {
  protected:
    void SetUp() override {
        FarmTestWorld::SetUp();
        // The shipped tuning record, as the launch leaves it in the store.
        std::ifstream file(FarmLayout::DataFolder() / "titledata" / "AnimalsAndCropDetailsDataV4.json");
        std::stringstream text;
        text << file.rdbuf();
        engine::PlayerPrefs::SetString(AnimalDetailsManager::Animals_Details_DATA_JSON, text.str());
        // The farm again, now with the animals built in the same scene build, as the game does.
        w().RegisterScene(1, "GamePlay", [](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            GameManager* h = BuildCoreScene(world, layout);
            BuildFarmScene(world, layout, *h);
            BuildAnimalsScene(world, layout, *h);
        });
        w().LoadSceneImmediate(1);
        Frames(1);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        tracker = hub->herdManager.get();
        ASSERT_NE(tracker, nullptr);
        Seconds(1);  // past play start, which restores the troughs
    }
    GridAnimalConnector* Pen(const char* name) {
        engine::GameObject* go = w().FindPath(name);
        return go ? go->GetComponent<GridAnimalConnector>() : nullptr;
    }
    HerdBehavior* CamelOf(GridAnimalConnector& pen, size_t i) {
        return pen.animals.at(i)->GetComponent<HerdBehavior>();
    }
    // Inside the tutorial pen's fence (cells x 2..9, z -5..0).
    static bool InTutorialPen(engine::Vector3 p) {
        return p.x > 1.5f && p.x < 10.5f && p.z > -5.5f && p.z < 1.5f;
    }

    // The player walks in a straight line to `to` at 6 units a second, facing the way it goes.
    void WalkPlayerTo(engine::Vector3 to) {
        WalkPlayerTo([to] { return to; });
    }
    void WalkPlayerTo(const std::function<engine::Vector3()>& to) {
        engine::Transform& t = hub->playerController->transform();
        for (int guard = 0; guard < 2000; ++guard) {
            const engine::Vector3 d = to() - t.position();
            if (d.magnitude() < 0.05f) break;
            t.set_rotation(engine::Quaternion::LookRotation(d.normalized()));
            t.set_position(t.position() + d.normalized() * std::min(d.magnitude(), 0.1f));
            Frames(1);
        }
    }

    bool Until(const std::function<bool()>& pred, double maxSeconds) {
        for (double t = 0; t < maxSeconds && !pred(); t += 1.0 / 60) Frames(1);
        return pred();
    }

    herdTracker* tracker = nullptr;
};

TEST_F(CamelsSceneTest, EveryPenHasItsCamelsWithUniqueIdsAndTheTrackerListsThemAll) {
    GridAnimalConnector* tutorial = Pen("tutorialGrid");
    GridAnimalConnector* first = Pen("CamelArea1Grid");
    ASSERT_TRUE(tutorial && first);
    ASSERT_GE(tutorial->animals.size(), 2u);
    ASSERT_GE(first->animals.size(), 1u);
    // Every pen of every herd kind: only the tutorial pen is open before anything is bought.
    std::set<int> ids;
    for (GridAnimalConnector* pen : w().FindObjectsOfType<GridAnimalConnector>(true))
        for (size_t i = 0; i < pen->animals.size(); ++i) {
            HerdBehavior* camel = CamelOf(*pen, i);
            ASSERT_NE(camel, nullptr);
            EXPECT_EQ(camel->Grid, pen->Grid);
            EXPECT_TRUE(ids.insert(camel->camelID).second) << camel->camelID;
            EXPECT_EQ(camel->isLocked, pen != tutorial);
            EXPECT_EQ(camel->gameObject().activeSelf(), pen == tutorial);
        }
    EXPECT_EQ(tracker->allHerds.size(), ids.size());
    EXPECT_EQ(tracker->GetUnlockedAnimalCount(AnimalType::camel), static_cast<int>(tutorial->animals.size()));

    // The tutorial camels roam and stay in their pen.
    HerdBehavior* camel = CamelOf(*tutorial, 0);
    const engine::Vector3 start = camel->transform().position();
    bool moved = false;
    for (int s = 0; s < 40; ++s) {
        Seconds(1);
        for (size_t i = 0; i < tutorial->animals.size(); ++i)
            ASSERT_TRUE(InTutorialPen(CamelOf(*tutorial, i)->transform().position())) << i << " at " << s;
        moved = moved || engine::Vector3::Distance(start, camel->transform().position()) > 1;
    }
    EXPECT_TRUE(moved);
}

TEST_F(CamelsSceneTest, ACamelFollowsThePlayerOutOfThePenEatsDrinksAndGoesBackToRoam) {
    GridAnimalConnector* tutorial = Pen("tutorialGrid");
    ASSERT_TRUE(tutorial);
    HerdBehavior* camel = CamelOf(*tutorial, 0);
    playerHerdControl* herd = hub->playerHerdController.get();
    herd->maxHeadCount = 2;

    // Round the fields, in through the gate, up to the camel.
    WalkPlayerTo({-2.7f, 0, -9});
    WalkPlayerTo({6, 0, -9});
    WalkPlayerTo({6, 0, -3});
    WalkPlayerTo([camel] { return camel->transform().position(); });
    Seconds(0.6);
    ASSERT_EQ(camel->currentState, HerdState::herding);
    ASSERT_EQ(herd->herds.size(), 1u);

    // Out through the gate and away; the camel keeps close behind.
    WalkPlayerTo({6, 0, -3});
    WalkPlayerTo({6, 0, -8});
    WalkPlayerTo({0, 0, -12});
    Seconds(1);
    EXPECT_LT(engine::Vector3::Distance(camel->transform().position(),
                                        hub->playerController->transform().position()),
              3.0f);
    EXPECT_FALSE(InTutorialPen(camel->transform().position()));

    // Let go and made hungry, it eats at the corn trough, drinks and walks back into its pen.
    herd->detachCamel();
    FeedingArea* corn = hub->feedingManager->feedingAreas.at(0).get();
    corn->setAllCrops(3);
    camel->setHungry(true);
    camel->setFeedingBehavior();
    ASSERT_EQ(camel->feedingArea.get(), corn);
    ASSERT_TRUE(Until([&] { return camel->isFed; }, 30));
    EXPECT_EQ(corn->FeedCount(), 2);
    ASSERT_TRUE(Until([&] { return camel->currentState == HerdState::free; }, 30));
    EXPECT_EQ(save->getAnimalState(camel->camelID, AnimalType::camel), 1);
    EXPECT_TRUE(Until([&] { return InTutorialPen(camel->transform().position()); }, 40));
}

}  // namespace
