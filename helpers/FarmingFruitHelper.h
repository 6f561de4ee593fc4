#pragma once
// The hired helper of the tomato field. Every tickInterval seconds of game time it works in one of
// two modes: while tomatoes lie on the field it vacuums them up (each one is picked up when it
// touches the helper) and carries full loads to its drop point; once none are left it first
// delivers what it carries and then seeds the empty patches. It rests while the table it watches
// holds tableStackLimit items or more. The farm's transfer zones find this class by its name.
#include <vector>

#include "core/CropStages.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/FarmHelperBase.h"

class ICropInteractable;
class StackHandler;

class FarmingFruitHelper : public FarmHelperBase {
  public:
    enum class Mode { CollectFruit = 0, Seed = 1 };

    engine::Ref<engine::GameObject> vacuumTool;
    engine::Ref<engine::Transform> dropPoint;
    engine::Ref<StackHandler> tableStack;  // the table whose count makes the helper rest
    float interactDistance = 1.5f;         // works a patch or counts as near a tomato within this
    float approachOffset = 0.7f;           // stops this far short of a target
    float tickInterval = 0.2f;             // seconds of game time
    int tableStackLimit = 30;
    float _nextTick = 0;
    int _fruitIndex = 0, _patchIndex = 0;  // where the circular searches begin
    Mode _mode = Mode::Seed;
    bool _isResting = false;
    bool _pendingDumpBeforeSeeding = false;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void EnterMode(Mode m);
    void ForceAllToolsOff();
    void TickCollectFruit();
    void TickSeed();
    // From _fruitIndex once round the list: the first tomato still in the scene; nullptr if none.
    engine::Transform* NextValidFruit(const std::vector<engine::Ref<engine::Transform>>& list);
    // From _patchIndex once round crops: the first live patch at the stage; nullptr if none.
    ICropInteractable* NextPatchAtStage(CropStages wanted);
    // Walks towards a point, stopping backOffMeters (at most 2) short of it on the ground plane.
    void MoveNear(engine::Vector3 targetPos, float backOffMeters);
    void GoRest();
    void GoToDropPoint();
    // Walks to the drop point; true once the helper stands within reach of it (or has none).
    bool GoToDropPointAndWait();
    static void SafeSet(const engine::Ref<engine::GameObject>& go, bool state);

  private:
    void Tick();
    void SetVacuum(bool on);
    void Play(const char* state, bool fromStart);
};
