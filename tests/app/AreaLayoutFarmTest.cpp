// Where the farm's buy zones stand: each beside what its purchase opens, within sight of the areas
// the player owns before it is offered, and on clear ground of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "animals/AutoHerdBehavior.h"
#include "animals/FeedingArea.h"
#include "animals/HerdBehavior.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "farm/PlayerController.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"

namespace {

using app_test::HudFarmWorld;

std::string NameOf(mapArea a) { return std::string(JsonEnumNames(a).Name(a).value_or("?")); }

float Flat(engine::Vector3 a, engine::Vector3 b) {
    a.y = b.y = 0;
    return (a - b).magnitude();
}

class AreaLayoutFarmTest : public HudFarmWorld {
  protected:
    BuyHandler* Handler(mapArea a) const {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == a) return h.get();
        return nullptr;
    }
    engine::Vector3 Zone(mapArea a) const {
        BuyHandler* h = Handler(a);
        return h && h->buyAreaObject ? h->buyAreaObject->transform().position() : engine::Vector3{1e6f, 0, 1e6f};
    }
    engine::Vector3 At(const std::string& path) {
        engine::GameObject* go = w().FindPath(path);
        EXPECT_NE(go, nullptr) << path;
        return go ? go->transform().position() : engine::Vector3{-1e6f, 0, -1e6f};
    }
};

// Each area's zone beside the content it opens, and no farther than the player sees from the
// milking area or from the nearest area it needs (where the player works when it is offered).
TEST_F(AreaLayoutFarmTest, EachZoneStandsBesideWhatItOpensAndInSightOfWhatThePlayerOwnsBeforeIt) {
    LoadFarm();
    const struct {
        mapArea area;
        const char* content;
    } cases[] = {
        {mapArea::cornArea2, "AreaContent_cornArea2/CornField2"},
        {mapArea::cornArea3, "AreaContent_cornArea3/CornField3"},
        {mapArea::wheatArea2, "AreaContent_wheatArea2/WheatField2"},
        {mapArea::cabbageArea1, "AreaContent_cabbageArea1/CabageField1"},
        {mapArea::cabbageArea2, "AreaContent_cabbageArea2/CabageField2"},
        {mapArea::waterMelonArea1, "AreaContent_waterMelonArea1/WaterMelonField1"},
        {mapArea::tomatoArea1, "AreaContent_tomatoArea1/TomatoField1"},
        {mapArea::cheeseMachineArea1, "AreaContent_cheeseMachineArea1/CheeseMaker"},
        {mapArea::wheatFlourMachine, "AreaContent_wheatFlourMachine/FlourMill"},
        {mapArea::tomatoKetchupMachine, "KetchupMachineInput"},  // where the finder points
        {mapArea::shCamelArea2, "shCamelArea2GridGate"},   {mapArea::shCamelArea3, "shCamelArea3GridGate"},
        {mapArea::shCamelArea4, "shCamelArea4GridGate"},   {mapArea::shCamelArea5, "shCamelArea5GridGate"},
        {mapArea::goatsArea1, "goatsArea1GridGate"},       {mapArea::goatsArea2, "goatsArea2GridGate"},
        {mapArea::goatsArea3, "goatsArea3GridGate"},       {mapArea::dhCamelArea1, "dhCamelArea1GridGate"},
        {mapArea::dhCamelArea2, "dhCamelArea2GridGate"},   {mapArea::dhCamelArea3, "dhCamelArea3GridGate"},
        {mapArea::cowArea1, "cowArea1GridGate"},           {mapArea::cowArea2, "cowArea2GridGate"},
        {mapArea::cowArea3, "cowArea3GridGate"},
    };
    constexpr float kBeside = 10, kInSight = 30;
    // Where the player works once an area is owned: at what it opened, else at its zone.
    std::map<mapArea, engine::Vector3> workAt;
    for (const auto& c : cases) workAt[c.area] = At(c.content);
    workAt[mapArea::cornArea1] = At("CornField1");
    workAt[mapArea::wheatArea1] = At("AreaContent_wheatArea1/WheatField1");
    workAt[mapArea::shCamelArea1] = At("CamelArea1GridGate");
    const engine::Vector3 milking = At("MilkingArea");
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.area));
        BuyHandler* h = Handler(c.area);
        ASSERT_TRUE(h && h->buyAreaObject && h->areaBuyDetails);
        const engine::Vector3 zone = Zone(c.area);
        EXPECT_LT(Flat(zone, workAt[c.area]), kBeside) << c.content;

        float nearest = Flat(zone, milking);
        for (mapArea before : h->areaBuyDetails->preReq) {
            if (workAt.count(before))
                nearest = std::min(nearest, Flat(zone, workAt[before]));
            else if (BuyHandler* b = Handler(before); b && b->buyAreaObject)
                nearest = std::min(nearest, Flat(zone, Zone(before)));
        }
        EXPECT_LT(nearest, kInSight);
    }
}

// A zone where the player can stand still: clear of walls and of every other place that acts on
// a standing player (fields, tables, drop zones, pads, hire tabs and the other zones).
TEST_F(AreaLayoutFarmTest, NoZoneOverlapsAWallOrAnotherPlaceThatActsOnThePlayer) {
    LoadFarm();
    std::vector<engine::Collider*> others;
    for (engine::Collider* c : w().FindObjectsOfType<engine::Collider>(true)) {
        if (c->GetComponentInParent<PlayerController>() || c->GetComponentInParent<HerdBehavior>() ||
            c->GetComponentInParent<AutoHerdBehavior>())
            continue;  // what moves
        others.push_back(c);
    }
    for (const auto& h : hub->buyManager->buyHandlers) {
        if (!h || !h->buyAreaObject) continue;
        SCOPED_TRACE(NameOf(h->areaID));
        engine::Collider* zone = h->buyAreaObject->GetComponent<engine::Collider>();
        ASSERT_NE(zone, nullptr);
        engine::Bounds box = zone->bounds();
        box.extents.y = 50;  // height does not matter on the ground
        // What the purchase itself shows comes when the zone goes.
        std::vector<engine::Transform*> own = {&h->transform()};
        for (const auto& go : h->crops)
            if (go) own.push_back(&go->transform());
        for (const auto& trough : h->feedingList)
            if (trough) own.push_back(&trough->transform());
        for (engine::Collider* other : others) {
            if (std::any_of(own.begin(), own.end(), [&](engine::Transform* t) { return other->transform().IsChildOf(t); }))
                continue;
            engine::Bounds b = other->bounds();
            if (b.size().x > 40 || b.size().z > 40) continue;  // the ground's own areas
            EXPECT_FALSE(box.Intersects(b)) << other->gameObject().name << " at " << b.center.x << ","
                                            << b.center.z;
        }
    }
}

}  // namespace
