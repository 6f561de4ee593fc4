/*
 * Opens a popup while the player stands on the pad and raises OnActivate once the gems are spent
 * or the advertisement calls back, then closes the popup and logs the grant.
 */
#include "trade/AnimalFedBooster.h"

#include <string>

#include "core/Logger.h"
#include "trade/BoosterPadSteps.h"

void AnimalFedBooster::Start() {
    if (gemTxt) booster_pad::ShowNumber(gemTxt.get(), std::to_string(gemCost));
}

void AnimalFedBooster::OnTriggerEnter(engine::Collider& other) {
    if (booster_pad::IsPlayer(other) && booster_pad::TutorialDone())
        booster_pad::SetActive(boosterPopup, true);
}

void AnimalFedBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) booster_pad::ClosePopup(boosterPopup.get());
}

void AnimalFedBooster::RewardedAd() {
    // The grant travels as a callback, so asking for the advertisement feeds nothing by itself.
    booster_pad::RequestAd(*this, [this] { Grant(); });
}

void AnimalFedBooster::WithGems() {
    if (booster_pad::SpendGems(gemCost)) Grant();
}

void AnimalFedBooster::Grant() {
    OnActivate.Raise();
    booster_pad::BackToHud();
    booster_pad::SetActive(boosterPopup, false);
    Logger::LogDesignEvent("Rewarded Triggered :Animal Fed Booster");
}
