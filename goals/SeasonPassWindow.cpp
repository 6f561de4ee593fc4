/*
 * Turns the saved XP and claim records into tier flags, a progress bar and one row per free tier.
 * SetUpRewards works out xpLevel, the number of tiers reached, and has to run before the code that
 * reads it; SetupWindow and IsClaimable call it first for that reason. Rows are created when the
 * window is set up with none present, and later calls refresh them through UpdateContent. The HUD
 * is hidden while the window is enabled.
 */
#include "goals/SeasonPassWindow.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "goals/SeasonPassContent.h"
#include "goals/SeasonPassItemUI.h"
#include "goals/TutorialManager.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

}  // namespace

// The assigned content comes first, then the hub's. A fallback is not written back to the field,
// so each call looks it up again.
SeasonPassContent* SeasonPassWindow::Content() {
    if (SeasonPassContent* c = content.get()) return c;
    GameManager* hub = GameManager::instance.get();
    if (SeasonPassContent* c = hub ? hub->seasonPassManager.get() : nullptr) return c;
    engine::Debug::LogWarningOnce("season.window.content", "SeasonPassWindow: no season content; the window stays empty");
    return nullptr;
}

// Reads the content's own total. The currentXp field is something else: after SetUpRewards it
// holds the remainder within the current tier.
int SeasonPassWindow::GetCurrentXp() const {
    const SeasonPassContent* c = content.get();
    return c ? c->seasonXp : 0;
}

// Each tier's xpRequired is its own cost, not a running total, so it is subtracted once paid. With
// costs 100, 200 and 300 and 250 saved XP, the first tier leaves 150, which is below 200: xpLevel
// is 1, the bar stands at 0.75, the amount reads "150/200" and the level "2".
void SeasonPassWindow::SetUpRewards() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    currentXp = save ? save->seasonPassXp() : 0;
    xpLevel = 0;
    SeasonPassContent* c = Content();
    if (!c) return;
    const auto& entries = c->freeTierData;
    const size_t tiers = c->freeTiers.size();
    // Bounded by both lists, since the tiers and their data entries are separate vectors that
    // could differ in length.
    for (size_t i = 0; i < tiers && i < entries.size(); ++i) {
        if (currentXp < entries[i].xpRequired) break;
        ++xpLevel;
        currentXp -= entries[i].xpRequired;
    }
    for (size_t i = 0; i < tiers; ++i) {
        const bool reached = static_cast<int>(i) < xpLevel;
        // A tier without a saved record counts as not claimed.
        const bool hasRecord = i < c->savedDataSeasonPass.size();
        c->freeTiers[i]->isClaimable = reached;
        c->freeTiers[i]->isClaimed = hasRecord && c->savedDataSeasonPass[i].freeClaimed;
        if (i < c->paidTiers.size()) {
            c->paidTiers[i]->isClaimable = reached;
            c->paidTiers[i]->isClaimed = hasRecord && c->savedDataSeasonPass[i].paidClaimed;
        }
    }
    // With all tiers reached there is no next cost, so the bar is full and the amount is hidden.
    // An empty season also takes this branch, because 0 >= 0.
    if (xpLevel >= static_cast<int>(tiers)) {
        if (engine::Text* amount = xpAmountInFiller.get()) amount->gameObject().SetActive(false);
        if (engine::Image* fill = seasonPassXpFiller.get()) fill->set_fillAmount(1);
        SetText(seasonPassXpLevel, std::to_string(xpLevel));
    } else {
        // A missing or zero cost gives a full bar instead of a division by zero.
        const int required = static_cast<size_t>(xpLevel) < entries.size() ? entries[xpLevel].xpRequired : 0;
        if (engine::Image* fill = seasonPassXpFiller.get())
            fill->set_fillAmount(required > 0 ? static_cast<float>(currentXp) / static_cast<float>(required) : 1.0f);
        if (engine::Text* amount = xpAmountInFiller.get()) {
            amount->gameObject().SetActive(true);
            amount->text = std::to_string(currentXp) + "/" + std::to_string(required);
        }
        // Shows the tier being worked towards, one above the number already reached.
        SetText(seasonPassXpLevel, std::to_string(xpLevel + 1));
    }
}

void SeasonPassWindow::SetupWindow() {
    SetUpRewards();
    SeasonPassContent* c = Content();
    if (c) {
        const engine::TimeSpan left = c->endDate - TimeDifferenceManager::UtcNow();
        SetText(seasonEndDisplay, fmt::format("{0}D {1}H", left.Days(), left.Hours()));
    }
    GameManager* hub = GameManager::instance.get();
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr) tutorial->TurnOffSeasonPass();
    // Existing rows are reused, so opening the window again does not add a second set.
    if (!slots.empty()) {
        UpdateContent();
    } else if (c) {
        engine::World& world = gameObject().world();
        for (size_t i = 0; i < c->freeTiers.size(); ++i) {
            const bool reached = static_cast<int>(i) < xpLevel;
            c->freeTiers[i]->isClaimable = reached;
            // The paid track may be shorter than the free one; Init then receives a null paid
            // tier.
            std::shared_ptr<SeasonTier> paid = i < c->paidTiers.size() ? c->paidTiers[i] : nullptr;
            if (paid) paid->isClaimable = reached;
            engine::GameObject* row = rowTemplate.empty() ? nullptr : world.Instantiate(rowTemplate, slotParent.get());
            SeasonPassItemUI* item = row ? row->GetComponent<SeasonPassItemUI>() : nullptr;
            // Stops at the first failure, since the remaining tiers would use the same template.
            // Rows made before it stay in use.
            if (!item) {
                engine::Debug::LogError("SeasonPassWindow: the row template \"" + rowTemplate +
                                        "\" makes no SeasonPassItemUI");
                break;
            }
            item->Init(c->freeTiers[i], paid, static_cast<int>(i), this);
            slots.emplace_back(item);
        }
    }
    // Changes the height alone: a fixed value before the first tier, then one step per tier
    // reached.
    if (engine::RectTransform* track = claimedTracking.get())
        track->sizeDelta.y = xpLevel <= 0 ? kTrackHeightNone : static_cast<float>(xpLevel) * kTrackHeightPerTier;
}

// The rows must exist before the layout can be worked out, so SetupWindow comes first. The fitter
// runs after the layout group because its size follows from the arranged rows.
void SeasonPassWindow::Show() {
    SetupWindow();
    Window::Show();
    engine::RectTransform* group = toggleGroup.get();
    if (!group) return;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
    if (auto* layout = group->gameObject().GetComponent<engine::VerticalLayoutGroup>()) layout->SetLayout();
    if (auto* fitter = group->gameObject().GetComponent<engine::ContentSizeFitter>()) fitter->SetLayout();
}

void SeasonPassWindow::UpdateContent() {
    // A slot's index is also its tier index, as rows are added in tier order; rows that no longer
    // exist are skipped without shifting the others.
    for (size_t i = 0; i < slots.size(); ++i) {
        SeasonPassItemUI* row = slots[i].get();
        if (!row) continue;
        const bool reached = static_cast<int>(i) < xpLevel;
        if (row->m_FreeItem) row->m_FreeItem->isClaimable = reached;
        if (row->m_PaidItem) row->m_PaidItem->isClaimable = reached;
        row->UpdateContent();
    }
}

// Calls SetUpRewards itself, so the answer is current even if the window was not opened. The loop
// does not stop at the first hit, because it also updates the flags of the remaining tiers. One
// reached tier with its free reward claimed and its paid one not gives true.
bool SeasonPassWindow::IsClaimable() {
    SetUpRewards();
    SeasonPassContent* c = Content();
    if (!c) return false;
    bool open = false;
    for (size_t i = 0; i < c->freeTiers.size(); ++i) {
        const bool reached = static_cast<int>(i) < xpLevel;
        SeasonTier& free = *c->freeTiers[i];
        free.isClaimable = reached;
        if (free.isClaimable && !free.isClaimed) open = true;
        if (i < c->paidTiers.size()) {
            SeasonTier& paid = *c->paidTiers[i];
            paid.isClaimable = reached;
            if (paid.isClaimable && !paid.isClaimed) open = true;
        }
    }
    return open;
}

void SeasonPassWindow::OnEnable() {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui && ui->hud) ui->hud->SetActive(false);
}

// Counterpart of OnEnable: the HUD returns however the window gets disabled, not just through the
// close button.
void SeasonPassWindow::OnDisable() {
    UIManager* ui = UI ? UI.get() : UIManager::UI.get();
    if (ui && ui->hud) ui->hud->SetActive(true);
}

void SeasonPassWindow::OnClickCloseBtn() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    if (UIManager* ui = UI ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
