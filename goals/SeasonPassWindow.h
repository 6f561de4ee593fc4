#pragma once
// The season-pass window, opened from the HUD: one row per tier with its free and premium slot,
// the progress bar within the next tier and the time left. It computes which tiers are reached
// and claimed; the same computation answers the HUD's red dot.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class SeasonPassContent;

namespace Assets::Brimvale::Scripts::UI {

class SeasonPassItemUI;

class SeasonPassWindow : public Window {
  public:
    static constexpr float kTrackHeightNone = 140;  // no tier reached
    static constexpr float kTrackHeightPerTier = 910;

    engine::Ref<engine::Text> seasonEndDisplay;
    engine::Ref<engine::Image> seasonPassXpFiller;
    engine::Ref<engine::Text> seasonPassXpLevel;
    engine::Ref<engine::Text> xpAmountInFiller;
    engine::Ref<engine::RectTransform> toggleGroup;  // the rows' container (layout and fitter)
    engine::Ref<engine::Transform> slotParent;
    engine::Ref<SeasonPassContent> content;
    std::string rowTemplate;  // the prefab of a row (a SeasonPassItemUI)
    engine::Ref<engine::RectTransform> claimedTracking;
    engine::Material greyMaterial;  // for a slot marked complete
    std::vector<engine::Ref<SeasonPassItemUI>> slots;
    int currentXp = 0;  // within the next tier, after the last computation
    int xpLevel = 0;    // reached tiers, after the last computation

    void Show() override;
    void OnEnable() override;   // hides the HUD
    void OnDisable() override;  // shows it again
    void OnClickCloseBtn();
    void SetupWindow();
    // The progress: reached tiers, the rest of the experience, the claims, the bar and level.
    void SetUpRewards();
    // Redraws every row.
    void UpdateContent();
    // Whether a reached tier still has an unclaimed slot on either track.
    bool IsClaimable();
    int GetCurrentXp() const;

  private:
    SeasonPassContent* Content();
};

}  // namespace Assets::Brimvale::Scripts::UI
