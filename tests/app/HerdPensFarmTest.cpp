// Every herd pen of the whole farm: bought areas open their pens, animals and troughs; every kind
// eats at its own troughs; goats, cows and two-humped camels are milked onto their tables and their
// milk sells; the milking area keeps going with several pens; troughs keep their fill by index.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "animals/FeedingArea.h"
#include "animals/FeedingManager.h"
#include "animals/GridAnimalConnector.h"
#include "animals/HerdBehavior.h"
#include "animals/HerdPensScene.h"
#include "animals/MilkingAreaController.h"
#include "animals/herdTracker.h"
#include "app/CachedDataSets.h"
#include "app/GameScenes.h"
#include "core/AnimalDetailsManager.h"
#include "core/FarmLayout.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Ui.h"
#include "engine/store/PreferenceStore.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "tests/support/TestWorld.h"
#include "trade/BuyHandler.h"
#include "trade/BuyManager.h"
#include "trade/BuyWithCoin.h"

namespace {

constexpr mapArea kHerdAreas[] = {
    mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::shCamelArea4, mapArea::shCamelArea5,
    mapArea::dhCamelArea1, mapArea::dhCamelArea2, mapArea::dhCamelArea3, mapArea::goatsArea1,
    mapArea::goatsArea2,   mapArea::goatsArea3,   mapArea::cowArea1,     mapArea::cowArea2,
    mapArea::cowArea3,     mapArea::shCamelArea1,
};

std::string NameOf(mapArea a) {
    auto n = JsonEnumNames(a).Name(a);
    return n ? std::string(*n) : std::to_string(static_cast<int>(a));
}

class HerdPensFarmTest : public testing_support::TestWorld {
  protected:
    void SetUp() override {
        TestWorld::SetUp();
        store = std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::OpenInMemory());
        Boot();
        // A returning player past the tutorial who owns the first camel pen.
        save->set_tutorialCompleted(1);
        save->set_TutorialsPlayedCount(8);
        save->setAreaUnlockStatue(mapArea::shCamelArea1);
    }
    // The launch's part: the device store, the save manager that outlives the scene, the data sets.
    void Boot() {
        engine::PlayerPrefs::Use(store);
        app::RegisterGameScenes(w());
        engine::GameObject* saves = w().CreateGameObject("SaveManager");
        save = saves->AddComponent<GameSavedDataManager>();
        save->LoadDeviceRecords();
        w().DontDestroyOnLoad(saves);
        ASSERT_GE(app::CacheDataSetsFromFolder(FarmLayout::DataFolder() / "titledata"), 4);
    }
    void Load() {
        levelUp = nullptr;  // the scene's objects are made again
        w().LoadSceneImmediate(1);
        Seconds(1.5);
        hub = GameManager::instance.get();
        ASSERT_NE(hub, nullptr);
        ASSERT_TRUE(hub->inGame);
    }
    // Quits and starts the game again on the same device store.
    void Restart() {
        TestWorld::TearDown();
        TestWorld::SetUp();
        Boot();
        Load();
    }
    BuyHandler* Handler(mapArea a) const {
        for (const auto& h : hub->buyManager->buyHandlers)
            if (h && h->areaID == a) return h.get();
        return nullptr;
    }
    void Buy(mapArea a) {
        auto& list = hub->buyManager->buyHandlers;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] && list[i]->areaID == a) return hub->buyManager->Buy(static_cast<int>(i));
        ADD_FAILURE() << "no area " << NameOf(a);
    }
    GridAnimalConnector* Pen(mapArea a) const {
        engine::GameObject* go = world->FindPath(HerdPenName(NameOf(a)));
        return go ? go->GetComponent<GridAnimalConnector>() : nullptr;
    }
    engine::GameObject* PenRoot(mapArea a) const { return world->FindPath(HerdPenName(NameOf(a)) + "Pen"); }
    HerdBehavior* Animal(mapArea a, size_t i) const {
        GridAnimalConnector* pen = Pen(a);
        return pen && i < pen->animals.size() ? pen->animals[i]->GetComponent<HerdBehavior>() : nullptr;
    }
    FeedingArea* Trough(const char* name) const {
        engine::GameObject* go = world->FindPath(name);
        return go ? go->GetComponent<FeedingArea>() : nullptr;
    }
    bool InPen(mapArea a, engine::Vector3 p) const {
        const engine::Transform& t = Pen(a)->transform();
        const engine::Vector3 c = t.position(), s = t.localScale();
        return std::abs(p.x - c.x) <= s.x / 2 + 0.6f && std::abs(p.z - c.z) <= s.z / 2 + 0.6f;
    }
    bool Until(const std::function<bool()>& pred, double maxSeconds) {
        for (double t = 0; t < maxSeconds && !pred(); t += 1.0 / 60) Frames(1);
        return pred();
    }
    engine::GameObject* levelUp = nullptr;
    bool claimed = false;
    engine::Vector3 PlayerAt() const { return hub->playerController->transform().position(); }
    // Holds the joystick towards each point in turn until the player stands there.
    void Walk(const std::vector<engine::Vector3>& route, float reach = 0.5f) {
        for (const engine::Vector3& to : route) WalkTo([to] { return to; }, reach);
    }
    // A level-up's reward screen holds the joystick until it is claimed: claim it once, as a player would.
    void ClaimLevelUp() {
        if (!levelUp) levelUp = world->FindPath("LevelUpWindow");
        if (!levelUp || !levelUp->activeSelf()) {
            claimed = false;
            return;
        }
        if (!claimed) claimed = engine::ui::press("LevelUpWindow/Popup/LevelCompleteAnim/ClaimButton");
    }
    void WalkTo(const std::function<engine::Vector3()>& to, float reach = 0.5f) {
        for (int f = 0; f < 60 * 60; ++f) {
            ClaimLevelUp();
            engine::Vector3 d = to() - PlayerAt();
            d.y = 0;
            if (d.magnitude() < reach) break;
            d = d.normalized();
            engine::Input::Get().SetStick({d.x, d.z}, true);
            Frames(1);
        }
        engine::Input::Get().ReleaseStick();
        Frames(1);
        const engine::Vector3 left = to() - PlayerAt();
        EXPECT_LT(engine::Vector3(left.x, 0, left.z).magnitude(), reach + 0.5f)
            << "stuck at " << PlayerAt().x << "," << PlayerAt().z;
    }
    engine::Vector3 Point(const std::string& name) const { return world->FindPath(name)->transform().position(); }
    // From the milking hand-over into a pen, through its gate: the second camel pen beside the
    // first, the others along the western lanes.
    std::vector<engine::Vector3> RouteIn(mapArea a) const {
        const engine::Vector3 gate = Point(HerdPenName(NameOf(a)) + "Gate");
        const engine::Vector3 before = gate + engine::Vector3{0, 0, -1.5f}, inside = gate + engine::Vector3{0, 0, 1.5f};
        if (a == mapArea::shCamelArea2) return {{1, 0, before.z}, before, inside};
        return {{-24, 0, -6}, {-24, 0, before.z}, before, inside};
    }
    std::vector<engine::Vector3> RouteOut(mapArea a) const {
        std::vector<engine::Vector3> in = RouteIn(a);
        std::vector<engine::Vector3> out(in.rbegin() + 1, in.rend());
        out.push_back(Point("milkHandOverZone"));
        return out;
    }
    // Once back from their first drink after the purchase, fed by the booster: ready to be herded.
    bool ReadyToHerd(const std::vector<mapArea>& areas) {
        return Until(
            [&] {
                hub->herdManager->AutofedAll();
                for (mapArea a : areas)
                    for (const auto& animal : Handler(a)->herds)
                        if (!animal->canHerd()) return false;
                return true;
            },
            60);
    }
    // Walks into the pen up to one of its animals until one follows, then back to the milking
    // hand-over; the animal that was handed over.
    HerdBehavior* HerdToMilking(mapArea a) {
        playerHerdControl* herd = hub->playerHerdController.get();
        Walk(RouteIn(a));
        HerdBehavior* target = Animal(a, 0);
        WalkTo([target] { return target->transform().position(); }, 0.8f);
        if (!Until([&] { return !herd->herds.empty(); }, 3)) {
            ADD_FAILURE() << NameOf(a) << ": nothing follows";
            return nullptr;
        }
        HerdBehavior* led = herd->herds.front().get();
        Walk(RouteOut(a));
        if (!Until([&] { return led->currentState == HerdState::milking || led->currentState == HerdState::waiting; }, 10))
            ADD_FAILURE() << NameOf(a) << ": not handed over";
        return led;
    }

    std::shared_ptr<engine::PreferenceStore> store;
    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
};

TEST_F(HerdPensFarmTest, EveryBoughtHerdAreaOpensItsPenWithRoamingAnimalsAndOpenTroughsAndARestartKeepsThem) {
    Load();
    std::set<int> ids;
    for (const auto& h : hub->herdManager->allHerds) EXPECT_TRUE(ids.insert(h->camelID).second) << h->camelID;
    // The herd let-go zone stands off the way from every pen's gate to the milking hand-over.
    const engine::Vector3 letGo = Point("CamelDetachment"), handOver = Point("milkHandOverZone");
    for (mapArea a : kHerdAreas) {
        const engine::Vector3 gate = Point(HerdPenName(NameOf(a)) + "Gate");
        const engine::Vector3 way = handOver - gate;
        const float t = std::clamp(engine::Vector3::Dot(letGo - gate, way) / way.sqrMagnitude(), 0.0f, 1.0f);
        EXPECT_GT(engine::Vector3::Distance(gate + way * t, letGo), 6.0f) << NameOf(a);
    }
    std::set<FeedingArea*> opened;  // a kind's troughs open with its first area
    for (mapArea a : kHerdAreas) {
        SCOPED_TRACE(NameOf(a));
        BuyHandler* h = Handler(a);
        ASSERT_TRUE(h && Pen(a));
        EXPECT_EQ(h->gridConnector.get(), Pen(a));
        ASSERT_EQ(h->herds.size(), 2u + (a == mapArea::shCamelArea1 ? 1u : 0u));
        if (a == mapArea::shCamelArea1) continue;
        ASSERT_NE(PenRoot(a), nullptr);
        EXPECT_FALSE(PenRoot(a)->activeSelf()) << "fence and gate come with the area";
        for (const auto& animal : h->herds) {
            EXPECT_TRUE(animal->isLocked);
            EXPECT_FALSE(animal->gameObject().activeSelf());
            EXPECT_EQ(animal->animalType, BuyManager::GetAnimalType(a));
        }
        for (const auto& trough : h->feedingList) {
            if (opened.count(trough.get())) continue;
            EXPECT_TRUE(trough->isLocked);
            EXPECT_FALSE(trough->gameObject().activeSelf());
            opened.insert(trough.get());
        }
        Buy(a);
        EXPECT_TRUE(PenRoot(a)->activeSelf()) << "shown in play at once";
    }
    Seconds(45);  // the unlock presentations, a drink and the first roaming
    auto check = [&](bool afterRestart) {
        for (mapArea a : kHerdAreas) {
            SCOPED_TRACE(NameOf(a) + (afterRestart ? " after the restart" : ""));
            BuyHandler* h = Handler(a);
            if (PenRoot(a)) {
                EXPECT_TRUE(PenRoot(a)->activeInHierarchy());
            }
            const AnimalType kind = BuyManager::GetAnimalType(a);
            for (const auto& trough : h->feedingList) EXPECT_FALSE(trough->isLocked);
            bool feed = false, water = false;
            for (const auto& t : hub->feedingManager->feedingAreas) feed |= t->animalType == kind && !t->isLocked;
            for (const auto& t : hub->feedingManager->wateringAres) water |= t->animalType == kind && !t->isLocked;
            EXPECT_TRUE(feed && water) << "the kind has an open feed and water trough";
            for (const auto& animal : h->herds) {
                ASSERT_TRUE(animal->gameObject().activeInHierarchy());
                EXPECT_FALSE(animal->isLocked);
                EXPECT_EQ(animal->Grid, Pen(a)->Grid);
                if (animal->currentState == HerdState::free && animal->agent->hasPath()) {
                    const engine::Vector3 to = animal->agent->destination();
                    EXPECT_TRUE(InPen(a, to)) << "roams to " << to.x << "," << to.z;
                }
            }
        }
    };
    check(false);
    Restart();
    check(true);
    for (mapArea a : kHerdAreas) {
        BuyWithCoin* zone = Handler(a)->buyAreaObject.get();
        EXPECT_TRUE(!zone || !zone->gameObject().activeSelf()) << NameOf(a) << " is not offered again";
    }
}

TEST_F(HerdPensFarmTest, HungryAnimalsEatAtTheirOwnKindsTroughOnlyAndWaitWhileItIsEmpty) {
    Load();
    for (mapArea a : {mapArea::goatsArea1, mapArea::dhCamelArea1, mapArea::cowArea1}) Buy(a);
    Seconds(1);
    HerdBehavior* goat = Animal(mapArea::goatsArea1, 0);
    HerdBehavior* dh = Animal(mapArea::dhCamelArea1, 0);
    HerdBehavior* cow = Animal(mapArea::cowArea1, 0);
    ASSERT_TRUE(goat && dh && cow);
    for (HerdBehavior* h : {goat, dh, cow}) EXPECT_FALSE(h->isFed) << "bought pens start hungry";
    FeedingArea* goatFeed = Trough("GoatWheatTrough");
    FeedingArea* dhFeed = Trough("DhCamelWheatTrough");
    FeedingArea* cowFeed = Trough("CowCabageTrough");
    ASSERT_TRUE(goatFeed && dhFeed && cowFeed);
    EXPECT_EQ(goatFeed->feedType, ItemType::wheat);
    EXPECT_EQ(dhFeed->feedType, ItemType::wheat);
    EXPECT_EQ(cowFeed->feedType, ItemType::cabage);
    goatFeed->setAllCrops(4);
    dhFeed->setAllCrops(4);

    // Within a minute the goats and the two-humped camels have eaten, drunk and roam; the cows,
    // with nothing in their trough, keep waiting and never take another kind's.
    bool cowElsewhere = false;
    const bool fed = Until(
        [&] {
            FeedingArea* at = cow->feedingArea.get();
            cowElsewhere |= at && at->animalType != AnimalType::cow;
            return goat->isFed && goat->isWatered && goat->currentState == HerdState::free && dh->isFed &&
                   dh->isWatered && dh->currentState == HerdState::free;
        },
        60);
    ASSERT_TRUE(fed);
    EXPECT_EQ(save->getAnimalState(goat->camelID, AnimalType::goat), 1);
    EXPECT_EQ(save->getAnimalState(dh->camelID, AnimalType::camelDH), 1);
    EXPECT_LT(goatFeed->FeedCount(), 4);
    for (int s = 0; s < 30 * 60; ++s) {
        Frames(1);
        FeedingArea* at = cow->feedingArea.get();
        cowElsewhere |= at && at->animalType != AnimalType::cow;
    }
    EXPECT_FALSE(cowElsewhere);
    EXPECT_FALSE(cow->isFed);
    EXPECT_EQ(save->getAnimalState(cow->camelID, AnimalType::cow), 0);

    // Cabbage in their trough: the next retry takes them there.
    cowFeed->setAllCrops(4);
    EXPECT_TRUE(Until([&] { return cow->isFed && cow->currentState == HerdState::free; }, 60));
    EXPECT_EQ(cow->feedingArea.get(), cowFeed) << "it drank at its own water trough before";
}

TEST_F(HerdPensFarmTest, EachMilkingKindFillsItsOwnTableInItsTimeAndGoatMilkSellsAtTheCounter) {
    // A goat-milk order waits at the first counter.
    engine::PlayerPrefs::SetString("customerOrder", R"([{"saveType":5,"amount":1}])");
    Load();
    for (mapArea a : {mapArea::goatsArea1, mapArea::dhCamelArea1, mapArea::cowArea1}) Buy(a);
    ASSERT_TRUE(ReadyToHerd({mapArea::goatsArea1, mapArea::dhCamelArea1, mapArea::cowArea1}));
    hub->playerHerdController->maxHeadCount = 0;  // one at a time
    MilkingAreaController* milking = hub->milkingAreaController.get();
    const AnimalDetailsManager::AnimalDetails& d = AnimalDetailsManager::instance->detailsAboutAnimals;
    const struct {
        mapArea area;
        StackHandler* table;
        int bottles, time;
    } cases[] = {
        {mapArea::goatsArea1, milking->goatStack.get(), 1, d.goatMilkingTime},
        {mapArea::cowArea1, milking->cowStack.get(), 1, d.cowMilkingTime},
        {mapArea::dhCamelArea1, milking->milkStack.get(), 2, d.dhCamelMilkingTime},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NameOf(c.area));
        ASSERT_TRUE(c.table);
        const int before = c.table->stackCount;
        HerdBehavior* animal = HerdToMilking(c.area);
        ASSERT_TRUE(animal);
        EXPECT_EQ(animal->animalType, BuyManager::GetAnimalType(c.area));
        int longest = -1;
        const bool milked = Until(
            [&] {
                for (int t : milking->milkTimer) longest = std::max(longest, t);
                return c.table->stackCount >= before + c.bottles;
            },
            c.time + 30);
        ASSERT_TRUE(milked);
        EXPECT_EQ(c.table->stackCount, before + c.bottles);
        EXPECT_EQ(longest, c.time) << "the kind's milking time";
        Seconds(2);
    }

    // The goat's bottle from its table to the counter, the coins from the pile.
    StackHandler* carried = hub->playerStackController.get();
    Walk({{-17, 0, -14}, Point("goatStack")});
    ASSERT_TRUE(Until([&] { return carried->ContainsItemType(ItemType::milkGoat); }, 5));
    EXPECT_EQ(milking->goatStack->stackCount, 0);
    const int coins = save->coin();
    Walk({Point("SaleCounter1/RemoverZone")});
    ASSERT_TRUE(Until([&] { return !carried->ContainsItemType(ItemType::milkGoat); }, 5));
    Seconds(1.5);
    Walk({Point("SaleCounter1/CoinPile")});
    EXPECT_TRUE(Until([&] { return save->coin() > coins; }, 3));
}

TEST_F(HerdPensFarmTest, ThirtyMinutesOfHerdingTwoCamelPensAndGoatsMilksEveryAnimalHandedOver) {
    Load();
    for (mapArea a : {mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::goatsArea1}) Buy(a);
    ASSERT_TRUE(ReadyToHerd({mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::goatsArea1}));
    MilkingAreaController* milking = hub->milkingAreaController.get();
    playerHerdControl* herd = hub->playerHerdController.get();
    StackHandler* camelMilk = milking->milkStack.get();
    StackHandler* goatMilk = milking->goatStack.get();
    int handedOver = 0, milked = 0;
    std::vector<int> coinsByRound;
    int onTables = camelMilk->stackCount + goatMilk->stackCount;
    auto count = [&] {  // what the tables gained since the last look
        const int now = camelMilk->stackCount + goatMilk->stackCount;
        milked += now - onTables;
        onTables = now;
    };
    const mapArea pens[] = {mapArea::shCamelArea2, mapArea::shCamelArea3, mapArea::goatsArea1};
    // Half an hour of play; under the sanitizers the farm runs several times slower, so there the
    // test plays ten minutes to stay within the suite's time.
#if defined(__SANITIZE_ADDRESS__)
    const int minutes = 10;
#else
    const int minutes = 30;
#endif
    const double end = w().timeSinceLevelLoad() + minutes * 60;
    for (int round = 0; w().timeSinceLevelLoad() < end; ++round) {
        SCOPED_TRACE(round);
        const mapArea a = pens[round % 3];
        hub->herdManager->AutofedAll();  // the troughs are not this test's business
        herd->maxHeadCount = 1;          // two at a time
        Walk(RouteIn(a));
        for (size_t i = 0; i < 2; ++i) {
            HerdBehavior* animal = Animal(a, i);
            if (animal->canHerd()) WalkTo([animal] { return animal->transform().position(); }, 0.8f);
            Seconds(0.3);
        }
        const int leading = static_cast<int>(herd->herds.size());
        Walk(RouteOut(a));
        Seconds(1);
        handedOver += leading - static_cast<int>(herd->herds.size());
        herd->detachCamel();
        Seconds(40);  // the milkings
        // The milk from both tables to the counter, the coins from the pile.
        count();
        Walk({{-6, 0, -17}, Point("milkStack")});
        Seconds(1.5);
        Walk({Point("goatStack")});
        Seconds(1.5);
        onTables = camelMilk->stackCount + goatMilk->stackCount;  // taken, not new
        Walk({Point("SaleCounter1/RemoverZone")});
        Seconds(4);
        Walk({Point("SaleCounter1/CoinPile")});
        Seconds(1);
        coinsByRound.push_back(save->coin());
        Walk({{-6, 0, -17}, Point("milkHandOverZone")});
    }
    Seconds(60);
    count();
    EXPECT_GE(handedOver, 2 * minutes / 3);
    EXPECT_EQ(milked, handedOver) << "every animal handed over was milked";
    EXPECT_TRUE(milking->herdInQueue.empty());
    EXPECT_TRUE(milking->herdinWaiting.empty());
    for (bool busy : milking->ismilking) EXPECT_FALSE(busy);
    ASSERT_GE(coinsByRound.size(), static_cast<size_t>(minutes / 3));
    const size_t back = std::min<size_t>(5, coinsByRound.size() - 1);
    EXPECT_GT(coinsByRound.back(), coinsByRound[coinsByRound.size() - 1 - back]) << "income goes on to the end";
}

// A new player with coins and gems buys the first goat pen at its zone, fills the goats' trough
// with the trough's gem offer, herds a goat to milking and sells its milk at the first counter.
TEST_F(HerdPensFarmTest, ANewPlayerBuysTheGoatPenFeedsAndMilksAGoatAndSellsTheMilk) {
    save->setAreaUnlockStatue(mapArea::shCamelArea2);  // the goat pen's prerequisite
    save->setAreaUnlockStatue(mapArea::datesArea1);    // from here the first counter asks for goat milk
    save->set_coin(3000);
    save->set_gem(20);
    engine::PlayerPrefs::SetString("customerOrder", R"([{"saveType":0,"amount":3},{"saveType":5,"amount":1}])");
    Load();
    const int start = save->coin();
    BuyHandler* goats = Handler(mapArea::goatsArea1);
    ASSERT_TRUE(goats->buyAreaObject && goats->buyAreaObject->gameObject().activeInHierarchy()) << "offered";
    const engine::Vector3 zone = goats->buyAreaObject->transform().position();
    const double paid = Until(
        [&] {
            if (engine::Vector3::Distance(PlayerAt(), zone) > 0.5f) Walk({{-24, 0, -6}, {-24, 0, zone.z}, zone});
            return save->GetAreaUnlockStatus(mapArea::goatsArea1) == 1;
        },
        90);
    ASSERT_EQ(save->GetAreaUnlockStatus(mapArea::goatsArea1), 1) << paid;
    EXPECT_EQ(save->coin(), start - goats->areaBuyDetails->cost);
    Seconds(3);
    EXPECT_TRUE(PenRoot(mapArea::goatsArea1)->activeInHierarchy());

    // The trough's gem offer fills it; the goats eat, drink and roam.
    FeedingArea* trough = Trough("GoatWheatTrough");
    Walk({trough->transform().position() + engine::Vector3{0, 0, -1.5f}});
    Seconds(1);
    engine::ui::queuePress("GoatWheatTrough/FeedBooster/Popup/Panel/GemButton");
    const int gems = save->gem();
    Frames(2);
    EXPECT_EQ(save->gem(), gems - 5);
    EXPECT_EQ(trough->FeedCount(), static_cast<int>(trough->crops.size()));
    Walk({{-37, 0, 3}, {-30, 0, 3}});
    ASSERT_TRUE(Until([&] { return Animal(mapArea::goatsArea1, 0)->canHerd() && Animal(mapArea::goatsArea1, 1)->canHerd(); }, 60));

    hub->playerHerdController->maxHeadCount = 0;  // one goat
    HerdBehavior* goat = HerdToMilking(mapArea::goatsArea1);
    ASSERT_TRUE(goat);
    MilkingAreaController* milking = hub->milkingAreaController.get();
    ASSERT_TRUE(Until([&] { return milking->goatStack->stackCount == 1; }, 40));
    StackHandler* carried = hub->playerStackController.get();
    Walk({{-6, 0, -17}, {-17, 0, -15}, Point("goatStack")});
    ASSERT_TRUE(Until([&] { return carried->ContainsItemType(ItemType::milkGoat); }, 5));
    // The counter's second customer asks for one goat milk.
    const int coins = save->coin();
    const bool sold = Until(
        [&] {
            if (engine::Vector3::Distance(PlayerAt(), Point("SaleCounter1/RemoverZone")) > 0.6f)
                Walk({Point("SaleCounter1/RemoverZone")});
            return !carried->ContainsItemType(ItemType::milkGoat);
        },
        300);
    ASSERT_TRUE(sold);
    Seconds(1.5);
    Walk({Point("SaleCounter1/CoinPile")});
    EXPECT_TRUE(Until([&] { return save->coin() > coins; }, 3));
}

// The goats' and two-humped camels' feed grows on the wheat field, which a purchase in play shows
// at once (with its chicken area, which brings the wheat area along).
TEST_F(HerdPensFarmTest, BuyingTheWheatAreaInPlayShowsItsFieldAtOnce) {
    Load();
    engine::GameObject* field = world->FindPath("WheatField1");
    ASSERT_NE(field, nullptr);
    EXPECT_FALSE(field->activeInHierarchy());
    Buy(mapArea::chickenArea1);
    Frames(2);
    EXPECT_EQ(save->GetAreaUnlockStatus(mapArea::wheatArea1), 1);
    EXPECT_TRUE(field->activeInHierarchy());
}

TEST_F(HerdPensFarmTest, TroughsKeepTheirFillBySaveIndexAndAnOlderSaveLoadsWithTheNewTroughsEmpty) {
    // A save from before the new pens: only the first camel trough holds feed.
    save->setfeedArea(0, 5, true);
    Load();
    const auto& troughs = hub->feedingManager->feedingAreas;
    ASSERT_GE(troughs.size(), 7u);
    for (size_t i = 0; i < troughs.size(); ++i) EXPECT_EQ(troughs[i]->listIndex, static_cast<int>(i));
    EXPECT_EQ(troughs[0]->FeedCount(), 5);
    EXPECT_EQ(troughs[0]->animalType, AnimalType::camel);
    // The older troughs keep their places; the new ones come after them.
    EXPECT_EQ(troughs[1]->animalType, AnimalType::chicken);
    EXPECT_EQ(troughs[2]->animalType, AnimalType::ostrich);
    Buy(mapArea::goatsArea1);
    Buy(mapArea::cowArea1);
    Seconds(5);
    FeedingArea* goat = Trough("GoatWheatTrough");
    FeedingArea* cow = Trough("CowCabageTrough");
    ASSERT_TRUE(goat && cow);
    EXPECT_GT(goat->listIndex, 2);
    EXPECT_EQ(goat->FeedCount(), 0);
    EXPECT_EQ(cow->FeedCount(), 0);
    hub->herdManager->AutofedAll();  // nobody eats while we count
    goat->setAllCrops(7);
    hub->feedingManager->saveFeedingAreaState(goat->listIndex, true);
    const int goatIndex = goat->listIndex;

    Restart();
    EXPECT_EQ(hub->feedingManager->feedingAreas.at(0)->FeedCount(), 5);
    EXPECT_EQ(hub->feedingManager->feedingAreas.at(static_cast<size_t>(goatIndex))->FeedCount(), 7);
    EXPECT_EQ(Trough("GoatWheatTrough")->FeedCount(), 7);
    EXPECT_EQ(Trough("CowCabageTrough")->FeedCount(), 0);
}

// The farm built from a layout that lacks one pen.
class HerdPensBadLayoutTest : public HerdPensFarmTest {
  protected:
    void SetUp() override {
        const std::filesystem::path real = FarmLayout::DataFolder();
        dir = std::filesystem::temp_directory_path() / ("brimvale-pens-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir / "data" / "scene");
        for (const auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "scene")
                std::filesystem::create_directory_symlink(std::filesystem::absolute(entry.path()),
                                                          dir / "data" / entry.path().filename());
        std::ifstream in(real / "scene" / "farm_layout.json");
        std::ofstream out(dir / "data" / "scene" / "farm_layout.json");
        for (std::string line; std::getline(in, line);)
            if (line.find("\"goatsArea2Grid") == std::string::npos) out << line << "\n";
        out.close();
        const char* was = std::getenv("BRIMVALE_SOURCE_DIR");
        previous = was ? was : "";
        setenv("BRIMVALE_SOURCE_DIR", dir.string().c_str(), 1);
        HerdPensFarmTest::SetUp();
    }
    void TearDown() override {
        HerdPensFarmTest::TearDown();
        if (previous.empty())
            unsetenv("BRIMVALE_SOURCE_DIR");
        else
            setenv("BRIMVALE_SOURCE_DIR", previous.c_str(), 1);
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string previous;
};

TEST_F(HerdPensBadLayoutTest, AnAreaWhosePenIsMissingLogsAnErrorShowsNoZoneAndTheFarmStillStarts) {
    save->setAreaUnlockStatue(mapArea::goatsArea1);  // its prerequisite
    Load();
    EXPECT_TRUE(Logged("goatsArea2Grid"));
    BuyHandler* missing = Handler(mapArea::goatsArea2);
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->buyAreaObject.get(), nullptr);
    EXPECT_EQ(world->FindPath("Area_goatsArea2/BuyZone"), nullptr);
    // Its neighbours are there as ever.
    ASSERT_NE(Pen(mapArea::goatsArea3), nullptr);
    EXPECT_EQ(Handler(mapArea::goatsArea3)->herds.size(), 2u);
    EXPECT_FALSE(Handler(mapArea::goatsArea1)->herds.front()->isLocked);
}

}  // namespace
