// The booster window that sells the milk, wool and ostrich-egg boosters away from their pads, and
// the season pass's multiplier boosters, which end by the game clock while the farm runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AdjustLocalizedText.h"
#include "core/CropBooster.h"
#include "core/GameSavedDataManager.h"
#include "core/XpBooster.h"
#include "engine/Clock.h"
#include "engine/json/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/BoosterWindow.h"
#include "trade/MilkBooster.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/OstrichEggBooster.h"
#include "trade/WoolBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::BoosterWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;

class BoosterWindowFarmTest : public app_test::HudFarmWorld {
  protected:
    void At(int day, int h, int m, int s) {
        w().simulatedClock()->SetUtcTicks(engine::UtcTicksFromCivil(2025, 1, day, h, m, s));
    }
    void Start() {
        save->set_tutorialCompleted(1);
        LoadFarm();
        save->set_tutorialCompleted(1);
        window = hub->uiManager->GetWindow<BoosterWindow>();
        ASSERT_NE(window, nullptr) << "registered with the window manager";
    }
    void SetGems(int gems) { save->set_gem(gems - save->gem()); }
    BoosterWindow& Open(int index) {
        window->boosterIndex = index;
        hub->uiManager->OpenWindow<BoosterWindow>();
        return *window;
    }
    void Press(const char* button) {
        ASSERT_TRUE(engine::ui::press(std::string("Canvas/BoosterWindow/Popup/") + button)) << button;
        Frames(1);
    }
    std::string Shown(const engine::Ref<AdjustLocalizedText>& label) {
        return label->GetComponent<engine::Text>()->text;
    }
    const std::vector<std::shared_ptr<Booster>>& Listed() const {
        return save->data().userSavedData.customizations.boosters;
    }

    BoosterWindow* window = nullptr;
};

TEST_F(BoosterWindowFarmTest, TheWindowShowsThePicksPriceAndPaysAtThatPad) {
    Start();
    MilkBooster& milk = *hub->milkBoosterManager.get();
    WoolBooster& wool = *hub->woolBoosterManager.get();
    OstrichEggBooster& eggs = *hub->ostrichEggBoosterManager.get();
    ASSERT_EQ(window->gemAmount, (std::vector<int>{milk.gemAmount, wool.gemAmount, eggs.gemAmount}))
        << "the shown prices are the pads' own";
    ASSERT_GT(wool.gemAmount, 0);

    Open(1);
    EXPECT_EQ(window->boosterTypeImage->spriteId, window->boosterTypeSprite[1]);
    EXPECT_EQ(Shown(window->boosterTypeText), window->boosterTypeString[1]);
    EXPECT_EQ(window->gemText->text, std::to_string(wool.gemAmount));

    SetGems(wool.gemAmount - 1);
    Press("GemButton");
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughGemWindow>()) << "a shortage replaces the window";
    EXPECT_FALSE(wool.IsBoosterActive());
    EXPECT_EQ(save->gem(), wool.gemAmount - 1);
    Seconds(1);  // the window has shrunk away

    // The pad charges its own price, whatever the window shows.
    window->gemAmount[1] = 1;
    SetGems(wool.gemAmount + 3);
    Open(1);
    EXPECT_EQ(window->gemText->text, "1");
    Press("GemButton");
    EXPECT_TRUE(wool.IsBoosterActive());
    EXPECT_EQ(save->gem(), 3);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>()) << "the purchase goes back to the HUD";
    EXPECT_FALSE(milk.IsBoosterActive());
    EXPECT_FALSE(eggs.IsBoosterActive());

    // A running booster is not sold again; an index past the three does nothing.
    SetGems(100);
    Open(1);
    Press("GemButton");
    Press("AdButton");
    Seconds(5);
    EXPECT_EQ(save->gem(), 100);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<BoosterWindow>());
    for (int index : {3, -1}) {
        window->boosterIndex = index;
        window->WithGems();
        window->WithAD();
    }
    Seconds(5);
    EXPECT_EQ(save->gem(), 100);
    EXPECT_FALSE(milk.IsBoosterActive());
    EXPECT_FALSE(eggs.IsBoosterActive());

    // Its advertisement goes to the picked pad; the close button goes back to the HUD.
    Open(2);
    Press("AdButton");
    for (int i = 0; i < 60 * 20 && !eggs.IsBoosterActive(); ++i) Frames(1);
    EXPECT_TRUE(eggs.IsBoosterActive());
    EXPECT_EQ(save->gem(), 100);
    Open(0);
    Press("CloseBtn");
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
}

TEST_F(BoosterWindowFarmTest, AnXpBoosterMultipliesGrantsUntilTheNewestOneEnds) {
    At(1, 10, 0, 0);
    Start();
    save->set_level(3 - save->level());
    save->set_resetXP(0);
    hub->xpRquired = hub->calculateXpRequired(save->level());
    ASSERT_GT(hub->xpRquired, 60);

    auto first = XpBooster::Create(24, 2);
    EXPECT_FLOAT_EQ(save->XpMultiplier(), 2) << "in force at once";
    hub->GivePlayerXP(50, true);
    EXPECT_EQ(save->xp(), 100);

    // A later, shorter one replaces the multiplier; the list holds both.
    At(1, 11, 0, 0);
    auto second = XpBooster::Create(1, 3);
    EXPECT_FLOAT_EQ(save->XpMultiplier(), 3);
    ASSERT_EQ(Listed().size(), 2u);
    auto crop = CropBooster::Create(48, 1.5f);
    EXPECT_FLOAT_EQ(save->CropMultiplier(), 1.5f);

    // The newest XP booster ends within a minute of its end: its kind goes, the crop one stays.
    At(1, 12, 0, 10);
    Seconds(61);
    EXPECT_FLOAT_EQ(save->XpMultiplier(), 0);
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(Listed()[0], crop);
    EXPECT_FLOAT_EQ(save->CropMultiplier(), 1.5f);
    hub->GivePlayerXP(5, true);
    EXPECT_EQ(save->xp(), 105);

    // An older booster's end changes nothing while a newer one of its kind runs.
    At(2, 9, 0, 0);
    XpBooster::Create(1, 4);
    At(2, 9, 30, 0);
    XpBooster::Create(24, 5);
    At(2, 10, 30, 0);
    Seconds(61);
    EXPECT_FLOAT_EQ(save->XpMultiplier(), 5);
    EXPECT_EQ(Listed().size(), 3u);
}

TEST_F(BoosterWindowFarmTest, SavedBoostersKeepTheirKindAndOlderUntypedOnesOnlyExpire) {
    At(1, 10, 0, 0);
    // A save from before the kinds were written, with one that ended and one that runs on, and a
    // typed one that has ended while the game was closed.
    userData saved;
    engine::Json::Read(R"({"customizations":{"xpMulitplier":2,"boosters":[)"
                       R"({"startTime":"2025-01-01T08:00:00Z","endTime":"2025-01-01T09:00:00Z","isCompleted":false,"multiplier":2},)"
                       R"({"startTime":"2025-01-01T08:00:00Z","endTime":"2025-01-01T11:00:00Z","isCompleted":false,"multiplier":2},)"
                       R"({"$type":"CropBooster, brimvale","startTime":"2025-01-01T08:00:00Z","endTime":"2025-01-01T09:30:00Z","isCompleted":false,"multiplier":3}]}})",
                       saved, "userData");
    save->data().userSavedData = saved;
    save->set_CropMultiplier(3);
    Start();
    // The play-start check: the ended untyped entry goes without touching a multiplier, the ended
    // crop booster takes its multiplier with it.
    ASSERT_EQ(Listed().size(), 1u);
    EXPECT_EQ(typeid(*Listed()[0]), typeid(Booster));
    EXPECT_FLOAT_EQ(save->XpMultiplier(), 2);
    EXPECT_FLOAT_EQ(save->CropMultiplier(), 0);

    // Written back, each entry names its kind, and reads back as that kind.
    auto xp = XpBooster::Create(24, 2);
    const std::string text = engine::PlayerPrefs::GetString("userData");
    EXPECT_NE(text.find(R"("$type":"XpBooster, brimvale")"), std::string::npos) << text;
    userData back;
    ASSERT_TRUE(engine::Json::Read(text, back, "userData"));
    ASSERT_EQ(back.customizations.boosters.size(), 2u);
    EXPECT_NE(dynamic_cast<XpBooster*>(back.customizations.boosters[1].get()), nullptr);
    EXPECT_FLOAT_EQ(static_cast<XpBooster&>(*back.customizations.boosters[1]).multiplier, 2);

    At(1, 11, 0, 30);
    Seconds(61);
    ASSERT_EQ(Listed().size(), 1u) << "the second untyped entry has ended";
    EXPECT_EQ(Listed()[0], xp);
    EXPECT_FLOAT_EQ(save->XpMultiplier(), 2);
}

}  // namespace
