#pragma once
// What the free-coins and free-gems points share: an armed marker, an offer opened when the player
// walks in, and a rewarded advertisement that pays the reward of the player's animal level once,
// until the point re-arms.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

class GameValues;

class FreeRewardPoint : public engine::Component {
  public:
    engine::Ref<engine::GameObject> boosterPopup;
    engine::Ref<engine::GameObject> fxObj;  // the marker; shown while armed
    std::vector<int> reward;                // by animal level
    int rewardIndex = 0;
    GameValues* gameValues = nullptr;  // the hub's values; the hub's own when unset

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // What the point offers now; 0 with a log line when the index is outside the list.
    int GetRewardAmount() const;
    void RewardedAd();

  protected:
    // name: the point in log lines; event: its design event when it pays.
    FreeRewardPoint(const char* name, const char* event, std::vector<int> rewards)
        : reward(std::move(rewards)), name_(name), event_(event) {}
    // Shows the marker, takes the reward of the level now and writes it on both labels.
    void Rearm();
    // The offer's label and the one over the point.
    virtual engine::Text* offerText() const = 0;
    virtual engine::Text* pointText() const = 0;
    // Adds the amount to the balance and flies it to the HUD.
    virtual void Pay(int amount) = 0;

  private:
    void Grant();
    const char* name_;
    const char* event_;
};
