/*
 * Checks two object pools. The item pool keeps a list per item kind, where an object's own active
 * flag marks it as taken: handing out activates the first inactive entry, and deactivating an
 * object gives it back. When no entry is free, it appends a copy made from the template that the
 * item manager names for that kind. The generic pool instead works by component type, prepares
 * hidden copies under one parent and takes objects back through Despawn.
 */
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "core/ItemManager.h"
#include "core/PoolManager.h"
#include "core/PoolManagerTest.h"
#include "core/PoolSamples.h"
#include "engine/tween/Tweens.h"
#include "tests/core/CoreTestWorld.h"

namespace {

// The item component as the pool sees it.
class TestItem : public engine::Component {
public:
    // Starts as none, so a copy that reads milkBottle must have come through the prefab builder.
    ItemType kind = ItemType::none;
};

class ItemPoolsTest : public core_test::CoreTestWorld {
protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        w().RegisterPrefab("milk", [](engine::World& world) {
            engine::GameObject* go = world.CreateGameObject("milk");
            go->AddComponent<TestItem>()->kind = ItemType::milkBottle;
            // A place away from the origin lets a test tell the template's own position from a
            // default one.
            go->transform().set_localPosition({5, 0, 0});
            world.CreateGameObject("visual", &go->transform());
            return go;
        });
        hubObject = w().CreateGameObject("GameManager");
        hubObject->AddComponent<GameManager>()->set_enabled(false);  // only its references are used
        items = w().CreateGameObject("ItemManager")->AddComponent<ItemManager>();
        // Links the kind to the prefab name used for new copies. No other kind is listed, which
        // the missing-template test relies on.
        items->itemKeeper->items.push_back({ItemType::milkBottle, "milk"});
        // Goes through the static instance, so the hub component has to be added first even though
        // it is disabled.
        GameManager::instance->itemManager = items;
        pools = w().CreateGameObject("PoolManager")->AddComponent<PoolManager>();
    }
    void TearDown() override {
        CoreTestWorld::TearDown();
    }
    // Makes an item without going through the pool, as if placed in the scene by hand. Inactive
    // means free to hand out, active means already taken.
    engine::GameObject* Authored(engine::Transform* parent = nullptr, bool active = false) {
        engine::GameObject* go = w().Instantiate("milk", parent);
        go->SetActive(active);
        return go;
    }
    // Reads the first pool only, so a test must add one before calling this.
    std::vector<engine::GameObject*> List() {
        std::vector<engine::GameObject*> out;
        for (auto& r : pools->itemPools[0].gameItemList) out.push_back(r.get());
        return out;
    }

    engine::GameObject* hubObject = nullptr;
    ItemManager* items = nullptr;
    PoolManager* pools = nullptr;
};

}  // namespace

TEST_F(ItemPoolsTest, AllTakenAppendsOneCopyAndTheFirstFreeInListOrderIsReused) {
    engine::GameObject *a = Authored(), *b = Authored();
    pools->itemPools.push_back({ItemType::milkBottle, {a, b}});
    EXPECT_EQ(pools->getItemObject(ItemType::milkBottle), a);
    EXPECT_EQ(pools->getItemObject(ItemType::milkBottle), b);
    EXPECT_TRUE(a->activeSelf());

    // Both listed items are now active, so this request has to grow the list from 2 to 3.
    TestItem* copy = pools->getItem<TestItem>(ItemType::milkBottle);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->kind, ItemType::milkBottle);
    EXPECT_EQ(List().size(), 3u);
    EXPECT_EQ(List()[2], &copy->gameObject());
    EXPECT_EQ(copy->transform().parent(), nullptr);
    EXPECT_EQ(copy->transform().position(), (engine::Vector3{5, 0, 0}));  // the template's own place

    copy->gameObject().SetActive(false);
    EXPECT_EQ(pools->getItemObject(ItemType::milkBottle), &copy->gameObject());
    copy->gameObject().SetActive(false);
    // Now b at index 1 and the copy at index 2 are both free while a is still taken, so list order
    // decides and not which was given back first.
    b->SetActive(false);
    EXPECT_EQ(pools->getItemObject(ItemType::milkBottle), b);  // the earlier one first
    EXPECT_EQ(List().size(), 3u);
}

TEST_F(ItemPoolsTest, AnItemShownItselfUnderAHiddenParentIsHeldAndNeverHandedOut) {
    engine::GameObject* table = w().CreateGameObject("HiddenTable");
    table->SetActive(false);
    // Active itself but not in the hierarchy. A pool that tested visibility in the hierarchy would
    // take it off the hidden table.
    engine::GameObject* held = Authored(&table->transform(), true);
    engine::GameObject* free = Authored();
    pools->itemPools.push_back({ItemType::milkBottle, {held, free}});
    EXPECT_EQ(pools->getItemObject(ItemType::milkBottle), free);
    // With one item held and the other just taken, nothing is free and a third must be made.
    engine::GameObject* next = pools->getItemObject(ItemType::milkBottle);
    EXPECT_NE(next, held);
    EXPECT_EQ(List().size(), 3u);
    EXPECT_EQ(held->transform().parent(), &table->transform());
}

TEST_F(ItemPoolsTest, HandOutKillsAPreviousOwnersTweenWithoutItsCompletion) {
    engine::GameObject* a = Authored();
    pools->itemPools.push_back({ItemType::milkBottle, {a}});
    engine::GameObject* item = pools->getItemObject(ItemType::milkBottle);
    bool completed = false;
    engine::Tweens::Get().Move(item->transform(), {9, 9, 9}, 0.5f)->OnComplete([&] {
        completed = true;
        item->SetActive(false);
    });
    engine::Tweens::Get().Scale(*item->transform().GetChild(0), 3.0f, 0.5f);
    Frames(5);
    item->SetActive(false);  // given back while its flight still runs
    ASSERT_EQ(pools->getItemObject(ItemType::milkBottle), item);
    const engine::Vector3 at = item->transform().position();
    // Outlasts the half-second move. Had the old tween survived, the item would have ended at 9,
    // 9, 9 and its completion would have hidden it from the new owner.
    Seconds(1);
    EXPECT_FALSE(completed);
    EXPECT_TRUE(item->activeSelf());
    EXPECT_EQ(item->transform().position(), at);
}

TEST_F(ItemPoolsTest, AKindWithoutPoolOrTemplateGivesNothingAndSaysSo) {
    EXPECT_EQ(pools->getItemObject(ItemType::steak), nullptr);
    EXPECT_TRUE(Logged("PoolManager: no pool for item kind 20"));
    // An empty pool gets past the first check, so the failure moves on to the missing template.
    pools->itemPools.push_back({ItemType::steak, {}});
    EXPECT_EQ(pools->getItemObject(ItemType::steak), nullptr);
    EXPECT_TRUE(Logged("PoolManager: no template for item kind 20"));
}

TEST_F(ItemPoolsTest, GenericPoolPrewarmsHiddenCopiesAndQueuesGivenBackOnesLast) {
    using namespace Assets::Brimvale::Scripts;
    w().RegisterPrefab("apple", [](engine::World& world) {
        engine::GameObject* go = world.CreateGameObject("apple");
        go->AddComponent<Apple>();
        return go;
    });
    w().RegisterPrefab("stone", [](engine::World& world) { return world.CreateGameObject("stone"); });
    // The stone has no item component and comes first, so the test also shows that skipping it
    // does not stop the apple from being prepared.
    PoolManagerTest pool({"stone", "apple"});
    ASSERT_NE(pool.Parent(), nullptr);
    EXPECT_EQ(pool.Parent()->gameObject().name, "Runtime Pool");
    Frames(3);
    ASSERT_TRUE(pool.prewarmed());
    // Only one kind was prepared, so the parent holds exactly one batch.
    EXPECT_EQ(pool.Parent()->childCount(), PoolManagerTest::INIT_COUNT);  // the stone was skipped
    for (engine::Transform* c : pool.Parent()->children()) EXPECT_FALSE(c->gameObject().activeSelf());

    Apple* first = pool.Spawn<Apple>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->gameObject().activeSelf());
    pool.Despawn(first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_NE(pool.Spawn<Apple>(), first);  // the given-back one waits behind the others

    Mango* stray = w().CreateGameObject("mango")->AddComponent<Mango>();
    // Mango was never given to this pool, so the object must be left active and untouched, with
    // its type named in the log. Asking for the equally unknown Orange gives null.
    pool.Despawn(stray);
    EXPECT_TRUE(Logged("Trying to despawn item of unknown type: Mango"));
    EXPECT_TRUE(stray->gameObject().activeSelf());
    EXPECT_EQ(pool.Spawn<Orange>(), nullptr);
}
