// The farm's hint guide: the hint that fits the farm once the tutorial is over, the seeds-ran-out
// window on a crop's seeds running out, the hint button's pace and the hint window.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "animals/FeedingManager.h"
#include "animals/herdTracker.h"
#include "core/AdjustLocalizedText.h"
#include "core/AnimalType.h"
#include "core/CustomEventManager.h"
#include "core/GameLocalization.h"
#include "core/GameWindow.h"
#include "core/ItemType.h"
#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"
#include "engine/ui/Ui.h"
#include "goals/HintsScene.h"
#include "goals/NotificationGuider.h"
#include "goals/NotifyGuideWindow.h"
#include "tests/app/HudFarmWorld.h"
#include "trade/NotEnoughSeedsWindow.h"

namespace app_test {
namespace {

using Assets::Brimvale::Scripts::UI::NotEnoughSeedsWindow;
using Assets::Brimvale::Scripts::UI::NotifyGuideWindow;
using ID = NotificationGuider::NotifyID;

// Puts the loaded farm into a known state, fires one event or button press, and reads back what
// the farm's guide, windows and sound journal did. The hint tests set the seed count, tutorial
// flag and often the guider's list first, because the choice is made while the event runs. The
// seed and window tests go through the hub's window manager. Where a window closes, a second of
// game time is run before its state is checked.
class HintsFarmTest : public HudFarmWorld {
  protected:
    void SetUp() override {
        HudFarmWorld::SetUp();
        LoadFarm();
        guider = w().FindObjectOfType<NotificationGuider>();
        ASSERT_NE(guider, nullptr);
    }
    // The setter is handed a difference, not a total: going from 40 seeds to 6 passes -34.
    void SetSeeds(int n) { save->set_universalSeed(n - save->universalSeed()); }
    // Scans the whole journal, so the count includes clicks from before the step under test.
    // Callers take a count first and compare against it.
    int Clicks() {
        int n = 0;
        for (const auto& r : engine::Audio::Get().journal())
            n += r.op == "PlayOneShot" && r.clip == "button_click" ? 1 : 0;
        return n;
    }
    // Keys are built from the enum's number, so two kinds never share a message and a chosen entry
    // can be traced to its kind.
    static std::vector<NotificationGuider::NotifyType> List(std::vector<ID> kinds) {
        std::vector<NotificationGuider::NotifyType> out;
        for (ID k : kinds) out.push_back({k, "Key" + std::to_string(static_cast<int>(k))});
        return out;
    }
    NotificationGuider* guider = nullptr;
};

TEST_F(HintsFarmTest, WheatBoughtPicksTheFirstHintThatFits) {
    ASSERT_EQ(guider->notifyList.size(), 4u);
    for (const auto& entry : guider->notifyList) {
        EXPECT_FALSE(GameLocalization::instance->GetLocalizedString(entry.notifyMessage).empty())
            << entry.notifyMessage << " is a string of the game";
    }

    // The farm's own list: with plenty of seeds the troughs, then the herd decide.
    save->set_tutorialCompleted(1);
    // Forty is well above the point where noseeds applies; the cases below put that between 5 and
    // 6.
    SetSeeds(40);
    CustomEventManager::wheatBoughtFunc();
    ASSERT_TRUE(guider->currentNotify);
    // The expected hint is worked out from the farm's live state, so the test holds whatever the
    // scene starts with. The order matters: no available feeding area wins over a missing herd,
    // and harvestCrop is left when neither applies.
    const ID expected = !hub->feedingManager->isFeedingAreaAvailable(AnimalType::camel) ? ID::feedingtrough
                        : !hub->herdManager->GetAvailableHerdForHerding(AnimalType::camel) ? ID::milkCamels
                                                                                            : ID::harvestCrop;
    EXPECT_EQ(guider->currentNotify->notifyID, expected);
    for (const auto& entry : guider->notifyList)
        if (entry.notifyID == expected) {
            EXPECT_EQ(*guider->currentNotify, entry);
        }

    struct Case {
        std::vector<ID> list;
        int seeds;
        int tutorialDone;
        std::optional<ID> chosen;
    };
    // Rows two to four pin the conditions on one list: 6 seeds pass over noseeds and reach
    // harvestCrop, 5 seeds stop at noseeds, and the same 5 with the tutorial unfinished give
    // nothing. Rows one and five both end in nocrops with no seeds, yet it is expected only behind
    // the goat and baby camel kinds; behind completeOrder no hint results.
    const std::vector<Case> cases = {
        {{ID::completeOrder, ID::nocrops}, 0, 1, std::nullopt},
        {{ID::noseeds, ID::harvestCrop}, 6, 1, ID::harvestCrop},
        {{ID::noseeds, ID::harvestCrop}, 5, 1, ID::noseeds},
        {{ID::noseeds, ID::harvestCrop}, 5, 0, std::nullopt},
        {{ID::feedgoat, ID::milkgoat, ID::camelbabyfeed, ID::camelbabyready, ID::nocrops}, 0, 1, ID::nocrops},
        {{ID::upgradeRanch, ID::harvestCrop}, 50, 1, ID::upgradeRanch},  // storage is owned from the start
        {{}, 0, 1, std::nullopt},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        guider->notifyList = List(c.list);
        // Clears the previous row's hint, which could otherwise pass for this row's result, above
        // all where no hint is expected.
        guider->currentNotify.reset();
        SetSeeds(c.seeds);
        save->set_tutorialCompleted(c.tutorialDone);
        CustomEventManager::wheatBoughtFunc();
        // Presence is asserted before the kind is compared, since the line below would otherwise
        // dereference an empty optional.
        ASSERT_EQ(guider->currentNotify.has_value(), c.chosen.has_value()) << "case " << i;
        if (c.chosen) {
            EXPECT_EQ(guider->currentNotify->notifyID, *c.chosen) << "case " << i;
        }
    }
}

TEST_F(HintsFarmTest, NotifyKeepsTheCurrentKindAndNeedsAListEntry) {
    save->set_tutorialCompleted(1);
    guider->notifyList = List({ID::noseeds, ID::harvestCrop});
    // The message differs from the list's own key for harvestCrop, so a replaced entry would show
    // up even though the kind is the same.
    const NotificationGuider::NotifyType current{ID::harvestCrop, "SetByTheScene"};
    guider->currentNotify = current;
    guider->Notify(ID::harvestCrop);
    EXPECT_EQ(guider->currentNotify, current) << "choosing the current kind changes nothing";
    guider->Notify(ID::noseeds);
    EXPECT_EQ(guider->currentNotify, guider->notifyList[0]);
    guider->Notify(ID::milkCamels);
    EXPECT_FALSE(guider->currentNotify) << "a kind missing from the list leaves no hint";

    // Equality covers both kind and message; the comparisons of whole entries in these tests
    // depend on that.
    EXPECT_EQ((NotificationGuider::NotifyType{ID::noseeds, "a"}), (NotificationGuider::NotifyType{ID::noseeds, "a"}));
    EXPECT_NE((NotificationGuider::NotifyType{ID::noseeds, "a"}), (NotificationGuider::NotifyType{ID::noseeds, "b"}));
    EXPECT_NE((NotificationGuider::NotifyType{ID::noseeds, "a"}), (NotificationGuider::NotifyType{ID::nocrops, "a"}));
}

TEST_F(HintsFarmTest, ASeedRunningOutOpensTheSeedsRanOutWindow) {
    auto* popup = hub->uiManager->GetWindow<NotEnoughSeedsWindow>();
    ASSERT_NE(popup, nullptr);
    CustomEventManager::seedRanOut(ItemType::corn);
    ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughSeedsWindow>());
    // The label is fetched once and read again after the window has closed and reopened, so both
    // checks look at the same text object.
    auto* text = popup->seedRanOutDescrip->GetComponent<engine::Text>();
    const std::string corn = GameLocalization::instance->GetLocalizedString(popup->cornRanOutMessage);
    ASSERT_FALSE(corn.empty());
    EXPECT_EQ(text->text, corn);

    // The popup must be gone before the second event, or the later check would pass on the window
    // still open from corn.
    hub->uiManager->OpenWindow<GameWindow>();
    Seconds(1);
    ASSERT_FALSE(hub->uiManager->CheckScreenActiveState<NotEnoughSeedsWindow>());
    CustomEventManager::seedRanOut(ItemType::tomato);
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<NotEnoughSeedsWindow>());
    EXPECT_EQ(text->text, corn) << "another seed keeps the last message";
}

// Presses fall at 0, 1 and 2.05 seconds. The ignored one must not restart the wait: if it did, the
// third would come only 1.05 seconds after it and stay silent. The middle press still reports
// success, so the silence comes from the button's own pacing.
TEST_F(HintsFarmTest, TheHintButtonSoundsAtMostOnceInTwoSeconds) {
    ASSERT_NE(w().FindPath(HintPaths::kHintButton), nullptr);
    const int before = Clicks();
    ASSERT_TRUE(engine::ui::press(HintPaths::kHintButton));
    EXPECT_EQ(Clicks(), before + 1);
    Seconds(1);
    ASSERT_TRUE(engine::ui::press(HintPaths::kHintButton));
    EXPECT_EQ(Clicks(), before + 1) << "one second later: ignored";
    Seconds(1.05);
    ASSERT_TRUE(engine::ui::press(HintPaths::kHintButton));
    EXPECT_EQ(Clicks(), before + 2) << "two seconds after the first: sounds again";
}

TEST_F(HintsFarmTest, TheHintWindowClosesBackToTheHud) {
    auto* window = hub->uiManager->GetWindow<NotifyGuideWindow>();
    ASSERT_NE(window, nullptr) << "registered with the window manager";
    hub->uiManager->OpenWindow<NotifyGuideWindow>();
    Seconds(1);
    ASSERT_TRUE(hub->uiManager->CheckScreenActiveState<NotifyGuideWindow>());
    // Counted after the window is open, so the difference is the close button's click alone.
    const int before = Clicks();
    ASSERT_TRUE(engine::ui::press(std::string(HintPaths::kWindow) + "/Popup/CloseBtn"));
    EXPECT_EQ(Clicks(), before + 1);
    Seconds(1);
    // The test doesn't open GameWindow itself here; closing the hint window has to bring it back.
    EXPECT_TRUE(hub->uiManager->CheckScreenActiveState<GameWindow>());
    EXPECT_FALSE(hub->uiManager->CheckScreenActiveState<NotifyGuideWindow>());
}

}  // namespace
}  // namespace app_test
