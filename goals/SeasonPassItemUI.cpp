/*
 * Draws one tier row and handles presses on its free and premium buttons. Init binds the two tiers
 * and draws them; a press goes to Claim, which grants the reward, records it in the season's
 * claims, redraws through the window and then saves. The row finds the season through the hub at
 * each use and keeps working without it, though with no icons or saved record.
 */
#include "goals/SeasonPassItemUI.h"

#include <utility>

#include "core/GameManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "goals/ICurrencyAmount.h"
#include "goals/ISeedAmount.h"
#include "goals/SeasonPassContent.h"
#include "goals/SeasonPassWindow.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject().SetActive(shown);
}

// The fallback is static because a reference is returned. The sign is tested before the cast,
// which would turn -1 into a huge index.
const std::string& Pick(const std::vector<std::string>& list, int index) {
    static const std::string none;
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[index] : none;
}

SeasonPassContent* Season() {
    GameManager* hub = GameManager::instance.get();
    return hub ? hub->seasonPassManager.get() : nullptr;
}

}  // namespace

void SeasonPassItemUI::Init(std::shared_ptr<SeasonTier> freeTier, std::shared_ptr<SeasonTier> paidTier, int index,
                            SeasonPassWindow* window) {
    m_FreeItem = std::move(freeTier);
    m_PaidItem = std::move(paidTier);
    m_Index = index;
    m_Window = window;
    if (engine::Text* t = indexText.get()) t->text = std::to_string(index + 1);
    UpdateContent();
}

int SeasonPassItemUI::GetRequiredXp() const {
    SeasonPassContent* c = Season();
    if (!c || m_Index < 0 || static_cast<size_t>(m_Index) >= c->freeTierData.size()) return 0;
    return c->freeTierData[m_Index].xpRequired;
}

void SeasonPassItemUI::UpdateContent() {
    // Only the free tier decides the row's size: full when claimable, 0.7 otherwise, whatever the
    // premium tier's state.
    const float scale = m_FreeItem && m_FreeItem->isClaimable ? 1.0f : 0.7f;
    transform().set_localScale({scale, scale, scale});
    UpdateSlot(freeRewardUI, m_FreeItem.get(), false);
    UpdateSlot(paidRewardUI, m_PaidItem.get(), true);
}

void SeasonPassItemUI::UpdateSlot(SeasonPassSlotUI& slot, SeasonTier* tier, bool premium) {
    if (!tier) return;
    if (engine::GameObject* tick = slot.claimedTick.get()) tick->SetActive(tier->isClaimed);
    if (!premium) SetShown(indexText.get(), !tier->isClaimed);
    const bool canClaim = tier->isClaimable && !tier->isClaimed;
    auto bindButton = [&] {
        engine::Button* button = slot.claimButton.get();
        if (!button) return;
        button->gameObject().SetActive(canClaim);
        if (!canClaim) return;
        // Every redraw comes through here, so the old listener is removed first; otherwise one
        // press would call Claim once for each earlier draw.
        button->onClick.RemoveAllListeners();
        // The listener holds a reference it checks on each press, so a press after the row is gone
        // does nothing.
        engine::Ref<SeasonPassItemUI> self(this);
        button->onClick.AddListener(this, [self, premium] {
            if (SeasonPassItemUI* row = self.get()) row->Claim(premium);
        });
    };
    // The premium button is updated even for a tier without reward items, while the free button is
    // then left as it was.
    if (premium) bindButton();
    if (tier->rewardItems.empty()) return;
    if (!premium) bindButton();

    SeasonPassItem* first = tier->rewardItems.front().get();
    int amount = 0;
    bool hasAmount = false;
    // Only the first reward item is shown. Currency and seeds expose an amount; a skin has none,
    // so its number and small icon are hidden and the main icon remains.
    if (auto* currency = dynamic_cast<ICurrencyAmount*>(first)) {
        amount = currency->Amount();
        hasAmount = true;
    } else if (auto* seeds = dynamic_cast<ISeedAmount*>(first)) {
        amount = seeds->Amount();
        hasAmount = true;
    }
    if (engine::Text* text = slot.amountDisplay.get()) {
        text->gameObject().SetActive(hasAmount);
        if (hasAmount) text->text = std::to_string(amount);
    }
    SetShown(slot.display.get(), hasAmount);

    SeasonPassContent* c = Season();
    if (!c) return;
    const auto& small = premium ? c->PaidTierIconSpriteSmall : c->freeTierIconSpriteSmall;
    const auto& smallGrey = premium ? c->PaidTierIconSpriteSmallGrey : c->freeTierIconSpriteSmallGrey;
    const auto& full = premium ? c->PaidTierIconSpriteOriginal : c->freeTierIconSpriteOriginal;
    const auto& grey = premium ? c->PaidTierIconSpriteGrey : c->freeTierIconSpriteGrey;
    if (engine::Image* icon = slot.display.get()) icon->spriteId = Pick(tier->isClaimed ? smallGrey : small, m_Index);
    if (engine::Image* icon = slot.displayMain.get()) icon->spriteId = Pick(tier->isClaimed ? grey : full, m_Index);
}

void SeasonPassItemUI::Claim(bool premium) {
    SeasonTier* tier = (premium ? m_PaidItem : m_FreeItem).get();
    if (!tier || !tier->isClaimable || tier->isClaimed) return;  // a press left over from an earlier draw
    tier->Claim();
    SeasonPassContent* c = Season();
    if (c && m_Index >= 0) {
        // The record is sized by the free track, so a longer premium track can pass its end: with
        // 10 entries, claiming index 11 grows it to 12. The added entries start unclaimed.
        if (c->savedDataSeasonPass.size() <= static_cast<size_t>(m_Index)) c->savedDataSeasonPass.resize(m_Index + 1);
        auto& record = c->savedDataSeasonPass[m_Index];
        (premium ? record.paidClaimed : record.freeClaimed) = true;
    }
    if (SeasonPassWindow* window = m_Window.get()) window->UpdateContent();
    // Saving writes the whole claim list, so it has to follow the flag set above.
    if (c) c->ToJson();
}

}  // namespace Assets::Brimvale::Scripts::UI
