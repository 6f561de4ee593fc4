#pragma once
// The hiring ring of a hire tab. Standing still on it fills the ring in half a second; a full
// ring opens the kind's hiring window (the upgrade panel once hired) or, for a direct hire, flies
// 1000 coins and buys the tab's upgrade 1.5 s later. Only the player (tag "Player") counts; the
// ring fills once per visit.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class gameItem;
namespace engine {
class MeshRenderer;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class HiringWithZones : public engine::Component {
public:
    static constexpr float kFillSeconds = 0.5f;
    static constexpr int kDirectHireCoins = 1000;
    static constexpr float kCoinSpacingSeconds = 0.001f;
    static constexpr float kDirectHireDelaySeconds = 1.5f;

    engine::Ref<engine::MeshRenderer> fillersShader;  // float "_FillAmount" 0..1
    engine::Ref<engine::RectTransform> filler;
    float startingY = 0;  // the fill bar's anchored y, put back after a direct hire
    engine::Ref<engine::Text> buyText;
    int buyPrice = 0;  // coins; written by the tab
    engine::Ref<engine::Transform> endPoint;
    int index = 0;  // helper index for the windows and the panel
    bool hireDirectly = false;
    bool purchasing = false;  // may start filling
    bool isExited = true;     // the player has left

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    engine::Routine MoveFiller();
    engine::Routine AnimateCoinWithDelay(gameItem* coin, float delay);
    engine::Routine FinishUpgradeAfterDelay(float delay);

    float FillAmount() const;

private:
    void SetFill(float amount);
    void Filled();
};
