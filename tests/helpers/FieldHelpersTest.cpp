// The field helpers in the farm scene: their kit, fields and troughs; a corn farmer hired through
// its tab keeping the camels' trough fed across a restart; the farmers' choices between troughs,
// fetching and resting; the selling farmer's table limit; the tomato helper's modes and pick-ups;
// and scenes lacking parts.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "animals/FeedingArea.h"
#include "core/AnimalDetailsManager.h"
#include "core/CropStages.h"
#include "core/PoolManager.h"
#include "core/PrefManager.h"
#include "core/UpgradeID.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Ui.h"
#include "farm/CropFieldsScene.h"
#include "farm/CropPatchBase.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"
#include "farm/ParticleTriggerDetection.h"
#include "farm/Sickle.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/FarmingFruitHelper.h"
#include "helpers/FarmingHelper.h"
#include "helpers/FarmingSellingHelper.h"
#include "helpers/HelperJobsScene.h"
#include "helpers/UpgradeTab.h"
#include "tests/helpers/HiringTestWorld.h"

namespace {

class FieldHelpersTest : public helpers_test::HiringTestWorld {
  protected:
    void BeforeLoad() override {
        for (mapArea a : {mapArea::wheatArea1, mapArea::cabbageArea1, mapArea::waterMelonArea1, mapArea::tomatoArea1})
            save->setAreaUnlockStatue(a);
        // Crops that grow in a few seconds.
        engine::PlayerPrefs::SetString(
            AnimalDetailsManager::Animals_Details_DATA_JSON,
            R"({"CornCropTime": 3, "wheatTime": 3, "CabageCropTime": 3, "WaterMelonCropTime": 3, "TomatoTime": 3})");
    }
    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* go = w().FindPath(path);
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
        for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static int AtStage(const FarmHelperBase& h, CropStages s) {
        int n = 0;
        for (size_t i = 0; i < h.crops.size(); ++i)
            if (ICropInteractable* p = h.Crop(i); p && p->CropStage() == s) ++n;
        return n;
    }
    void Coins(int n) { save->set_coin(n - save->coin()); }
    // An unlocked feed trough of `slots` slots, `filled` of them full, standing at a spot of its
    // own with no animal near; troughs of 8 slots are the ostriches', as the farm has them.
    FeedingArea* Trough(int slots, int filled, engine::Vector3 at) {
        engine::GameObject* go = w().CreateGameObject("TestTrough" + std::to_string(++made_));
        go->transform().set_position(at);
        auto* t = go->AddComponent<FeedingArea>();
        t->isLocked = false;
        t->animalType = slots <= 8 ? AnimalType::ostrich : AnimalType::camel;
        for (int i = 0; i < slots; ++i) {
            engine::GameObject* slot = w().CreateGameObject("crop", &go->transform());
            slot->SetActive(false);
            t->crops.push_back(slot);
        }
        t->setAllCrops(filled);
        return t;
    }
    void Push(StackHandler& stack, ItemType kind, int n) {
        for (int i = 0; i < n; ++i) stack.pushObj(hub->poolManager->getItem(kind), 0, true, false, false);
    }
    // Every patch of the helper's field at the stage, and the field's record with them.
    static void FieldAt(FarmHelperBase& h, CropStages s) {
        for (size_t i = 0; i < h.crops.size(); ++i)
            if (auto* p = dynamic_cast<CropPatchBase*>(h.Crop(i))) {
                if (s == CropStages::harvest)
                    p->LoadStage(s);
                else
                    p->cropStage = s;
            }
        h.cropScriptable->SetStage(s);
    }
    // The helper switched on (its start step ran, its first decision taken) at a standstill.
    template <class T>
    T* Switched(const char* name) {
        T* h = Find<T>(name);
        if (!h) return nullptr;
        h->gameObject().SetActive(true);
        Frames(1);
        return h;
    }
    static bool ToolShown(const engine::Ref<engine::GameObject>& tool) { return tool && tool->activeSelf(); }
    static float Flat(engine::Vector3 a, engine::Vector3 b) {
        return engine::Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z});
    }
    int made_ = 0;
    void PlayerAway() {
        player->transform().set_position({50, 0, -50});
        Frames(2);
    }
};

TEST_F(FieldHelpersTest, SceneGivesEveryFieldHelperItsKitFieldAndTroughs) {
    struct Case {
        const char* name;
        HelperManager::Obj HelperManager::*hire;
    };
    for (const Case& c : {Case{"CornFieldHelper", &HelperManager::cornCropHelper},
                          Case{"WheatCropHelper", &HelperManager::wheatCropHelper},
                          Case{"CabageCropHelper", &HelperManager::cabageCropHelper},
                          Case{"WatermelonCropHelper", &HelperManager::watermelonCropHelper},
                          Case{"WheatFieldHelper", &HelperManager::wheatHelper},
                          Case{"TomatoHelper", &HelperManager::tomatoHelper}}) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = w().FindPath(c.name);
        ASSERT_NE(go, nullptr);
        EXPECT_EQ((reg->*(c.hire)).get(), go) << "the hire switches this helper on";
        EXPECT_FALSE(go->activeSelf());
        EXPECT_TRUE(go->CompareTag("Helper"));
        EXPECT_EQ(go->layer, engine::LayerMask::NameToLayer("helper"));
        auto* body = go->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isKinematic);
        auto* agent = go->GetComponent<engine::NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_FLOAT_EQ(agent->stoppingDistance, 0.1f);
        EXPECT_NE(go->GetComponent<StackHandler>(), nullptr);
        auto* helper = go->GetComponent<FarmHelperBase>();
        ASSERT_NE(helper, nullptr);
        ASSERT_NE(helper->seedsTool, nullptr);
        EXPECT_NE(helper->seedsTool->GetComponentInChildren<ParticleTriggerDetection>(true), nullptr);
        EXPECT_NE(helper->restPoint, nullptr);
        engine::Animator* anim = go->GetComponent<engine::Animator>();
        ASSERT_NE(anim, nullptr);
        for (const char* state : {"Vacuum", "sword", "Blend Tree"}) {
            anim->Play(state, 0, 0);
            EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName(state)) << state;
        }
    }
    // The trough feeders and what they feed.
    struct Feeder {
        const char* name;
        std::vector<std::string> troughs;
    };
    for (const Feeder& f : {Feeder{"CornFieldHelper", {"CamelCornTrough", "CamelCornTrough2"}},
                            Feeder{"WheatCropHelper", {"GoatWheatTrough", "DhCamelWheatTrough", "SheepWheatTrough"}},
                            Feeder{"CabageCropHelper", {"CowCabageTrough", "OstrichCabageTrough"}}}) {
        SCOPED_TRACE(f.name);
        auto* h = Find<FarmingHelper>(f.name);
        ASSERT_NE(h, nullptr);
        ASSERT_EQ(h->feedingAreas.size(), f.troughs.size());
        for (size_t i = 0; i < f.troughs.size(); ++i)
            EXPECT_EQ(h->feedingAreas[i]->gameObject().name, f.troughs[i]);
        ASSERT_NE(h->pickStack, nullptr);
        EXPECT_NE(h->pickStack->pickPoint, nullptr);
        EXPECT_NE(h->pickStack->dropPoint, nullptr);
        EXPECT_EQ(h->cropsPatches.size(), 6u);
        ASSERT_NE(h->harvestingTool, nullptr);
        EXPECT_NE(h->harvestingTool->GetComponent<Sickle>(), nullptr);
    }
    auto* melons = Find<FarmingSellingHelper>("WatermelonCropHelper");
    ASSERT_NE(melons, nullptr);
    EXPECT_EQ(melons->pickStack.get(), Find<StackHandler>("AreaContent_waterMelonArea1/WaterMelonField1/Table"));
    auto* tomato = Find<FarmingFruitHelper>("TomatoHelper");
    ASSERT_NE(tomato, nullptr);
    EXPECT_EQ(tomato->tableStack.get(), Find<StackHandler>("AreaContent_tomatoArea1/TomatoField1/Table"));
    EXPECT_EQ(tomato->pickStack.get(), tomato->gameObject().GetComponent<StackHandler>());
    ASSERT_NE(tomato->dropPoint, nullptr);
}

// A new player hires the corn farmer at its tab while the camels' trough is empty: the farmer
// seeds the corn field, waits out the growth, cuts it and brings the corn to the trough; a
// restart keeps the trough's and the field table's counts.
TEST_F(FieldHelpersTest, HiredCornFarmerSeedsGrowsCutsAndFeedsTheEmptyCamelTrough) {
    auto* trough = Find<FeedingArea>("CamelCornTrough");
    auto* farmer = Find<FarmingHelper>("CornFieldHelper");
    ASSERT_TRUE(trough && farmer);
    ASSERT_EQ(trough->FeedCount(), 0);
    StackHandler* table = farmer->pickStack.get();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->stackCount, 0);

    reg->CheckTabsStatus();
    UpgradeTab* tab = reg->cornCropHelperTab.get();
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->gameObject().activeInHierarchy());
    Coins(tab->buyPrice);
    player->transform().set_position(tab->buyComponent->transform().position());
    Seconds(0.8);
    ASSERT_TRUE(engine::ui::press("Canvas/HelpersHiringWindow/Popup/BuyButton"));
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::cropHelper), 1);
    ASSERT_TRUE(farmer->gameObject().activeSelf());
    PlayerAway();

    bool seeded = false, grew = false, cut = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            seeded = seeded || AtStage(*farmer, CropStages::seeding) < 6;
            grew = grew || farmer->cropScriptable->currentStage == CropStages::growing;
            cut = cut || table->stackCount > 0 || farmer->_helperStack->stackCount > 0;
            return trough->FeedCount() > 0;
        },
        240))
        << "seeded " << seeded << " grew " << grew << " cut " << cut;
    EXPECT_TRUE(seeded && grew && cut);
    ASSERT_TRUE(StepUntil([&] { return !farmer->_helperStack->canPick(); }, 30));
    Seconds(0.5);
    const int fed = trough->FeedCount();
    const int onTable = table->stackCount;
    EXPECT_GT(fed, 0);

    w().LoadSceneImmediate(1);
    Seconds(1.5);
    trough = Find<FeedingArea>("CamelCornTrough");
    farmer = Find<FarmingHelper>("CornFieldHelper");
    ASSERT_TRUE(trough && farmer);
    EXPECT_TRUE(farmer->gameObject().activeSelf()) << "still hired";
    EXPECT_EQ(trough->FeedCount(), fed);
    EXPECT_EQ(farmer->pickStack->stackCount, onTable);
}

// Hired, the watermelon farmer and the tomato helper work their fields round by themselves and
// stock their tables.
TEST_F(FieldHelpersTest, MelonAndTomatoHelpersStockTheirTablesFromAFreshField) {
    auto* melons = Switched<FarmingSellingHelper>("WatermelonCropHelper");
    auto* tomatoes = Switched<FarmingFruitHelper>("TomatoHelper");
    ASSERT_TRUE(melons && tomatoes);
    StackHandler* melonTable = melons->pickStack.get();
    StackHandler* tomatoTable = tomatoes->tableStack.get();
    ASSERT_TRUE(melonTable && tomatoTable);
    const int melonsBefore = melonTable->stackCount, tomatoesBefore = tomatoTable->stackCount;
    bool collected = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            collected = collected || tomatoes->_mode == FarmingFruitHelper::Mode::CollectFruit;
            return melonTable->stackCount >= melonsBefore + 4 && tomatoTable->stackCount >= tomatoesBefore + 3;
        },
        240))
        << "melons " << melonTable->stackCount << " tomatoes " << tomatoTable->stackCount << " on the field "
        << tomatoes->cropScriptable->fruitAmount;
    EXPECT_TRUE(collected);
    EXPECT_EQ(tomatoes->cropScriptable->fruitAmount, static_cast<int>(tomatoes->cropScriptable->fruitTransform.size()))
        << "every tomato counted on the field is listed there";
}

// Every trough it serves full, the farmer stays at its rest point even with the field ripe.
TEST_F(FieldHelpersTest, FarmerRestsWhileEveryTroughIsFullEvenWithARipeField) {
    auto* farmer = Switched<FarmingHelper>("CornFieldHelper");
    ASSERT_NE(farmer, nullptr);
    const engine::Vector3 rest = farmer->restPoint->position();
    farmer->feedingAreas = {Trough(16, 16, rest + engine::Vector3{3, 0, 3}), Trough(8, 8, rest + engine::Vector3{-3, 0, 3})};
    FieldAt(*farmer, CropStages::harvest);
    Seconds(4);
    EXPECT_LT(Flat(farmer->transform().position(), rest), 0.2f);
    EXPECT_FALSE(ToolShown(farmer->harvestingTool));
    EXPECT_FALSE(ToolShown(farmer->seedsTool));
    EXPECT_EQ(AtStage(*farmer, CropStages::harvest), 6) << "nothing was cut";

    // One slot eaten: the farmer goes to work.
    farmer->feedingAreas[1]->setAllCrops(7);
    Seconds(2.5);
    EXPECT_TRUE(farmer->farming || AtStage(*farmer, CropStages::harvest) < 6);
    EXPECT_GT(Flat(farmer->transform().position(), rest), 0.5f);
}

// A load goes to the trough emptiest in proportion, the first listed on a tie, and back to the
// field table's drop point when no trough has room.
TEST_F(FieldHelpersTest, LoadGoesToTheTroughEmptiestInProportion) {
    auto* farmer = Switched<FarmingHelper>("CornFieldHelper");
    ASSERT_NE(farmer, nullptr);
    const engine::Vector3 rest = farmer->restPoint->position();
    struct Case {
        int firstSlots, firstFilled, secondSlots, secondFilled;
        int expected;  // index of the trough; -1: the table's drop point
    };
    for (const Case& c : {Case{16, 8, 16, 4, 1}, Case{8, 2, 16, 8, 0}, Case{16, 4, 8, 2, 0}, Case{16, 16, 8, 8, -1},
                          Case{16, 16, 8, 6, 1}}) {
        SCOPED_TRACE(testing::Message() << c.firstFilled << "/" << c.firstSlots << " " << c.secondFilled << "/"
                                        << c.secondSlots);
        FeedingArea* a = Trough(c.firstSlots, c.firstFilled, rest + engine::Vector3{4, 0, 4});
        FeedingArea* b = Trough(c.secondSlots, c.secondFilled, rest + engine::Vector3{-4, 0, 4});
        farmer->feedingAreas = {a, b};
        farmer->NvAgent->ResetPath();
        farmer->HandleDrop();
        const engine::Vector3 want = c.expected < 0 ? farmer->pickStack->dropPoint->position()
                                                    : farmer->feedingAreas[static_cast<size_t>(c.expected)]->transform().position();
        EXPECT_EQ(farmer->_seletedDrop.get(), c.expected < 0 ? nullptr : farmer->feedingAreas[static_cast<size_t>(c.expected)].get());
        EXPECT_LT(Flat(farmer->NvAgent->destination(), want), 0.5f);
    }
}

// A farmer that starts on a field at seeding while crops lie on its table fetches them first, and
// one whose table holds more than the field has patches stops farming.
TEST_F(FieldHelpersTest, FarmerFetchesTheTableFirstAndStopsFarmingOnAnOverfullTable) {
    auto* farmer = Switched<FarmingHelper>("CornFieldHelper");
    ASSERT_NE(farmer, nullptr);
    const engine::Vector3 rest = farmer->restPoint->position();
    farmer->feedingAreas = {Trough(16, 0, rest + engine::Vector3{3, 0, 3})};
    StackHandler* table = farmer->pickStack.get();
    FieldAt(*farmer, CropStages::seeding);
    // More on the table than the field has patches.
    Push(*table, ItemType::corn, 7);
    farmer->farming = true;
    farmer->NvAgent->ResetPath();
    farmer->PerformanceOptimizer = 0;
    Frames(1);
    EXPECT_FALSE(farmer->farming);

    // Two left: starting on the field at seeding, it goes for them first.
    for (int i = 0; i < 5; ++i) table->popObj()->gameObject().SetActive(false);
    ASSERT_EQ(table->stackCount, 2);
    farmer->farming = true;
    farmer->NvAgent->ResetPath();
    farmer->HandleFarming();
    EXPECT_FALSE(farmer->farming);
    ASSERT_TRUE(StepUntil([&] { return farmer->_helperStack->stackCount > 0; }, 20))
        << "loaded at the table " << farmer->transform().position().x << "," << farmer->transform().position().z << " dest "
        << farmer->NvAgent->destination().x << "," << farmer->NvAgent->destination().z << " table "
        << table->transform().position().x << "," << table->transform().position().z << " own "
        << farmer->_helperStack->stackCount << "/" << farmer->_helperStack->maxPickAmount << " farming " << farmer->farming
        << " table " << table->stackCount;
    EXPECT_EQ(AtStage(*farmer, CropStages::seeding), 6) << "nothing seeded on the way";
}

// While the field grows neither farmer walks anywhere, and both put their tools away.
TEST_F(FieldHelpersTest, GrowingFieldGivesNoDestinationAndHidesTheTools) {
    auto* corn = Switched<FarmingHelper>("CornFieldHelper");
    auto* melons = Switched<FarmingSellingHelper>("WatermelonCropHelper");
    ASSERT_TRUE(corn && melons);
    corn->feedingAreas = {Trough(16, 0, corn->restPoint->position() + engine::Vector3{3, 0, 3})};
    for (FarmHelperBase* h : {static_cast<FarmHelperBase*>(corn), static_cast<FarmHelperBase*>(melons)}) {
        SCOPED_TRACE(h->gameObject().name);
        FieldAt(*h, CropStages::growing);
        h->farming = true;
        h->NvAgent->ResetPath();
        h->seedsTool->SetActive(true);
        h->harvestingTool->SetActive(true);
        if (auto* f = dynamic_cast<FarmingHelper*>(h))
            f->HandleFarming();
        else
            static_cast<FarmingSellingHelper*>(h)->HandleFarming();
        EXPECT_FALSE(h->NvAgent->hasPath());
        EXPECT_FALSE(ToolShown(h->seedsTool));
        EXPECT_FALSE(ToolShown(h->harvestingTool));
        EXPECT_EQ(h->cropState, CropStages::growing);
    }
}

// The selling farmer rests at exactly 30 items on its table and works at 29; resting, it keeps a
// path that already ends at its rest point.
TEST_F(FieldHelpersTest, SellingFarmerRestsAtThirtyOnItsTableAndWorksAtTwentyNine) {
    auto* melons = Switched<FarmingSellingHelper>("WatermelonCropHelper");
    ASSERT_NE(melons, nullptr);
    StackHandler* table = melons->pickStack.get();
    ASSERT_NE(table, nullptr);
    FieldAt(*melons, CropStages::harvest);
    Push(*table, ItemType::waterMelon, 30);
    ASSERT_EQ(table->stackCount, 30);
    melons->PerformanceOptimizer = 0;
    Frames(1);
    EXPECT_TRUE(melons->_isResting);
    EXPECT_FALSE(melons->farming);
    EXPECT_FALSE(ToolShown(melons->harvestingTool));

    // A path that ends near the rest point stands; one that ends farther is replaced.
    const engine::Vector3 rest = melons->restPoint->position();
    struct Case {
        float off;
        bool kept;
    };
    for (const Case& c : {Case{0.2f, true}, Case{0.5f, false}}) {
        melons->transform().set_position(rest + engine::Vector3{0, 0, 6});
        melons->NvAgent->Warp(rest + engine::Vector3{0, 0, 6});
        const engine::Vector3 end = rest + engine::Vector3{c.off, 0, 0};
        melons->NvAgent->SetDestination(end);
        melons->PerformanceOptimizer = 0;
        Frames(1);
        EXPECT_LT(Flat(melons->NvAgent->destination(), c.kept ? end : rest), 0.05f) << c.off;
    }

    table->popObj();
    ASSERT_EQ(table->stackCount, 29);
    melons->PerformanceOptimizer = 0;
    Frames(1);
    EXPECT_FALSE(melons->_isResting);
    EXPECT_TRUE(melons->farming);
}

class TomatoHelperTest : public FieldHelpersTest {
  protected:
    void SetUp() override {
        FieldHelpersTest::SetUp();
        helper = Switched<FarmingFruitHelper>("TomatoHelper");
        ASSERT_NE(helper, nullptr);
        data = helper->cropScriptable.get();
        ASSERT_NE(data, nullptr);
        own = helper->pickStack.get();
        ASSERT_NE(own, nullptr);
        own->maxPickAmount = 5;
    }
    // A tomato lying on the ground at a point, listed with the field as fallen.
    gameItem* Fallen(engine::Vector3 at) {
        gameItem* t = hub->poolManager->getItem(ItemType::tomato);
        t->transform().SetParent(nullptr);
        t->gameObject().SetActive(true);
        t->transform().set_position(at);
        if (auto* s = t->GetComponent<engine::SphereCollider>()) s->set_enabled(true);
        data->fruitAmount += 1;
        data->fruitTransform.emplace_back(&t->transform());
        PrefManager::set_TomatoInfields(1);
        return t;
    }
    engine::Vector3 Ahead(float d) const {
        return helper->transform().position() + helper->transform().forward() * d;
    }
    FarmingFruitHelper* helper = nullptr;
    CropsData* data = nullptr;
    StackHandler* own = nullptr;
};

// A tomato touching a helper with room is taken: off the ground and the field's count; with no
// room it stays where it lies and keeps counting.
TEST_F(TomatoHelperTest, ContactTakesATomatoOnlyWithRoom) {
    gameItem* first = Fallen(Ahead(1.2f));
    auto* sphere = first->GetComponent<engine::SphereCollider>();
    ASSERT_NE(sphere, nullptr);
    const int saved = PrefManager::TomatoInfields();
    Frames(3);
    EXPECT_EQ(own->stackCount, 1);
    ASSERT_EQ(own->stackList[0].objStack.size(), 1u);
    EXPECT_EQ(own->stackList[0].objStack[0].get(), first);
    EXPECT_FALSE(sphere->enabled());
    EXPECT_EQ(data->fruitAmount, 0);
    EXPECT_EQ(PrefManager::TomatoInfields(), saved - 1);
    EXPECT_TRUE(data->fruitTransform.empty());

    own->maxPickAmount = 1;  // full now
    gameItem* second = Fallen(Ahead(1.0f));
    Frames(3);
    EXPECT_EQ(own->stackCount, 1);
    EXPECT_TRUE(second->GetComponent<engine::SphereCollider>()->enabled());
    EXPECT_EQ(data->fruitAmount, 1);
    ASSERT_EQ(data->fruitTransform.size(), 1u);
    EXPECT_EQ(data->fruitTransform[0].get(), &second->transform());
}

// After the last tomato the helper delivers first and starts seeding only within 1.6 of its drop
// point; a tomato that falls while it seeds sends it back to collecting, searching from the first.
TEST_F(TomatoHelperTest, LastTomatoIsDeliveredBeforeSeedingAndANewOneInterruptsSeeding) {
    StackHandler* table = helper->tableStack.get();
    ASSERT_NE(table, nullptr);
    const int onTable = table->stackCount;
    Fallen(Ahead(4.0f));  // seen at a tick first: the helper switches to collecting and goes for it
    ASSERT_TRUE(StepUntil([&] { return own->stackCount == 1; }, 6));
    const engine::Vector3 drop = helper->dropPoint->position();
    bool seededEarly = false;
    ASSERT_TRUE(StepUntil(
        [&] {
            const float d = Flat(helper->transform().position(), drop);
            if (d > 1.6f + 0.01f && (helper->_mode == FarmingFruitHelper::Mode::Seed || ToolShown(helper->seedsTool)))
                seededEarly = true;
            return helper->_mode == FarmingFruitHelper::Mode::Seed;
        },
        30));
    EXPECT_FALSE(seededEarly);
    EXPECT_LE(Flat(helper->transform().position(), drop), 1.6f + 0.01f);
    Seconds(1);
    EXPECT_EQ(table->stackCount, onTable + 1) << "the drop zone took the load";
    EXPECT_EQ(own->stackCount, 0);

    // Two tomatoes fall far off while it seeds; its search had moved on to the second entry.
    const engine::Vector3 field = w().FindPath("AreaContent_tomatoArea1/TomatoField1")->transform().position();
    Fallen(field + engine::Vector3{2, 0, 3});
    Fallen(field + engine::Vector3{-2, 0, 3});
    helper->_fruitIndex = 1;
    Seconds(0.25);
    EXPECT_EQ(helper->_mode, FarmingFruitHelper::Mode::CollectFruit);
    EXPECT_EQ(helper->_fruitIndex, 0);
    EXPECT_FALSE(helper->_pendingDumpBeforeSeeding);
}

// With its table at 30 the helper rests with no tool and forgets a pending delivery; at 29 it works.
TEST_F(TomatoHelperTest, RestsAtThirtyOnTheTableAndWorksAtTwentyNine) {
    StackHandler* table = helper->tableStack.get();
    Push(*table, ItemType::tomato, 30 - table->stackCount);
    ASSERT_EQ(table->stackCount, 30);
    helper->_pendingDumpBeforeSeeding = true;
    helper->vacuumTool->SetActive(true);
    helper->seedsTool->SetActive(true);
    Seconds(0.25);
    EXPECT_TRUE(helper->_isResting);
    EXPECT_FALSE(helper->_pendingDumpBeforeSeeding);
    EXPECT_FALSE(ToolShown(helper->vacuumTool));
    EXPECT_FALSE(ToolShown(helper->seedsTool));

    table->popObj()->gameObject().SetActive(false);
    Seconds(0.25);
    EXPECT_FALSE(helper->_isResting);
}

// The searches start at the last hit and go round the list once; MoveNear stops short by at most 2
// and walks straight onto a target closer than 0.1.
TEST_F(TomatoHelperTest, SearchesResumeAtTheLastHitAndMoveNearClampsItsBackOff) {
    std::vector<engine::Ref<engine::Transform>> list;
    for (int i = 0; i < 3; ++i) list.emplace_back(&w().CreateGameObject("Spot" + std::to_string(i))->transform());
    helper->_fruitIndex = 1;
    EXPECT_EQ(helper->NextValidFruit(list), list[1].get());
    EXPECT_EQ(helper->NextValidFruit(list), list[1].get()) << "still valid: chosen again";
    list[1]->gameObject().SetActive(false);
    EXPECT_EQ(helper->NextValidFruit(list), list[2].get());
    list[2]->gameObject().SetActive(false);
    EXPECT_EQ(helper->NextValidFruit(list), list[0].get()) << "round to the first entry";
    EXPECT_EQ(helper->_fruitIndex, 0);
    list[0]->gameObject().SetActive(false);
    EXPECT_EQ(helper->NextValidFruit(list), nullptr);
    helper->_fruitIndex = 7;
    list[2]->gameObject().SetActive(true);
    EXPECT_EQ(helper->NextValidFruit(list), list[2].get()) << "an index past the list starts at 0";

    FieldAt(*helper, CropStages::seeding);
    ASSERT_EQ(helper->crops.size(), 6u);
    helper->_patchIndex = 4;
    EXPECT_EQ(helper->NextPatchAtStage(CropStages::seeding), helper->Crop(4));
    dynamic_cast<CropPatchBase*>(helper->Crop(4))->cropStage = CropStages::watering;
    dynamic_cast<CropPatchBase*>(helper->Crop(5))->cropStage = CropStages::watering;
    EXPECT_EQ(helper->NextPatchAtStage(CropStages::seeding), helper->Crop(0));
    EXPECT_EQ(helper->_patchIndex, 0);

    const engine::Vector3 at = helper->transform().position();
    struct Case {
        engine::Vector3 target;
        float backOff;
        engine::Vector3 expected;
    };
    for (const Case& c : {Case{at + engine::Vector3{0.05f, 0, 0.05f}, 0.7f, at + engine::Vector3{0.05f, 0, 0.05f}},
                          Case{at + engine::Vector3{6, 0, 0}, 5, at + engine::Vector3{4, 0, 0}},
                          Case{at + engine::Vector3{0, 0, 6}, 0.7f, at + engine::Vector3{0, 0, 5.3f}},
                          Case{at + engine::Vector3{6, 0, 0}, -1, at + engine::Vector3{6, 0, 0}}}) {
        helper->NvAgent->ResetPath();
        helper->MoveNear(c.target, c.backOff);
        EXPECT_LT(Flat(helper->NvAgent->destination(), c.expected), 0.01f) << c.backOff;
    }
}

// Helpers lacking parts of their scene rest, say so once each, and skip what is not a patch.
TEST_F(FieldHelpersTest, HelpersLackingTheirFieldRestAndSaySoOnce) {
    const engine::Vector3 at{40, 0, -40};
    engine::GameObject* body = MakeHelperBody(w(), "BareFarmer", at);
    MakeHelperStack(w(), *body, ItemType::corn);
    auto* bare = body->AddComponent<FarmingHelper>();
    bare->restPoint = MakeHelperPoint(w(), "BareRest", at);
    auto* corn = Find<FarmingHelper>("CornFieldHelper");
    ASSERT_NE(corn, nullptr);
    bare->cropsPatches = {&w().CreateGameObject("NotAPatch")->transform(), corn->cropsPatches[0]};
    engine::Debug::StartCapture();
    body->SetActive(true);
    Seconds(3.5);
    engine::Debug::StopCapture();
    EXPECT_EQ(bare->crops.size(), 1u) << "only the patch is kept";
    for (const char* what : {"no field record", "no field table", "no troughs"}) {
        int lines = 0;
        for (const auto& l : engine::Debug::captured()) lines += l.text.find(what) != std::string::npos;
        EXPECT_EQ(lines, 1) << what;
    }
    EXPECT_LT(Flat(body->transform().position(), at), 0.2f);

    // Without a rest point a walk in progress is cleared.
    bare->restPoint = nullptr;
    bare->NvAgent->SetDestination(at + engine::Vector3{0, 0, 8});
    ASSERT_TRUE(bare->NvAgent->hasPath());
    bare->PerformanceOptimizer = 0;
    Frames(1);
    EXPECT_FALSE(bare->NvAgent->hasPath());

    // The selling farmer without its table rests too.
    auto* melons = Switched<FarmingSellingHelper>("WatermelonCropHelper");
    ASSERT_NE(melons, nullptr);
    melons->pickStack = nullptr;
    melons->PerformanceOptimizer = 0;
    Frames(1);
    EXPECT_TRUE(melons->_isResting);
    EXPECT_FALSE(melons->farming);
}

// Without a drop point the tomato helper's pending delivery ends at once: it seeds.
TEST_F(TomatoHelperTest, WithoutADropPointItSeedsAtOnce) {
    helper->dropPoint = nullptr;
    helper->_mode = FarmingFruitHelper::Mode::CollectFruit;
    helper->_pendingDumpBeforeSeeding = true;
    Seconds(0.25);
    EXPECT_FALSE(helper->_pendingDumpBeforeSeeding);
    EXPECT_EQ(helper->_mode, FarmingFruitHelper::Mode::Seed);
}

}  // namespace
