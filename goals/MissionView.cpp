/*
 * Fills one mission row from its mission and handles the claim. Init picks the look from
 * isCompleted and isClaimed and binds the button only for a completed, unclaimed mission.
 * ClaimAction pays out and then asks the parent window to rebuild its list, which replaces this
 * row with a fresh one.
 */
#include "goals/MissionView.h"

#include <string>
#include <utility>

#include "core/AdjustLocalizedText.h"
#include "core/IMissionItemTracker.h"
#include "core/MissionManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/MissionsWindow.h"

namespace Assets::Brimvale::Scripts::UI {

void MissionView::Init(std::shared_ptr<Missions::Mission> mission, MissionsWindow* parent) {
    m_Mission = std::move(mission);
    m_ParentWindow = parent;
    // With no mission the row keeps its template look, and ClaimAction does nothing.
    if (!m_Mission) return;
    Missions::Mission& m = *m_Mission;

    if (missionText) missionText->AdjustText(m.GetDesc());
    if (missionIcoin) missionIcoin->spriteId = m.GetIcon();

    // Only missions that count items have progress: 2 of 5 gives a fill of 0.4 and the text "2/5".
    // A requirement of 0 shows a full bar instead of dividing by zero.
    if (const auto* counted = dynamic_cast<const Missions::IMissionItemTracker*>(&m)) {
        const int obtained = counted->Obtained();
        const int required = counted->Required();
        if (progressBarFill)
            progressBarFill->set_fillAmount(
                required != 0 ? static_cast<float>(obtained) / static_cast<float>(required) : 1.0f);
        if (progressText) progressText->text = std::to_string(obtained) + "/" + std::to_string(required);
    } else if (progressBar) {
        progressBar->SetActive(false);
    }

    if (m.isCompleted) {
        // Clears earlier bindings so that a second Init cannot pay twice on one click; a claimed
        // row is left with no listener at all.
        if (claimBtn) claimBtn->onClick.RemoveAllListeners();
        if (m.isClaimed) {
            if (claimedState) claimedState->SetActive(true);
        } else {
            engine::Ref<MissionView> self(this);
            if (claimBtn)
                claimBtn->onClick.AddListener(this, [self] {
                    if (MissionView* v = self.get()) v->ClaimAction();
                });
            // Rows are initialised in list order, so among several claimable rows the last one
            // ends up on top.
            transform().SetAsFirstSibling();
        }
    }
    if (normalState) normalState->SetActive(!m.isCompleted);
    if (claimBtn) claimBtn->gameObject().SetActive(m.isCompleted);
    if (gemsDisplay) gemsDisplay->text = std::to_string(m.GetReward().gems);
}

void MissionView::ClaimAction() {
    if (!m_Mission) return;
    MissionManager* manager = MissionManager::instance.get();
    if (manager && manager->gemAnimTransform) {
        // The effect starts from the manager's own transform, moved to this reward, because the
        // row itself is destroyed by the rebuild.
        if (gemsDisplay) manager->gemAnimTransform->set_position(gemsDisplay->transform().position());
        if (UIManager* ui = UIManager::UI.get())
            if (auto* overlay = ui->GetWindow<UIAnimationWindow>())
                overlay->GemanimStartPoint = manager->gemAnimTransform;
    }
    // The row stays alive through the claim: the list is rebuilt only after it.
    const std::shared_ptr<Missions::Mission> mission = m_Mission;
    mission->ClaimReward();
    if (manager) manager->ClaimMission();
    // Kept last: Populate destroys this row's object, so no member should be used after it.
    if (MissionsWindow* window = m_ParentWindow.get()) window->Populate();
}

}  // namespace Assets::Brimvale::Scripts::UI
