/*
 * Switches a trough between its own popup and a fill-now offer, and carries out the purchase. A
 * player standing in the trigger with the joystick untouched brings up the offer; leaving, paying
 * or pressing a button when the trough is full brings the trough's popup back. Both ways of paying
 * end in ForceFill.
 */
#include "trade/AutoFeedBooster.h"

#include <string>

#include "animals/FeedingArea.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "farm/Carrier.h"
#include "trade/BoosterPadSteps.h"

bool AutoFeedBooster::HasSpace() const {
    const FeedingArea* trough = feedingArea.get();
    if (!trough) MissingReference("AutoFeedBooster.feedingArea");
    return trough && trough->HasSpace();
}

void AutoFeedBooster::ShowTroughPopup() {
    booster_pad::SetActive(feedingPopup, true);
    booster_pad::SetActive(BoosterPopup, false);
}

void AutoFeedBooster::OnTriggerStay(engine::Collider& other) {
    if (!booster_pad::IsPlayer(other) || !booster_pad::TutorialDone() || Carrier::JoystickTouched() ||
        !HasSpace())
        return;
    booster_pad::ShowNumber(GemCostText.get(), std::to_string(GemCost));
    booster_pad::SetActive(feedingPopup, false);
    booster_pad::SetActive(BoosterPopup, true);
}

void AutoFeedBooster::OnTriggerExit(engine::Collider& other) {
    if (booster_pad::IsPlayer(other)) ShowTroughPopup();
}

void AutoFeedBooster::buyFeed() {
    if (HasSpace()) {
        // A refused payment leaves the offer showing, since this return skips the popup swap.
        if (!booster_pad::SpendGems(GemCost)) return;
        Logger::LogDesignEvent("Gems Spend : Fill Trough Gems Spend");
        feedingArea->ForceFill();
    }
    ShowTroughPopup();
}

void AutoFeedBooster::BuyFeedWithAd() {
    if (!HasSpace()) {
        ShowTroughPopup();
        return;
    }
    booster_pad::RequestAd(*this, [this] {
        // The reward arrives later, so the trough is looked up again instead of relying on the
        // earlier check.
        if (FeedingArea* trough = feedingArea.get()) trough->ForceFill();
        ShowTroughPopup();
    });
}
