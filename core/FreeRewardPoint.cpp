/*
 * Runs the offer cycle of a reward point: Rearm shows the marker and fixes the reward index, the
 * trigger opens the popup, RewardedAd asks for the advertisement, and Grant pays and hides the
 * marker. The marker's active state doubles as the armed flag, so walking in opens no offer
 * between a payment and the next Rearm.
 */
#include "core/FreeRewardPoint.h"

#include "core/GameManager.h"
#include "core/GameValues.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "engine/Debug.h"
#include "trade/BoosterPadSteps.h"

void FreeRewardPoint::Rearm() {
    booster_pad::SetActive(fxObj, true);
    // The point's own values win over the hub's; with neither, index 0 is used.
    GameValues* values = gameValues;
    if (!values)
        if (GameManager* hub = GameManager::instance.get()) values = hub->gameValues.get();
    if (values)
        rewardIndex = values->GetAreaTypeUnlockStatus();
    else {
        MissingReference(std::string(name_) + ".gameValues");
        rewardIndex = 0;
    }
    const std::string text = "+" + std::to_string(GetRewardAmount());
    booster_pad::ShowNumber(offerText(), text);
    booster_pad::ShowNumber(pointText(), text);
}

int FreeRewardPoint::GetRewardAmount() const {
    // With six rewards, indices 0 to 5 are valid; 6 logs an error and offers 0.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(reward.size())) {
        engine::Debug::LogError(std::string(name_) + ": reward index " + std::to_string(rewardIndex) +
                                " is outside its list");
        return 0;
    }
    return reward[static_cast<size_t>(rewardIndex)];
}

void FreeRewardPoint::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject* fx = fxObj.get();
    if (!booster_pad::IsPlayer(other) || !booster_pad::TutorialDone() || !fx || !fx->activeSelf()) return;
    booster_pad::ShowNumber(offerText(), "+" + std::to_string(GetRewardAmount()));
    booster_pad::SetActive(boosterPopup, true);
}

void FreeRewardPoint::OnTriggerExit(engine::Collider&) {
    booster_pad::ClosePopup(boosterPopup.get());
}

void FreeRewardPoint::RewardedAd() {
    booster_pad::RequestAd(*this, [this] { Grant(); });
}

void FreeRewardPoint::Grant() {
    Logger::LogDesignEvent(event_);
    booster_pad::BackToHud();
    // Uses the index taken at the last Rearm, so a level gained since then does not change the
    // amount.
    Pay(GetRewardAmount());
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
    booster_pad::SetActive(boosterPopup, false);
    booster_pad::SetActive(fxObj, false);
}
