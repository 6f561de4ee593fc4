// The five crop behaviours of the player.
#include "farm/CabageCropPatch.h"
#include "farm/CornCropPatch.h"
#include "farm/PlayerController.h"
#include "farm/PlayerCropInteractor.h"
#include "farm/PlayerInteractionCabage.h"
#include "farm/PlayerInteractionCorn.h"
#include "farm/PlayerInteractionTomato.h"
#include "farm/PlayerInteractionWaterMelon.h"
#include "farm/PlayerInteractionWheat.h"
#include "farm/StackHandler.h"
#include "farm/TomatoCropPatch.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WheatCropPatch.h"

namespace {

// An object counts as ripe when it carries a Patch component at CropStages::harvest. One without
// that component gives a null pointer and so false, not an error.
template <class Patch>
bool Ripe(engine::GameObject& obj) {
    const Patch* p = obj.GetComponent<Patch>();
    return p && p->cropStage == CropStages::harvest;
}

// The centre follows the tool while the reference holds an object. With no tool it falls back to
// the player, and with no interactor either, as before OnInit, to a default vector.
engine::Vector3 At(const engine::Ref<engine::GameObject>& obj, const PlayerCropInteractor* i) {
    if (const engine::GameObject* g = obj.get()) return g->transform().position();
    return i ? i->transform().position() : engine::Vector3{};
}

template <class B>
void Tools(B& b, PlayerCropInteractor& i) {
    b.seedSack = i.seedSack;
    b.wateringCan = i.wateringCan;
    b.sickle = i.sickle;
    b.sword = i.sword;
    b.cutter = i.cutter;
}

}  // namespace

// The raw pointer stays usable because this behaviour is itself a member of the interactor. The
// first field's record set here is the fallback of RecordForEnter.
void PlayerInteractionCorn::OnInit(PlayerCropInteractor& i) {
    interactor_ = &i;
    Tools(*this, i);
    cropData = i.cornCropData;
}
// One behaviour serves both corn fields, so currentCrop must be set before Enter is called. A
// volume tagged CornCropSecond gives SecondCorn and so cornCropData2.
std::shared_ptr<CropsData> PlayerInteractionCorn::RecordForEnter() {
    if (!interactor_) return cropData;
    if (interactor_->currentCrop == PlayerCropInteractor::PlayerCropState::SecondCorn)
        return interactor_->cornCropData2;
    if (interactor_->currentCrop == PlayerCropInteractor::PlayerCropState::Corn)
        return interactor_->cornCropData;
    return cropData;
}
bool PlayerInteractionCorn::IsPatchOfKind(engine::GameObject& obj) const {
    return Ripe<CornCropPatch>(obj);
}
engine::Vector3 PlayerInteractionCorn::HarvestCenter() const {
    return At(sickle, interactor_);
}

void PlayerInteractionWheat::OnInit(PlayerCropInteractor& i) {
    interactor_ = &i;
    Tools(*this, i);
    // Must come after Tools, which would overwrite it with the interactor's sickle. HarvestTool
    // and HarvestCenter both read this field and so work with the cutter.
    sickle = i.cutter;  // the wheat field's harvest tool is the cutter
    cropData = i.wheatCropData;
}
bool PlayerInteractionWheat::IsPatchOfKind(engine::GameObject& obj) const {
    return Ripe<WheatCropPatch>(obj);
}
engine::Vector3 PlayerInteractionWheat::HarvestCenter() const {
    return At(sickle, interactor_);
}

void PlayerInteractionCabage::OnInit(PlayerCropInteractor& i) {
    interactor_ = &i;
    Tools(*this, i);
    cropData = i.cabageCropData;
}
bool PlayerInteractionCabage::IsPatchOfKind(engine::GameObject& obj) const {
    return Ripe<CabageCropPatch>(obj);
}
// Measured from the player even though the cutter is the harvest tool; corn, wheat and watermelon
// measure from the tool.
engine::Vector3 PlayerInteractionCabage::HarvestCenter() const {
    return interactor_ ? interactor_->transform().position() : engine::Vector3{};
}

void PlayerInteractionWaterMelon::OnInit(PlayerCropInteractor& i) {
    interactor_ = &i;
    Tools(*this, i);
    cropData = i.waterMelonCropData;
}
bool PlayerInteractionWaterMelon::IsPatchOfKind(engine::GameObject& obj) const {
    return Ripe<WaterMelonCropPatch>(obj);
}
engine::Vector3 PlayerInteractionWaterMelon::HarvestCenter() const {
    return At(sword, interactor_);
}
// FarmingTool::Sickle leaves the sword as it is; any other tool hides it.
void PlayerInteractionWaterMelon::BeforeTrigger(FarmingTool tool) {
    if (tool != FarmingTool::Sickle) SafeSetActive(sword, false);
}

void PlayerInteractionTomato::OnInit(PlayerCropInteractor& i) {
    interactor_ = &i;
    Tools(*this, i);
    cropData = i.tomatoCropData;
}
bool PlayerInteractionTomato::IsPatchOfKind(engine::GameObject& obj) const {
    return Ripe<TomatoCropPatch>(obj);
}
// Fills in the pure virtual: this field has no harvest tool and both its radii are 0.
engine::Vector3 PlayerInteractionTomato::HarvestCenter() const {
    return {};
}
