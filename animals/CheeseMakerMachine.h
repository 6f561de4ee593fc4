#pragma once
// The cheese maker: milk bottles given at its zone stand on the tray (figures), the rotor's arms
// carry them one by one into the machine, and every three bottles in the machine make one cycle.
// Both counts are integer preferences under machineName, written at every change.
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
}

class CheeseMakerMachine : public engine::Component {
  public:
    static constexpr const char* kCycleState = "CheeseIt";
    static constexpr const char* kRotorState = "RotateLoop";

    std::string machineName;
    ItemType inputItemType = ItemType::milkBottle;
    engine::Ref<engine::Animator> cheeseMakerAnimator;  // enabled only while a cycle runs
    engine::Ref<engine::Animator> rotorAnimator;        // enabled while the rotor turns
    std::vector<engine::Ref<engine::GameObject>> rotorsPoint;  // the bottles the arms carry
    std::vector<engine::Ref<engine::GameObject>> fakeItems;    // the tray's bottle figures
    engine::Ref<engine::Text> amountText;
    int minRawMatRequired = 3;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void AddBottleInTray(int amount);
    void RemoveFromTray();
    void AddBottleInMachine(int amount);
    void InitiateRotor();
    void InitiateMainMachine();

    int machineAmount() const { return _machineAmount; }
    int rawMatAmount() const { return _rawMatAmount; }

  private:
    void ShowTray();
    void ShowCount();

    int _machineAmount = 0;
    int _rawMatAmount = 0;
    std::string _machineAmountSaveID;
    std::string _amountSaveID;
};
