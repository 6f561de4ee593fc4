/*
 * Turns trigger hits on an armed melon into slices falling off, and finally into a harvest.
 * WaterMelonSlice filters and forwards the hits, and Sliced swaps attached slices for their loose
 * twins at the same index. A hit that finds no attached slice goes to SendItemsToStorage, which
 * disarms the melon; the delivered flag then blocks further hits until the melon is enabled again.
 */
#include "farm/WaterMelonDestroy.h"

#include <algorithm>

#include "core/SoundManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/tween/Tweens.h"
#include "farm/WaterMelonCropPatch.h"
#include "farm/WaterMelonSlice.h"

namespace {

constexpr int kSlicesPerHit = 2;

void Show(engine::GameObject& go, bool on) {
    if (go.activeSelf() != on) go.SetActive(on);
}

}  // namespace

// Restores the attached slices only: loose ones are hidden at harvest, and arming is left to
// StartCuttingWatermelon.
void WaterMelonDestroy::OnEnable() {
    for (const auto& t : waterMelonSlicesTransform)
        if (engine::Transform* slice = t.get()) Show(slice->gameObject(), true);
    Count = 0;
    delivered = false;
}

bool WaterMelonDestroy::SliceListsMatch() {
    if (waterMelonSlices.size() == waterMelonSlicesTransform.size()) return true;
    if (!mismatchLogged_) {
        engine::Debug::LogError("WaterMelonDestroy: " + gameObject().name + " has " +
                                std::to_string(waterMelonSlicesTransform.size()) + " slices but " +
                                std::to_string(waterMelonSlices.size()) +
                                " loose ones; its slices are not knocked off");
        mismatchLogged_ = true;
    }
    return false;
}

// The attached list is built once per hit. With six slices at least three hits are needed to clear
// them, and one more to harvest.
void WaterMelonDestroy::Sliced(engine::Vector3, bool isPlayer) {
    if (delivered) return;
    std::vector<engine::Transform*> attached;
    if (SliceListsMatch())
        for (const auto& t : waterMelonSlicesTransform)
            if (engine::Transform* slice = t.get(); slice && slice->gameObject().activeSelf())
                attached.push_back(slice);
    // Lists of unequal length also end here, so such a melon is harvested by its first hit.
    if (attached.empty()) {
        SendItemsToStorage();
        return;
    }
    WaterMelonCropPatch* patch = cropPatch.get();
    // Both picks come from the same collection, so one slice can be picked twice.
    for (int n = 0; n < kSlicesPerHit; ++n) {
        engine::Transform* slice = engine::Random::Pick(attached);
        // The search always succeeds, because attached was filled from this same list; the index
        // then selects the loose twin.
        const auto at = std::find_if(waterMelonSlicesTransform.begin(), waterMelonSlicesTransform.end(),
                                     [slice](const auto& t) { return t.get() == slice; });
        const size_t i = static_cast<size_t>(at - waterMelonSlicesTransform.begin());
        engine::Rigidbody* loose = waterMelonSlices[i].get();
        if (loose) {
            loose->transform().set_position(slice->position());
            loose->transform().set_rotation(slice->rotation());
            // The loose slice takes over the pose and is shown before the force below is applied,
            // so it flies off from where the attached one sat.
            Show(loose->gameObject(), true);
        }
        // When the same slice is picked twice, this does nothing the second time, but the loose
        // twin is put back and pushed again.
        Show(slice->gameObject(), false);
        engine::Tweens::Get().PunchRotation(transform(), {10, 0, 0}, 1, 3, 1);
        const int force = engine::Random::Range(500, 600);
        const float radius = engine::Random::Range(0.2f, 0.5f);
        if (loose) loose->AddExplosionForce(static_cast<float>(force), transform().position(), radius);
        if (engine::ParticleEffect* cut = patch ? patch->cropCutEffect.get() : nullptr) cut->Play();
        if (isPlayer)
            if (SoundManager* sound = SoundManager::SM.get()) sound->Vibrate();
    }
}

// Both flags are set before Harvest runs, so a hit arriving during the harvest has no effect.
void WaterMelonDestroy::SendItemsToStorage() {
    for (const auto& b : waterMelonSlices)
        if (engine::Rigidbody* loose = b.get()) Show(loose->gameObject(), false);
    startCutting = false;
    delivered = true;
    if (WaterMelonCropPatch* patch = cropPatch.get())
        patch->Harvest();
    else
        engine::Debug::LogError("WaterMelonDestroy: " + gameObject().name + " has no patch to harvest");
}

// Invoke looks the method up by name, so it has to be registered under the same string.
void WaterMelonSlice::Awake() {
    RegisterMethod("ResetCollider", [this] { ResetCollider(); });
}

void WaterMelonSlice::OnEnable() {
    if (!_collider) _collider = GetComponent<engine::Collider>();
    if (engine::Collider* c = _collider.get()) c->set_enabled(true);
}

// Any collider counts as a hit; the Player tag only decides whether the device vibrates.
void WaterMelonSlice::OnTriggerEnter(engine::Collider& other) {
    ::WaterMelonDestroy* melon = WaterMelonDestroy.get();
    if (!melon || !melon->startCutting) return;
    melon->Sliced(other.transform().position(), other.gameObject().CompareTag("Player"));
    Invoke("ResetCollider", 0.3f);
}
