#pragma once
// The in-world free-gems reward point: it re-arms every 120 s where it stands; watching a rewarded
// advertisement on it pays the gems of the player's animal level once, until the next reset.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class GameValues;

class FreeGems : public engine::Component {
  public:
    static constexpr float kResetSeconds = 120;

    engine::Ref<engine::GameObject> boosterPopup;
    engine::Ref<engine::Text> gemTxt3d, gemTxt;
    engine::Ref<engine::GameObject> fxObj;              // the marker; shown while armed
    std::vector<int> reward = {5, 10, 15, 20, 25, 30};  // gems, by animal level
    int rewardIndex = 0;
    GameValues* gameValues = nullptr;  // the hub's values; the hub's own when unset

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The gems the point offers now; 0 with a log line when the index is outside the list.
    int GetRewardAmount() const;
    void RewardedAd();
    // Re-arms and sets the reward; schedules the next reset first.
    void ResetObj();

  private:
    void Grant();
};
