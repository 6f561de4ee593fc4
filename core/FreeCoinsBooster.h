#pragma once
// The in-world free-coins reward point: it moves to the spawn point nearest the player every
// 240 s and re-arms there; watching a rewarded advertisement on it pays the coins of the
// player's animal level once, until the next reset.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

class GameValues;

class FreeCoinsBooster : public engine::Component {
  public:
    static constexpr float kResetSeconds = 240;

    engine::Ref<engine::GameObject> boosterPopup;
    engine::Ref<engine::Text> coinTxt3D, coinTxt;
    engine::Ref<engine::GameObject> fxObj;  // the marker; shown while armed
    std::vector<engine::Ref<engine::Transform>> points;
    engine::Ref<engine::Transform> player;
    std::vector<int> reward = {100, 200, 300, 400, 500, 600};  // coins, by animal level
    int rewardIndex = 0;
    GameValues* gameValues = nullptr;  // the hub's values; the hub's own when unset

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // The coins the point offers now; 0 with a log line when the index is outside the list.
    int GetRewardAmount() const;
    void RewardedAd();
    // Moves to the nearest point, re-arms and sets the reward; schedules the next reset first.
    void ResetPoint();

  private:
    void Grant();
};
