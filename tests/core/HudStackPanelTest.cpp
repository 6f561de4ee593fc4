#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/core/HudWorld.h"

namespace {

using hud_test::HudWorld;

class HudStackPanelTest : public HudWorld {
  protected:
    HudLinks::StackView view;
    void SetUp() override {
        HudWorld::SetUp();
        HudLinks::stackContents = [this](const engine::Ref<StackHandler>&) { return view; };
        OpenHud();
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
    view.columns = {{I::milkBottle, I::wheat, I::milkBottle, I::wheat},
                    {I::milkBottle, std::nullopt, I::egg, I::milkBottle}};
    view.maxPickAmount = 6;
    hud->UpdateStackUI();

    EXPECT_TRUE(Shown("GameWindow/Popup/StackingUi"));
    EXPECT_EQ(Text("StackingUi/TotalCountText"), "7/12");
    EXPECT_FLOAT_EQ(Fill(), 7.0f / 12.0f);
    EXPECT_TRUE(Shown("StackingUi/Row_milkBottle"));
    EXPECT_EQ(Text("StackingUi/Row_milkBottle/Count"), "4");
    EXPECT_EQ(Text("StackingUi/Row_wheat/Count"), "2");
    EXPECT_EQ(Text("StackingUi/Row_egg/Count"), "1");
    EXPECT_FALSE(Shown("StackingUi/Row_cheese"));

    view.columns = {{}, {std::nullopt}};
    hud->UpdateStackUI();
    EXPECT_FALSE(Shown("GameWindow/Popup/StackingUi"));
    EXPECT_EQ(Text("StackingUi/TotalCountText"), "0/12");
    EXPECT_FLOAT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(Shown("StackingUi/Row_milkBottle"));
}

TEST_F(HudStackPanelTest, WithoutAStackLinkThePanelIsLeftAsItIsAndSaysSo) {
    HudLinks::stackContents = nullptr;
    hud->UpdateStackUI();
    EXPECT_TRUE(Logged("GameWindow.UpdateStackUI: the player's stack: not built yet"));
    EXPECT_FALSE(Shown("GameWindow/Popup/StackingUi"));
}

}  // namespace
