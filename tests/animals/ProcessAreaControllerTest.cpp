/*
 * Checks that play start shows the process areas of unlocked animal kinds, and that isOperatable()
 * answers from an area's kind and the saved unlocks. The fixture only registers the farm scene, so
 * a test can write its unlocks first and then build the farm with LoadFarm(). The isOperatable()
 * tests load no scene and ask a bare controller instead.
 */
#include <gtest/gtest.h>

#include "animals/AnimalsScene.h"
#include "animals/ProcessAreaController.h"
#include "core/CoreScene.h"
#include "tests/core/HubTestSupport.h"

namespace {

class ProcessAreaTest : public hub_test::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        w().RegisterScene(1, "GamePlay", [this](engine::World& world) {
            const FarmLayout layout = FarmLayout::Load();
            // The core scene comes first because the animals' builder needs the hub it returns.
            hub = BuildCoreScene(world, layout);
            BuildAnimalsScene(world, layout, *hub);
        });
    }
};

TEST_F(ProcessAreaTest, PlayStartShowsTheProcessAreasWhoseKindIsUnlocked) {
    // Sheep stay locked, which makes the wool shed the one area that must remain hidden after play
    // start.
    save->setAreaUnlockStatue(mapArea::chickenArea);
    save->setAreaUnlockStatue(mapArea::OstrichArea);
    LoadFarm();
    Frames(1);
    ASSERT_EQ(hub->AreaProcessors.size(), 3u);
    // The chicken coop runs from the start; the nests and the wool shed wait for play start.
    for (const auto& area : hub->AreaProcessors)
        EXPECT_EQ(area->gameObject().activeSelf(), area->animalType == AnimalType::chicken);
    Seconds(1);
    ASSERT_TRUE(hub->inGame);
    std::map<AnimalType, bool> shown;
    for (const auto& area : hub->AreaProcessors) shown[area->animalType] = area->gameObject().activeSelf();
    EXPECT_TRUE(shown[AnimalType::chicken]);
    EXPECT_FALSE(shown[AnimalType::sheep]);
    EXPECT_TRUE(shown[AnimalType::ostrich]);
    EXPECT_EQ(hub->ostrichAreaController.get(), hub->AreaProcessors.back().get());
}

TEST_F(ProcessAreaTest, OnlyEggAndWoolKindsCanOperate) {
    // With all three areas owned, a refusal below can only come from the animal kind.
    for (mapArea a : {mapArea::chickenArea, mapArea::sheepArea, mapArea::OstrichArea})
        save->setAreaUnlockStatue(a);
    auto* area = w().CreateGameObject("Area")->AddComponent<ProcessAreaController>();
    for (AnimalType kind : {AnimalType::camel, AnimalType::camelDH, AnimalType::goat, AnimalType::cow}) {
        area->animalType = kind;
        EXPECT_FALSE(area->isOperatable()) << static_cast<int>(kind);
    }
    area->animalType = AnimalType::sheep;
    EXPECT_TRUE(area->isOperatable());
}

}  // namespace

namespace {

TEST_F(ProcessAreaTest, AKindOperatesWithItsOldAreaOrItsCurrentFirstArea) {
    const struct {
        AnimalType kind;
        mapArea owned;
        bool operates;
    } cases[] = {
        {AnimalType::ostrich, mapArea::OstrichArea, true},   {AnimalType::ostrich, mapArea::ostrichArea1, true},
        {AnimalType::ostrich, mapArea::ostrichArea2, false}, {AnimalType::chicken, mapArea::chickenArea1, true},
        {AnimalType::sheep, mapArea::sheepArea1, true},      {AnimalType::sheep, mapArea::ostrichArea1, false},
    };
    for (const auto& c : cases) {
        // Starts each case from a fresh save. Without this, the ostrichArea2 case would still own
        // OstrichArea from the first case and operate. The calls stay paired, since the
        // framework's own SetUp precedes the loop and its TearDown follows the last case.
        TearDown();
        SetUp();
        save->setAreaUnlockStatue(c.owned);
        auto* area = w().CreateGameObject("Area")->AddComponent<ProcessAreaController>();
        area->animalType = c.kind;
        EXPECT_EQ(area->isOperatable(), c.operates) << static_cast<int>(c.kind) << " " << static_cast<int>(c.owned);
    }
}

}  // namespace
