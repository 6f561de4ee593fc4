#pragma once
// The achievements window, opened from the HUD: one row per achievement at its current level,
// claimable rows at the top and finished ones at the bottom. Rebuilt whenever it opens, after
// every report while open and after every claim.
#include <string>
#include <vector>

#include "core/Window.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class AchievementView;

class AchievementWindow : public Assets::Brimvale::Scripts::UI::Window {
  public:
    std::vector<engine::Ref<AchievementView>> achievementViews;
    std::string achievementViewTemplate;  // the row prefab
    engine::Ref<engine::Transform> viewContainer;

    void Show() override;
    void OnEnable() override;
    void Populate();
    // The close button: back to the HUD, which closes this window.
    void CloseWindow();
};
