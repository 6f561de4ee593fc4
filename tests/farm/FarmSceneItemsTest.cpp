/*
 * Checks the built farm scene before any play: that the item pool can supply every item kind, and
 * that the player's rig is wired to the hub, its stack and its animator. The tests use the
 * fixture's hub and pool directly, without building a scene themselves. Pointers that later lines
 * follow are asserted, so a missing one ends the test there, while plain values are only expected,
 * so one run can report several mismatches.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ItemManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "farm/AnimationConstants.h"
#include "farm/playerHerdControl.h"
#include "tests/farm/FarmTestWorld.h"

using farm_test::FarmTestWorld;

namespace {
class FarmSceneItemsTest : public FarmTestWorld {};
}  // namespace

// The kinds are walked by number from 0 up to kItemTypeCount, so a kind added to the enum within
// that range fails here until it has a template and a pool entry.
TEST_F(FarmSceneItemsTest, EveryItemKindHasAPoolEntryAndATemplateOfItsKind) {
    ItemManager* items = hub->itemManager.get();
    ASSERT_NE(items, nullptr);
    for (int i = 0; i < kItemTypeCount; ++i) {
        const auto type = static_cast<ItemType>(i);
        ASSERT_NE(items->retrieveItem(type), nullptr) << i;
        // Counting the matches, not stopping at the first, also catches a kind that was entered
        // twice.
        int entries = 0;
        for (const auto& p : pool->itemPools)
            if (p.itemType == type) {
                ++entries;
                EXPECT_EQ(p.gameItemList.size(), static_cast<size_t>(kPooledItemsPerKind)) << i;
                for (const auto& o : p.gameItemList) EXPECT_FALSE(o->activeSelf()) << i;  // authored hidden
            }
        EXPECT_EQ(entries, 1) << i;
        // Taking every pooled one and one more makes a copy of the template.
        for (int n = 0; n <= kPooledItemsPerKind; ++n) {
            // Nothing is given back inside the loop, so the last pass finds the pooled items used
            // up. The copy must meet the same checks as they do.
            gameItem* item = pool->getItem(type);
            ASSERT_NE(item, nullptr) << i;
            EXPECT_EQ(item->itemtype, type) << i;
            ASSERT_NE(item->visual(), nullptr) << i;
        }
    }
    // Checked once after the loop, so it covers the requests for all kinds.
    EXPECT_FALSE(Logged("PoolManager: no"));
}

TEST_F(FarmSceneItemsTest, PlayerRigStandsAtTheStartWithItsStackCratesAndJoystick) {
    PlayerController* player = hub->playerController.get();
    ASSERT_NE(player, nullptr);
    engine::GameObject& go = player->gameObject();
    EXPECT_EQ(go.tag, "Player");
    EXPECT_EQ(go.transform().position(), FarmLayout::Load().Get("playerStart").position);
    ASSERT_NE(player->GetRigidbody(), nullptr);
    // The constraints are a set of bits, so this holds whichever other axes are frozen too.
    EXPECT_TRUE(player->GetRigidbody()->constraints & engine::RigidbodyConstraints::FreezePositionY);
    bool trigger = false;
    // One trigger among the colliders is enough; the others may be solid.
    for (auto* c : go.GetComponents<engine::Collider>()) trigger |= c->isTrigger;
    EXPECT_TRUE(trigger);

    StackHandler* stack = player->GetPlayerStack();
    ASSERT_EQ(stack, hub->playerStackController.get());
    EXPECT_TRUE(stack->isPlayer);
    EXPECT_EQ(stack->stackType, StackType::general);
    EXPECT_EQ(stack->storingType, ItemType::none);
    // One crate per two items of twice the largest carrying value (the authored tables top at 14).
    EXPECT_EQ(stack->crates.size(), 14u);
    // Twice 14 is 28 items, and two to a crate gives the 14 above. The player's own list must be
    // of the same length as the stack's.
    EXPECT_EQ(player->crates.size(), stack->crates.size());
    EXPECT_EQ(stack->herdControl.get(), hub->playerHerdController.get());
    EXPECT_TRUE(hub->playerHerdController->herds.empty());
    // The list holds addresses of the player's fields, so each is tested for being set before it
    // is followed to see that it starts hidden.
    for (auto* tool : {&player->sword, &player->hammer, &player->wateringCan, &player->seedingSack,
                       &player->harvestingTool, &player->Vaccum, &player->rakingTool, &player->fullPopup,
                       &player->taskTimerObj}) {
        ASSERT_TRUE(*tool);
        EXPECT_FALSE((*tool)->activeSelf());
    }
    ASSERT_TRUE(player->swayTransform);
    ASSERT_TRUE(hub->joyStick);
    ASSERT_TRUE(hub->joystickBackground);
    // The addresses are compared: the player must read the very joystick object the hub holds, not
    // another one like it.
    EXPECT_EQ(&player->joystick->gameObject(), hub->joyStick.get());
    ASSERT_TRUE(player->targetAnim);
    std::vector<std::string> names;
    // The names are gathered first so that their order does not matter and extra parameters are
    // allowed. Each missing name is then reported by itself.
    for (const auto& p : player->targetAnim->controller()->parameters) names.push_back(p.name);
    for (const char* n :
         {"speed", "speedMultiplier", "actionIndex", AnimationConstants::VaccumeAnim,
          AnimationConstants::SwordAnim, AnimationConstants::CarryingAnim, AnimationConstants::SeedingAnim,
          AnimationConstants::FeedingAnim, AnimationConstants::ScytheAnim, AnimationConstants::CuttingAnim,
          AnimationConstants::WateringAnim, AnimationConstants::EndMasking, AnimationConstants::Raking})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
}
