#pragma once
// The base of the field helpers: the patches of the helper's crop field, the field's shared
// record and stack, the tools in the helper's hands, and the stage the helper last saw or was
// told. cropState and farming are shared with the field's own interaction, which sets cropState
// when the player finishes a stage and takes it as the field's stage when the helper works.
#include <memory>
#include <string>
#include <vector>

#include "core/CropStages.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "helpers/HelperBase.h"

class CropsData;
class ICropInteractable;
class StackHandler;

class FarmHelperBase : public HelperBase {
  public:
    // The field's patches (components implementing ICropInteractable); a subclass fills it at
    // start from cropsPatches (CollectCrops).
    std::vector<engine::Ref<engine::Component>> crops;
    std::vector<engine::Ref<engine::Component>> cropsPatches;  // scene setting
    std::shared_ptr<CropsData> cropScriptable;
    engine::Ref<StackHandler> pickStack;  // the field's stack (its role differs per helper)
    engine::Ref<engine::GameObject> harvestingTool, seedsTool;
    CropStages cropState = CropStages::seeding;
    bool farming = false;

    // The live patch at index of crops, or nullptr when it is gone or not a patch.
    ICropInteractable* Crop(size_t index) const;
    // The patch's position when it is a scene component, else the origin.
    static engine::Vector3 GetPosition(const ICropInteractable* p);
    // The patch as a scene component, or nullptr.
    static engine::Component* GetTransform(const ICropInteractable* p);

  protected:
    // Copies the components of cropsPatches that are crop patches into crops.
    void CollectCrops();
    // The first patch of crops, in list order, at that stage; nullptr when none is.
    ICropInteractable* FirstAt(CropStages stage) const;
    // Shows or hides a tool only when it exists and its state differs.
    static void ShowTool(const engine::Ref<engine::GameObject>& tool, bool on);
    static bool Shown(const engine::Ref<engine::GameObject>& tool);
    void HideTools();
    // Turns the helper to look at a point taken at its own height.
    void Face(engine::Vector3 at);
    float DistanceTo(engine::Vector3 at) const;
    void PlayState(const char* state);
    // To the rest point; without one a path in progress is cleared.
    void GoRestPoint();
    // One warning per helper and fault, so a broken scene does not flood the log.
    void WarnOnce(const std::string& what) const;
};
