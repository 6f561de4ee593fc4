// The season pass: the season's tiers and claim record, the window's progress and claims.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/TimeDifferenceManager.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "goals/SeasonPassContent.h"
#include "goals/SeasonPassItemUI.h"
#include "goals/SeasonPassScene.h"
#include "goals/SeasonPassWindow.h"
#include "tests/core/CoreTestWorld.h"

using Assets::Brimvale::Scripts::UI::SeasonPassItemUI;
using Assets::Brimvale::Scripts::UI::SeasonPassWindow;

namespace {

// Takes season definitions through the content object, the saved claim record and the window.
// Start puts a JSON definition into the preferences and creates a content object, which turns it
// into tiers and a claim record under the season's key; the window shows these against the season
// experience. Experience and claims live in the save manager and so outlast the content object,
// which lets a second Start stand for the next session. The window is made once per test, and
// tests hide it before they show it for another state.
struct Entry {
    int type;
    int count;
    int xp;
};

// A season definition with the given free and premium entries.
std::string Season(const std::vector<Entry>& free, const std::vector<Entry>& premium,
                   const std::string& endDate = "05/30/2024 00:00:00", const std::string& type = "GoatPass") {
    // An entry's position in the list decides its tier, as the data itself carries no level.
    auto list = [](const std::vector<Entry>& entries) {
        nlohmann::json out = nlohmann::json::array();
        for (const Entry& e : entries) out.push_back({{"type", e.type}, {"count", e.count}, {"xpRequired", e.xp}});
        return out;
    };
    return nlohmann::json{{"freeTierData", list(free)}, {"premiumTierData", list(premium)}, {"endDate", endDate},
                          {"type", type}}
        .dump();
}

// Four coin tiers of 100, 200, 300 and 400 experience on both tracks.
std::string FourTiers(const std::string& endDate = "05/30/2024 00:00:00") {
    // The experience is the cost of each single tier, not a running total, so the whole pass takes
    // 100 + 200 + 300 + 400 = 1000. Type 0 pays coins on the free track, type 1 pays gems on the
    // premium track.
    return Season({{0, 10, 100}, {0, 20, 200}, {0, 30, 300}, {0, 40, 400}},
                  {{1, 1, 100}, {1, 2, 200}, {1, 3, 300}, {1, 4, 400}}, endDate);
}

class SeasonPassTest : public core_test::CoreTestWorld {
  protected:
    void SetUp() override {
        CoreTestWorld::SetUp();
        save = w().CreateGameObject("SaveManager")->AddComponent<GameSavedDataManager>();
        engine::GameObject* hubObject = w().CreateGameObject("Hub");
        hubObject->SetActive(false);  // a sleeping hub: only its references are used
        hub = hubObject->AddComponent<GameManager>();
        // Set by hand, and cleared again in TearDown because the static pointer would outlive this
        // test's world.
        GameManager::instance = hub;
        engine::GameObject* windowObject = w().CreateGameObject("SeasonPassWindow");
        windowObject->AddComponent<engine::RectTransform>();
        window = windowObject->AddComponent<SeasonPassWindow>();
        // Without animation the window's state can be checked right after Show, with no frames in
        // between.
        window->canAnimate = false;
        w().CreateGameObject("Popup", &windowObject->transform())->AddComponent<engine::RectTransform>();
        windowObject->SetActive(false);
    }
    void TearDown() override {
        GameManager::instance = {};
        CoreTestWorld::TearDown();
    }
    // The season content as the farm scene makes it, started with the given definition.
    SeasonPassContent* Start(const std::string& definition) {
        // The definition has to be in the preferences before the content starts in the frame
        // below, because that is when it is read.
        engine::PlayerPrefs::SetString(SeasonPassContent::kDataKey, definition);
        content = w().CreateGameObject("SeasonPassContent")->AddComponent<SeasonPassContent>();
        // Each call adds another content object; the hub and the fixture point to the newest one
        // from here on.
        hub->seasonPassManager = content;
        BuildSeasonPassScene(w(), *hub);
        Frames(1);
        return content;
    }
    std::string SavedRecord() { return save->GetSeasonPassSavedData(content->SavedDataKey()).value_or("<none>"); }
    SeasonPassItemUI* Row(size_t i) { return window->slots.at(i).get(); }
    // Looks at the object's own switch and not at its parents, so the answer does not depend on
    // the window being open. A null component counts as hidden.
    static bool Shown(engine::Component* c) { return c && c->gameObject().activeSelf(); }

    GameSavedDataManager* save = nullptr;
    GameManager* hub = nullptr;
    SeasonPassWindow* window = nullptr;
    SeasonPassContent* content = nullptr;
};

TEST_F(SeasonPassTest, EachSeasonKeepsItsOwnClaimRecordAndStartsFromNoExperience) {
    // Experience left from before the season, which the first start must wipe.
    save->set_seasonPassXp(5000);
    Start(FourTiers());
    // The key joins the type and the end date, so a change in either one begins a new season.
    EXPECT_EQ(content->SavedDataKey(), "GoatPass_05/30/2024 00:00:00");
    const std::string fresh =
        R"([{"freeClaimed":false,"paidClaimed":false},{"freeClaimed":false,"paidClaimed":false},)"
        R"({"freeClaimed":false,"paidClaimed":false},{"freeClaimed":false,"paidClaimed":false}])";
    EXPECT_EQ(SavedRecord(), fresh);
    EXPECT_EQ(save->seasonPassXp(), 0) << "a new season starts from zero";

    // The same season again: experience and claims stay.
    save->set_seasonPassXp(300);
    // The record holds one entry while the season has four tiers, as if tiers had been added since
    // it was saved.
    save->SetSeasonPassSavedData(content->SavedDataKey(), R"([{"freeClaimed":true,"paidClaimed":false}])");
    Start(FourTiers());
    EXPECT_EQ(save->seasonPassXp(), 300);
    ASSERT_EQ(content->savedDataSeasonPass.size(), 4u) << "a shorter record is padded";
    EXPECT_TRUE(content->savedDataSeasonPass[0].freeClaimed);
    EXPECT_FALSE(content->savedDataSeasonPass[3].freeClaimed);

    // Only the end date changes: a new season, the old record kept.
    const std::string oldKey = content->SavedDataKey();
    Start(FourTiers("06/30/2024 00:00:00"));
    EXPECT_NE(content->SavedDataKey(), oldKey);
    EXPECT_EQ(SavedRecord(), fresh);
    EXPECT_EQ(save->seasonPassXp(), 0);
    // The old text still has its single entry: the padding to four was done in memory and not
    // written back.
    EXPECT_EQ(save->GetSeasonPassSavedData(oldKey), R"([{"freeClaimed":true,"paidClaimed":false}])");
}

// The key is built from the date after reading it, not from the raw text. Otherwise the same
// season in another spelling would get a new key, and with it an empty claim record and no
// experience.
TEST_F(SeasonPassTest, TheKeyReadsTheSameFromEveryDateFormTheDataMayCarry) {
    for (const char* date : {"05/30/2024 00:00:00", "5/30/2024 12:00:00 AM", "2024-05-30 00:00:00"}) {
        SCOPED_TRACE(date);
        Start(FourTiers(date));
        EXPECT_EQ(content->SavedDataKey(), "GoatPass_05/30/2024 00:00:00");
    }
}

TEST_F(SeasonPassTest, TiersAndPicturesFollowTheRewardTypes) {
    // 9 is no reward: it makes no tier and no pictures. A skin shows its own picture everywhere.
    Start(Season({{0, 500, 100}, {9, 1, 100}, {4, 0, 100}}, {{2, 5, 100}, {1, 3, 100}, {4, 0, 100}}));
    ASSERT_EQ(content->freeTiers.size(), 2u);
    ASSERT_EQ(content->paidTiers.size(), 3u);
    // Levels are counted over the tiers that are kept. The entry of type 9 leaves no gap, so the
    // skin that stood third in the data becomes tier 2.
    EXPECT_EQ(content->freeTiers[1]->tierLevel, 2);
    EXPECT_EQ(content->freeTiers[1]->name, "Tier 2");
    EXPECT_EQ(content->freeTierIconSpriteOriginal, (std::vector<std::string>{"season_coin", "season_dhcamel_skin"}));
    // Grey pictures carry the track in their name, free or premium, because the two tracks have
    // different backgrounds for the same reward.
    EXPECT_EQ(content->freeTierIconSpriteGrey[0], "season_coin_grey_free");
    EXPECT_EQ(content->PaidTierIconSpriteGrey[0], "season_seed_grey_premium");
    EXPECT_EQ(content->PaidTierIconSpriteSmallGrey[1], "season_gem_small_grey_premium");
    // The skin sits at index 1 on the free track, where one entry was dropped, and at index 2 on
    // the premium track, where all three were kept.
    for (const auto* list : {&content->freeTierIconSpriteOriginal, &content->freeTierIconSpriteGrey,
                             &content->freeTierIconSpriteSmall, &content->freeTierIconSpriteSmallGrey})
        EXPECT_EQ(list->at(1), "season_dhcamel_skin");
    for (const auto* list : {&content->PaidTierIconSpriteOriginal, &content->PaidTierIconSpriteGrey,
                             &content->PaidTierIconSpriteSmall, &content->PaidTierIconSpriteSmallGrey})
        EXPECT_EQ(list->at(2), "season_dhcamel_skin");
}

// Experience is used up tier by tier, and a tier counts as reached at its exact cost.
TEST_F(SeasonPassTest, ProgressShowsTheReachedTiersTheBarAndTheTrack) {
    struct Case {
        int xp;
        int level;
        std::string levelText;
        float track;
        float fill;
        std::string amount;  // empty: hidden
    };
    // With 450, tiers 1 and 2 take 100 + 200 and leave 150 of the 300 for tier 3: level 2, the bar
    // half full, "150/300". The text names the tier being worked on and stops at 4. The track is
    // 910 per reached tier, so 1820 here, and 140 when there is none.
    const Case cases[] = {
        {0, 0, "1", 140, 0, "0/100"},
        {99, 0, "1", 140, 0.99f, "99/100"},
        {100, 1, "2", 910, 0, "0/200"},
        {300, 2, "3", 1820, 0, "0/300"},
        {450, 2, "3", 1820, 0.5f, "150/300"},
        {1000, 4, "4", 3640, 1, ""},
        {5000, 4, "4", 3640, 1, ""},
    };
    Start(FourTiers());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        // The setter adds, so the difference to the present value is passed to arrive at the
        // case's total.
        save->set_seasonPassXp(c.xp - save->seasonPassXp());
        window->Show();
        EXPECT_EQ(window->xpLevel, c.level);
        EXPECT_EQ(window->seasonPassXpLevel->text, c.levelText);
        EXPECT_FLOAT_EQ(window->claimedTracking->sizeDelta.y, c.track);
        EXPECT_NEAR(window->seasonPassXpFiller->fillAmount(), c.fill, 1e-4);
        EXPECT_EQ(Shown(window->xpAmountInFiller.get()), !c.amount.empty());
        if (!c.amount.empty()) {
            EXPECT_EQ(window->xpAmountInFiller->text, c.amount);
        }
        ASSERT_EQ(window->slots.size(), 4u) << "rows are made once";
        for (int i = 0; i < 4; ++i) {
            // Reached rows stand at full size, the others at 0.7. Nothing is claimed in this test,
            // so the claim buttons on both tracks follow the level alone.
            const float scale = i < c.level ? 1.0f : 0.7f;
            EXPECT_FLOAT_EQ(Row(i)->transform().localScale().x, scale) << "row " << i + 1;
            EXPECT_EQ(Shown(Row(i)->freeRewardUI.claimButton.get()), i < c.level);
            EXPECT_EQ(Shown(Row(i)->paidRewardUI.claimButton.get()), i < c.level);
        }
        EXPECT_EQ(window->IsClaimable(), c.level > 0);
        window->gameObject().SetActive(false);
    }
}

TEST_F(SeasonPassTest, ClaimingASlotGrantsOnceAndLeavesTheOtherTrackOpen) {
    Start(FourTiers());
    save->set_seasonPassXp(100);
    // Rewards are measured against the balance before the claim, as the save need not start at
    // zero.
    const int coins = save->coin();
    window->Show();
    SeasonPassItemUI* row = Row(0);
    EXPECT_EQ(row->indexText->text, "1");
    EXPECT_EQ(row->freeRewardUI.amountDisplay->text, "10");
    EXPECT_EQ(row->freeRewardUI.displayMain->spriteId, "season_coin");
    ASSERT_TRUE(Shown(row->freeRewardUI.claimButton.get()));
    row->freeRewardUI.claimButton->Press();

    EXPECT_EQ(save->coin(), coins + 10);
    EXPECT_TRUE(row->freeRewardUI.claimedTick->activeSelf());
    EXPECT_FALSE(Shown(row->freeRewardUI.claimButton.get()));
    // The tier number gives way once the free reward is claimed, and the pictures change to their
    // grey versions.
    EXPECT_FALSE(Shown(row->indexText.get()));
    EXPECT_EQ(row->freeRewardUI.displayMain->spriteId, "season_coin_grey_free");
    EXPECT_EQ(row->freeRewardUI.display->spriteId, "season_coin_small_grey_free");
    EXPECT_TRUE(Shown(row->paidRewardUI.claimButton.get()));
    // 42 characters are exactly the opening bracket, the first entry and its comma, so only the
    // first tier's record is compared.
    EXPECT_EQ(SavedRecord().substr(0, 42), R"([{"freeClaimed":true,"paidClaimed":false},)");
    EXPECT_TRUE(window->IsClaimable()) << "the premium slot still waits";

    // The button is hidden by now, but Press still reaches its handler, so the handler itself has
    // to refuse a second grant.
    row->freeRewardUI.claimButton->Press();  // a stale press grants nothing
    EXPECT_EQ(save->coin(), coins + 10);
    const int gems = save->gem();
    row->paidRewardUI.claimButton->Press();
    EXPECT_EQ(save->gem(), gems + 1);
    // Both slots of the only reached tier are taken, so nothing is left to claim.
    EXPECT_FALSE(window->IsClaimable());

    // The claims come back with the next start of the same season.
    window->gameObject().SetActive(false);
    Start(FourTiers());
    // Rows are made once and then reused, so the list is emptied to make Show build them anew from
    // the restarted content.
    window->slots.clear();
    window->Show();
    EXPECT_TRUE(window->slots.at(0)->freeRewardUI.claimedTick->activeSelf());
    EXPECT_FALSE(window->IsClaimable());
}

// Skins come with a count of 0, which must not stop them from being granted. Claiming one unlocks
// it and also puts it on: type 7 unlocks GoatSkin4 and selects 3, then type 6 unlocks GoatSkin3
// and selects 2, so the latest claim decides the skin worn.
TEST_F(SeasonPassTest, ASkinRewardShowsNoAmountButItsPicture) {
    Start(Season({{7, 0, 100}}, {{6, 0, 100}}));
    save->set_seasonPassXp(100);
    window->Show();
    SeasonPassItemUI* row = Row(0);
    EXPECT_FALSE(Shown(row->freeRewardUI.amountDisplay.get()));
    EXPECT_FALSE(Shown(row->freeRewardUI.display.get()));
    EXPECT_EQ(row->freeRewardUI.displayMain->spriteId, "season_goat_skin2");
    row->freeRewardUI.claimButton->Press();
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::GoatSkin4), 1);
    EXPECT_EQ(save->GoatSkin(), 3);
    row->paidRewardUI.claimButton->Press();
    EXPECT_EQ(save->getUpgradeUnlockStatue(UpgradeID::GoatSkin3), 1);
    EXPECT_EQ(save->GoatSkin(), 2);
}

// Days and hours are cut towards zero and each carries its own sign. 3 days, 5 hours and 10
// minutes read "3D 5H", half an hour reads "0D 0H", and an end 2 days and 3 hours ago reads "-2D
// -3H".
TEST_F(SeasonPassTest, TheTimeLeftReadsInDaysAndHoursAndGoesNegativeOnceEnded) {
    const engine::DateTime now = TimeDifferenceManager::UtcNow();
    struct Case {
        engine::DateTime end;
        std::string text;
    };
    const Case cases[] = {
        {now.AddDays(3).AddHours(5).AddMinutes(10), "3D 5H"},
        {now.AddMinutes(30), "0D 0H"},
        {now.AddDays(-2).AddHours(-3), "-2D -3H"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The end date is part of the key, so every case is also a season of its own.
        Start(FourTiers(c.end.ToCultureText()));
        window->Show();
        EXPECT_EQ(window->seasonEndDisplay->text, c.text);
        window->gameObject().SetActive(false);
    }
}

// The last text is valid JSON but a list instead of an object. In each case the content still
// starts and the window still opens, with no rows and nothing to claim.
TEST_F(SeasonPassTest, AMissingOrBrokenDefinitionGivesAnEmptyPassWithALogLine) {
    for (const char* text : {"", "not json", "[1, 2]"}) {
        SCOPED_TRACE(text);
        save->set_seasonPassXp(400);
        Start(text);
        EXPECT_TRUE(content->freeTiers.empty());
        EXPECT_FALSE(content->IsRunning(TimeDifferenceManager::UtcNow()));
        window->Show();
        EXPECT_TRUE(window->slots.empty());
        EXPECT_FALSE(window->IsClaimable());
        // An empty pass shows 0, unlike a pass with tiers, which shows 1 before the first one is
        // reached.
        EXPECT_EQ(window->seasonPassXpLevel->text, "0");
        window->gameObject().SetActive(false);
    }
    // The empty text has a log line of its own, apart from text that is there but cannot be read.
    EXPECT_TRUE(Logged("no season definition cached"));
    EXPECT_TRUE(Logged("the season definition is not readable"));
}

}  // namespace
