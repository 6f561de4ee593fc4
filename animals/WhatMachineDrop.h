#pragma once
// The intake of the flour mill (wheat) and the olive press (olives): items given by the player's
// stack or an olive helper's vacuum jump into the machine's mouth, and every five make one cycle.
// The waiting count is an integer preference under saveID, written at every change.
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace engine {
class Animator;
}
class DatesCollector;

class WhatMachineDrop : public engine::Component {
  public:
    static constexpr int kPerCycle = 5;
    static constexpr const char* kFlourState = "Flour_Anim";
    static constexpr const char* kOilState = "OliveOil_Anim";

    std::string saveID;
    std::vector<engine::Ref<engine::Animator>> dateMachineAnimator;  // enabled only while a cycle runs
    engine::Ref<engine::Animator> horseAnimator;                     // the mill's horse
    ItemType type = ItemType::wheat;
    int DatesCollected = 0;
    bool machineWorking = false;
    float jumpHeight = 2;
    float jumpDuration = 0.5f;
    engine::Ref<engine::Transform> targetPosition;  // the machine's mouth
    engine::Ref<DatesCollector> datesCollector;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void DropDatesInTray(const std::vector<engine::Ref<engine::GameObject>>& items);
    void RepositionTraysAfterMachineAnim();
    void MachineEndCycle();

  private:
    void Save();
};
