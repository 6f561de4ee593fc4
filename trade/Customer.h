#pragma once
// A walking customer of a counter row: a navigation agent, an animation state machine ("speed",
// "actionIndex"), a small carry stack for the goods it buys, alternative looks (exactly one
// shown) and an emoji bubble. Created by its queue and never destroyed: it leaves inactive and
// is re-entered later.
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"

class CustomerQueue;
class StackHandler;

class Customer : public engine::Component {
  public:
    static constexpr float kAnimationSpeed = 3;  // playback speed of a customer's animations

    engine::Ref<engine::NavMeshAgent> nvAgent;
    engine::Ref<engine::Animator> animator;
    engine::Ref<StackHandler> stackHandler;     // saves its count under its localSavePath
    std::optional<engine::Vector3> startPoint;  // where it enters: its queue's entry point
    engine::Ref<CustomerQueue> customerQueue;
    std::vector<engine::Ref<engine::GameObject>> skins;
    engine::Ref<engine::GameObject> emojiBg, happyEmoji, angryEmoji;

    void Initiate(CustomerQueue* queue);
    // Placed at startPoint, activated and given a new look.
    void Enter();
    // Leaves for destination, happy when received, angry otherwise; once there it empties its
    // stack (its saved count too) and goes inactive.
    void Served(engine::Vector3 destination, bool received);
    void ShowHappyEmoji();
    void ShowAngryEmoji();
    void TurnOffEmoji();
    void ReactivateRandom();
    void CustomerServingStart() { TurnOffEmoji(); }

    bool HasPath() const;
    void WalkTo(engine::Vector3 destination);
    void SetAnimFloat(const char* name, float value);

  private:
    engine::Routine Leave();
};
