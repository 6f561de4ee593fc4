#pragma once
// One tier row of the season-pass window: the row number, the free slot and the premium slot.
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "goals/SeasonPassSlotUI.h"
#include "goals/SeasonTier.h"

namespace Assets::Brimvale::Scripts::UI {

class SeasonPassWindow;

class SeasonPassItemUI : public engine::Component {
public:
    engine::Ref<engine::Text> indexText;
    SeasonPassSlotUI freeRewardUI, paidRewardUI;
    std::shared_ptr<SeasonTier> m_FreeItem, m_PaidItem;
    int m_Index = 0;
    engine::Ref<SeasonPassWindow> m_Window;

    // Binds the row to tier index and draws it.
    void Init(std::shared_ptr<SeasonTier> freeTier, std::shared_ptr<SeasonTier> paidTier, int index,
              SeasonPassWindow* window);
    // Redraws the row: its size, both slots' buttons, ticks, amounts and icons.
    void UpdateContent();
    // The experience the row's tier needs after the tier before it.
    int GetRequiredXp() const;

private:
    void UpdateSlot(SeasonPassSlotUI& slot, SeasonTier* tier, bool premium);
    void Claim(bool premium);
};

}  // namespace Assets::Brimvale::Scripts::UI
