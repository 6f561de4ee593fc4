#pragma once
// The date packer's intake: single dates given by the player's stack or a date or olive helper's
// vacuum jump into the slots of five-slot trays in front of the machine; every five make one
// packing cycle, the front tray goes into the machine and the others slide forward. The count of
// unpacked dates is an integer preference under saveID, written at every delivery and cycle start.
#include <string>
#include <vector>

#include "core/ItemType.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

namespace engine {
class Animator;
}
class DatesCollector;

class DateMachineInput : public engine::Component {
  public:
    static constexpr int kSlots = 5;
    static constexpr const char* kCycleState = "Dates_Packer";

    std::string saveID;
    engine::Ref<DatesCollector> datesCollector;
    engine::Ref<engine::Animator> dateMachineAnimator;
    engine::Ref<engine::Text> dateText;
    ItemType type = ItemType::singleDate;
    std::string trayPrefab;  // an empty tray; children 1 to 5 are its slots
    engine::Ref<engine::Transform> trayParent;
    std::vector<engine::Ref<engine::Transform>> trayBasePositions;
    std::vector<engine::Ref<engine::GameObject>> activeTrays;
    float trayYOffset = 0.2f;
    int currentSlotCount = 1;
    int currentTrayCount = 0;
    int DatesCollected = 0;
    bool machineWorking = false;
    int trayDeactivateIndex = 0;
    float jumpHeight = 2;
    float jumpDuration = 0.5f;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void DropDatesInTray(const std::vector<engine::Ref<engine::GameObject>>& dates);
    void RepositionTraysAfterMachineAnim();
    void MachineEndCycle();
    void InitializeTrays();
    void SetDatesInTray(int n);

  private:
    engine::GameObject* NextSlot();
    engine::GameObject* MakeTray();
    // Where the k-th shown tray stands: its place, or above the last place when past the places.
    engine::Vector3 PlaceFor(int k) const;
    engine::Quaternion RotationFor(int k) const;
    int ShownTrays() const;
    engine::Routine PackFrontTray();
    void Save();
};
