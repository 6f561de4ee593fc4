/*
 * Gives the field helpers their shared ways to look up patches, show tools, turn and rest. Patches
 * are stored as components and turned into crop patches at each lookup, so a caller must expect
 * nullptr even for a valid index. Most of the engine parts used here are optional, and a missing
 * one makes the call do nothing.
 */
#include "helpers/FarmHelperBase.h"

#include "engine/Debug.h"
#include "engine/Transform.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "farm/CropsData.h"
#include "farm/ICropInteractable.h"

ICropInteractable* FarmHelperBase::Crop(size_t index) const {
    return index < crops.size() ? CropsData::AsPatch(crops[index]) : nullptr;
}

engine::Vector3 FarmHelperBase::GetPosition(const ICropInteractable* p) {
    const engine::Component* c = GetTransform(p);
    return c ? c->transform().position() : engine::Vector3{};
}

engine::Component* FarmHelperBase::GetTransform(const ICropInteractable* p) {
    // A cast across from the interface to the component side; a null patch gives null, which
    // GetPosition turns into the origin.
    return const_cast<engine::Component*>(dynamic_cast<const engine::Component*>(p));
}

void FarmHelperBase::CollectCrops() {
    // Appends without clearing, so a second call would list each patch twice.
    for (const auto& c : cropsPatches)
        if (CropsData::AsPatch(c)) crops.push_back(c);
}

ICropInteractable* FarmHelperBase::FirstAt(CropStages stage) const {
    for (size_t i = 0; i < crops.size(); ++i)
        if (ICropInteractable* p = Crop(i); p && p->CropStage() == stage) return p;
    return nullptr;
}

void FarmHelperBase::ShowTool(const engine::Ref<engine::GameObject>& tool, bool on) {
    // Skipping an unchanged state avoids needless SetActive calls when this runs on every
    // decision.
    if (engine::GameObject* go = tool.get(); go && go->activeSelf() != on) go->SetActive(on);
}

bool FarmHelperBase::Shown(const engine::Ref<engine::GameObject>& tool) {
    const engine::GameObject* go = tool.get();
    return go && go->activeSelf();
}

void FarmHelperBase::HideTools() {
    ShowTool(seedsTool, false);
    ShowTool(harvestingTool, false);
}

void FarmHelperBase::Face(engine::Vector3 at) {
    engine::Transform& self = transform();
    const engine::Vector3 from = self.position();
    // Using the helper's own height keeps it upright when the target lies higher or lower.
    const engine::Vector3 flat{at.x, from.y, at.z};
    if ((flat - from).sqrMagnitude() < 1e-8f) return;  // standing on it: no direction to face
    self.LookAt(flat);
}

float FarmHelperBase::DistanceTo(engine::Vector3 at) const {
    return engine::Vector3::Distance(transform().position(), at);
}

void FarmHelperBase::PlayState(const char* state) {
    if (engine::Animator* anim = Anim.get()) anim->Play(state);
}

void FarmHelperBase::GoRestPoint() {
    if (restPoint) {
        GoTo(restPoint.get());
    } else if (engine::NavMeshAgent* agent = NvAgent.get()) {
        if (agent->hasPath()) agent->ResetPath();
    }
}

void FarmHelperBase::WarnOnce(const std::string& what) const {
    engine::Debug::LogWarningOnce(gameObject().name + "/" + what,
                                  gameObject().name + ": " + what + "; the helper rests");
}
