#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "farm/CamelDetachment.h"
#include "farm/TransferZonesScene.h"
#include "tests/farm/ZoneTestWorld.h"

namespace {

// A herd animal as the animals folder's would answer the herd (found by its class name).
class HerdBehavior : public engine::Component {
  public:
    AnimalType animalType = AnimalType::camel;
    int currentState = 0;
    bool isFed = true, isWatered = true, isLocked = false;
    engine::Transform* point = nullptr;
    int freed = 0;
};

HerdBehavior& As(engine::Component& c) {
    return static_cast<HerdBehavior&>(c);
}

class PlayerHerdTest : public farm_test::ZoneTestWorld {
  protected:
    void SetUp() override {
        ZoneTestWorld::SetUp();
        FarmLinks::herdCanHerd = [](engine::Component& c) {
            auto& h = As(c);
            return h.currentState == 0 && h.isFed && h.isWatered && !h.isLocked;
        };
        FarmLinks::herdCurrentState = [](engine::Component& c) { return As(c).currentState; };
        FarmLinks::herdAnimalType = [](engine::Component& c) { return As(c).animalType; };
        FarmLinks::setHerdingBehavior = [](engine::Component& c, engine::Transform* p, bool) {
            As(c).point = p;
            As(c).currentState = 1;
        };
        FarmLinks::setFreeBehavior = [](engine::Component& c) {
            As(c).currentState = 0;
            ++As(c).freed;
        };
        FarmLinks::updateHerdAnimalTask = [this](AnimalType t, int n) { tasks.emplace_back(t, n); };
        FarmLinks::updateHerdingMission = [this](AnimalType t, int n) { missions.emplace_back(t, n); };
        FarmLinks::setGuideLineShown = [this](bool on) { guideLine.push_back(on); };
        herd->maxHeadCount = 2;
        PutPlayer(kSpot);
        Frames(2);
    }
    HerdBehavior* Animal(const std::string& name, AnimalType type = AnimalType::camel) {
        engine::GameObject* go = MakeVisitor(name);
        auto* a = go->AddComponent<HerdBehavior>();
        a->animalType = type;
        return a;
    }
    // Walks the animal into the player.
    void Touch(HerdBehavior* a) {
        a->transform().set_position(kSpot);
        Frames(2);
        a->transform().set_position(kAway);
        Frames(2);
    }
    bool PopupShown() const { return player->fullPopup->activeSelf(); }

    std::vector<std::pair<AnimalType, int>> tasks, missions;
    std::vector<bool> guideLine;
};

TEST_F(PlayerHerdTest, FillsToOneAboveTheHeadLimitAndShowsTheFullPopup) {
    // The scene gives a follow point for the largest herding value, plus one.
    EXPECT_EQ(static_cast<int>(herd->herdPoints.size()),
              LargestTableValue("PlayerUpgradesV1", "herding") + 1);
    std::vector<HerdBehavior*> animals;
    for (int i = 0; i < 4; ++i) animals.push_back(Animal("Camel" + std::to_string(i)));
    for (int i = 0; i < 2; ++i) Touch(animals[static_cast<size_t>(i)]);
    EXPECT_EQ(herd->herds.size(), 2u);
    EXPECT_FALSE(PopupShown());
    Touch(animals[2]);
    EXPECT_EQ(herd->herds.size(), 3u);
    EXPECT_TRUE(PopupShown());
    Touch(animals[3]);
    EXPECT_EQ(herd->herds.size(), 3u);
    EXPECT_EQ(animals[3]->currentState, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(animals[static_cast<size_t>(i)]->point, herd->herdPoints[static_cast<size_t>(i)].get());
}

TEST_F(PlayerHerdTest, RefusesAnimalsThatCannotJoinAndTakesNoneWhileFarming) {
    struct Case {
        const char* what;
        std::function<void(HerdBehavior&, PlayerController&)> setUp;
    };
    const Case cases[] = {
        {"unfed", [](HerdBehavior& a, PlayerController&) { a.isFed = false; }},
        {"unwatered", [](HerdBehavior& a, PlayerController&) { a.isWatered = false; }},
        {"locked", [](HerdBehavior& a, PlayerController&) { a.isLocked = true; }},
        {"already herding", [](HerdBehavior& a, PlayerController&) { a.currentState = 1; }},
        {"seed sack", [](HerdBehavior&, PlayerController& p) { p.seedingSack->SetActive(true); }},
        {"watering can", [](HerdBehavior&, PlayerController& p) { p.wateringCan->SetActive(true); }},
        {"harvest tool", [](HerdBehavior&, PlayerController& p) { p.harvestingTool->SetActive(true); }},
        {"crop mode", [](HerdBehavior&, PlayerController& p) { p.inCrop = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HerdBehavior* a = Animal(c.what);
        c.setUp(*a, *player);
        Touch(a);
        EXPECT_TRUE(herd->herds.empty());
        player->seedingSack->SetActive(false);
        player->wateringCan->SetActive(false);
        player->harvestingTool->SetActive(false);
        player->inCrop = false;
    }
}

TEST_F(PlayerHerdTest, HandOverReportsTheKindAndDetachZoneFreesEveryAnimalAtOnce) {
    HerdBehavior* sheep = Animal("Sheep", AnimalType::sheep);
    HerdBehavior* goat = Animal("Goat", AnimalType::goat);
    HerdBehavior* cow = Animal("Cow", AnimalType::cow);
    for (HerdBehavior* a : {sheep, goat, cow}) Touch(a);
    ASSERT_TRUE(PopupShown());

    EXPECT_EQ(herd->retrieveHerd(), sheep);
    EXPECT_EQ(tasks, (std::vector<std::pair<AnimalType, int>>{{AnimalType::sheep, 1}}));
    EXPECT_EQ(missions, tasks);
    EXPECT_FALSE(PopupShown());

    PutPlayer(kAway);
    Frames(2);
    auto* zone = MakeZone<CamelDetachment>("Detach");
    PutPlayer(kSpot);
    Frames(2);
    EXPECT_TRUE(herd->herds.empty());
    EXPECT_EQ(goat->freed, 1);
    EXPECT_EQ(cow->freed, 1);
    Frames(5);  // an empty herd: nothing more
    EXPECT_EQ(goat->freed, 1);
    EXPECT_EQ(herd->retrieveHerd(), nullptr);
    EXPECT_EQ(tasks.size(), 1u);
    zone->gameObject().SetActive(false);
}

class PlayerHerdGuideLineTest : public PlayerHerdTest {
  protected:
    PlayerHerdGuideLineTest() { tutorialCompleted = 1; }
};

TEST_F(PlayerHerdGuideLineTest, ShowsTheGuideLineUntilTheOstrichAreaIsUnlocked) {
    PutPlayer(kSpot);
    Frames(2);
    Touch(Animal("Camel"));
    EXPECT_EQ(guideLine, std::vector<bool>{true});
    herd->detachCamel();
    EXPECT_EQ(guideLine, (std::vector<bool>{true, false}));

    save->setAreaUnlockStatue(mapArea::ostrichArea1);
    guideLine.clear();
    Touch(Animal("Goat", AnimalType::goat));
    herd->detachCamel();
    EXPECT_TRUE(guideLine.empty());
}

}  // namespace
