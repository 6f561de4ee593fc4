/*
 * Shows one calendar cell in one of three states and passes its claim on. Each state method sets
 * the same group of marks in full, not just what changed, so the states can follow one another in
 * any order. ClaimReward pays nothing itself but hands over to DailyRewards.
 */
#include "goals/Day.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/SoundManager.h"
#include "goals/DailyRewards.h"

namespace {

void SetShown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void SetShown(const engine::Ref<engine::Text>& t, bool on) {
    if (engine::Text* text = t.get()) text->gameObject().SetActive(on);
}

}  // namespace

void Day::OnEnable() {
    if (engine::Text* t = dayTxt.get()) t->text = dayStr;
    if (engine::Text* t = DisplayCoinText.get()) t->text = std::to_string(coinReward);
}

void Day::SetBox(int sprite) {
    engine::Image* box = dayBox.get();
    if (!box) return;
    GameManager* hub = GameManager::instance.get();
    // An index past the list leaves the box as it is: with two sprites loaded, 2 (later) is
    // refused while 0 and 1 still work.
    if (!hub || sprite >= static_cast<int>(hub->dailyRewardSprites.size())) {
        LogMissingOnce("GameManager.dailyRewardSprites");
        return;
    }
    box->spriteId = hub->dailyRewardSprites[static_cast<size_t>(sprite)];
    box->SetNativeSize();
}

void Day::rewardAvailable() {
    if (dayBtn != kLastDay) {
        SetShown(today, true);
        SetShown(dayTxt, false);
        SetBox(1);
    }
    SetShown(fillers, true);
    SetShown(claimed, false);
    SetShown(glow, true);
    SetShown(claimButton, true);
    // Indexes start at 0, so cell 2 shows 3.
    if (engine::Text* t = steakText.get()) t->text = std::to_string(dayBtn + 1);
}

void Day::rewardClaimed() {
    if (dayBtn != kLastDay) {
        SetShown(today, false);
        SetShown(dayTxt, true);
        SetBox(0);
    }
    SetShown(fillers, true);
    SetShown(claimed, true);
    SetShown(glow, false);
    SetShown(claimButton, false);
}

void Day::rewardUnavailable(bool) {
    if (dayBtn != kLastDay) {
        SetShown(today, false);
        SetShown(dayTxt, true);
        SetBox(2);
    }
    SetShown(fillers, false);
    SetShown(claimed, false);
    SetShown(glow, false);
    SetShown(claimButton, false);
}

void Day::ClaimReward() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Only the cell matching the saved day may go on, because claimReward takes no day and pays
    // the calendar's current one; a press on cell 4 while day 2 is current ends here.
    if (!save || dayBtn != save->DailyReward()) return;
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    GameManager* hub = GameManager::instance.get();
    if (DailyRewards* rewards = hub ? hub->dailyRewards.get() : nullptr)
        rewards->claimReward();
    else
        LogMissingOnce("GameManager.dailyRewards");
}
