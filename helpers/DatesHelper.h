#pragma once
// The hired date helper. Once a second it decides: it stands at a palm whose dates hang ripe so
// that the palm's shaker shakes it, vacuums the dates lying under its current palm, and empties
// the vacuum at the date packer's intake when the vacuum is full or that palm has none left.
// With no palm ripe and no date on the ground it rests. The second palm in the list belongs to
// the second dates area and is worked only while that area is owned. The farm's transfer zones
// find this class by its name.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/HelperBase.h"

class DatesCollector;
class StackHandler;
class TreeController;

class DatesHelper : public HelperBase {
  public:
    static constexpr float kDecisionInterval = 1;  // seconds of level time
    static constexpr float kFaceReach = 0.2f;      // turns to a date this near

    std::vector<engine::Ref<TreeController>> trees;  // search order
    engine::Ref<DatesCollector> VacumeTool;
    engine::Ref<engine::Transform> dropPoint;
    engine::Ref<engine::Transform> shakePoint;  // the palm chosen for shaking
    engine::Ref<engine::GameObject> vacuum;     // the vacuum in the helper's hands
    engine::Ref<StackHandler> _helperStack;
    engine::Ref<TreeController> fruitManager;  // the palm whose fallen dates are collected

    void Start() override;
    void Update() override;

    void HandlePick();
    void HandleDrop();
    TreeController* GetDatesOnTrees();
    void ShakeTree();
    TreeController* GetDatesOnGround();
    void PickDatesFromGround();
    void ActivateVacume(bool active);

  private:
    void Decide();
    bool SecondAreaOwned() const;
    bool loggedNoTool_ = false;
};
