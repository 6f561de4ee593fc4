/*
 * Checks the panel that sums up what the player carries: one row per kind, a total against the
 * capacity, and a fill bar. Carry writes slots straight into the player's stack, UpdateStackUI
 * recomputes the panel from them, and the helpers read the result by path. The panel does not
 * change until UpdateStackUI is called.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/gameItem.h"
#include "tests/core/HudWorld.h"

namespace {

using hud_test::HudWorld;

class HudStackPanelTest : public HudWorld {
  protected:
    void SetUp() override {
        HudWorld::SetUp();
        OpenHud();
    }
    // Lays the player's stack out column by column, bottom first; nullopt is an empty slot.
    void Carry(const std::vector<std::vector<std::optional<ItemType>>>& columns, int maxPickAmount) {
        playerStack->maxPickAmount = maxPickAmount;
        for (size_t c = 0; c < columns.size(); ++c) {
            // Only columns that HudWorld created may be indexed, which is two. A column left out
            // of the call keeps its earlier contents.
            auto& slots = playerStack->stackList[c].objStack;
            slots.clear();
            for (const auto& kind : columns[c]) {
                if (!kind) {
                    // An empty reference still takes up a slot, so the items above it keep their
                    // height.
                    slots.emplace_back();
                    continue;
                }
                auto* item = w().CreateGameObject("Carried")->AddComponent<gameItem>();
                item->itemtype = *kind;
                slots.emplace_back(item);
            }
        }
    }
    static std::string Text(const std::string& path) {
        engine::GameObject* go = Find(path);
        auto* t = go ? go->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    static float Fill() {
        return Find("StackingUi/FillerStack")->GetComponent<engine::Image>()->fillAmount();
    }
};

TEST_F(HudStackPanelTest, RowsCountTotalAndFillFollowTheStackAndAnEmptyStackHidesThePanel) {
    using I = ItemType;
    // 7 items over two columns, with an empty slot; base capacity 6 (the crates hold 12).
    Carry({{I::milkBottle, I::wheat, I::milkBottle, I::wheat},
           {I::milkBottle, std::nullopt, I::egg, I::milkBottle}},
          6);
    hud->UpdateStackUI();

    EXPECT_TRUE(Shown("GameWindow/Popup/StackingUi"));
    EXPECT_EQ(Text("StackingUi/TotalCountText"), "7/12");
    EXPECT_FLOAT_EQ(Fill(), 7.0f / 12.0f);
    EXPECT_TRUE(Shown("StackingUi/Row_milkBottle"));
    EXPECT_EQ(Text("StackingUi/Row_milkBottle/Count"), "4");
    EXPECT_EQ(Text("StackingUi/Row_wheat/Count"), "2");
    EXPECT_EQ(Text("StackingUi/Row_egg/Count"), "1");
    EXPECT_FALSE(Shown("StackingUi/Row_cheese"));

    // Covers both forms of empty: a column without slots and one whose only slot holds nothing.
    // The total and fill are still rewritten while the panel hides.
    Carry({{}, {std::nullopt}}, 6);
    hud->UpdateStackUI();
    EXPECT_FALSE(Shown("GameWindow/Popup/StackingUi"));
    EXPECT_EQ(Text("StackingUi/TotalCountText"), "0/12");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(Shown("StackingUi/Row_milkBottle"));
}

TEST_F(HudStackPanelTest, WithoutThePlayersStackThePanelIsLeftAsItIsAndSaysSoOnce) {
    hud->stackHandler = {};
    hud->UpdateStackUI();
    hud->UpdateStackUI();
    int said = 0;
    // Counts matching lines because two updates must give exactly one message; a plain search
    // would also accept a repeat.
    for (const engine::LogLine& line : engine::Debug::captured())
        said += line.text.find("GameWindow: no player's stack") != std::string::npos ? 1 : 0;
    EXPECT_EQ(said, 1);
    EXPECT_FALSE(Shown("GameWindow/Popup/StackingUi"));
}

}  // namespace
