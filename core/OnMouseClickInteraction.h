#pragma once
// A tappable world object: a tap on its collider raises its events, at most once a second. With
// CheckCondition set it answers only while the HUD is the one window open (unless
// missGameScreenCheck). The window openers below are the listeners the scenes bind.
#include "engine/Component.h"
#include "engine/Event.h"

class OnMouseClickInteraction : public engine::Component {
  public:
    static constexpr float kTapGapSeconds = 1;

    bool missGameScreenCheck = false;
    engine::Event<> onTapCall;
    int eventParameter = 0;
    engine::Event<int> onTapCallV;
    bool CheckCondition = false;
    bool onlyOnce = false;  // a tap was taken within the last second

    void Awake() override;
    void OnEnable() override;
    void OnWorldTap() override;
    void ResetButton();

    // --- window openers ---
    void OpenUpgradeWindow();
    // The HUD once play has begun, the main menu before.
    void ActivateScreen();
    void OpenSeedsWindow();
    // Closes every opened window, then shows the chicken-upgrade popup directly (not recorded).
    void OpenOstrichWindow();
    void OpenHelpersUpgrades();

  private:
    void Fire();
};
