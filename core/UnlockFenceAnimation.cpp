/*
 * Builds one tween sequence for the whole cinematic and settles the purchase when it ends.
 * UnlockArea hides the joystick, spawns the smoke copies, pauses the camera rig and queues the
 * moves and shrinks; Complete runs from the sequence's end to hand back control and grant the
 * experience. The two particle arrays carry the smoke from spawning to its delayed hiding. Unset
 * scene references are skipped rather than ending the run early.
 */
#include "core/UnlockFenceAnimation.h"

#include "core/CameraFollow.h"
#include "core/ClaimRewardWindow.h"
#include "core/GameManager.h"
#include "core/LogOnce.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/ParticleEffect.h"
#include "engine/tween/Tweens.h"
#include "goals/TutorialManager.h"
#include "trade/BuyManager.h"

namespace {

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;

// Does nothing without a GameManager or a joystick object. UnlockArea switches it off and Complete
// switches it on again.
void ShowJoystick(bool on) {
    GameManager* hub = GameManager::instance.get();
    if (engine::GameObject* stick = hub ? hub->joyStick.get() : nullptr) stick->SetActive(on);
}

void PlayAll(const std::vector<engine::Ref<engine::GameObject>>& puffs) {
    for (const auto& p : puffs) {
        if (auto* fx = p ? p->GetComponent<engine::ParticleEffect>() : nullptr) fx->Play();
    }
}

// A smoke copy at the point raised by lift; null (with the world's log line) for an unknown prefab.
engine::GameObject* Puff(engine::World& world, const std::string& prefab, engine::Vector3 at, float lift) {
    // An unset prefab name means no smoke is wanted, so the world is not asked for it.
    if (prefab.empty()) return nullptr;
    return world.Instantiate(prefab, at + engine::Vector3(0, lift, 0), engine::Quaternion::identity());
}

}  // namespace

void UnlockFenceAnimation::UnlockArea(int xp) {
    engine::World& world = gameObject().world();
    ShowJoystick(false);
    CameraFollow* rig = CameraFollow::CF.get();
    // Read before the flight starts, because the second camera move returns to this point.
    const engine::Vector3 back = rig ? rig->transform().position() : engine::Vector3();

    fenceParticleArray.clear();
    landItemsParticleArray.clear();
    for (const auto& item : landItems) {
        if (!item) continue;
        if (engine::GameObject* p = Puff(world, smokeParticlelandItems, item->position(), 0.5f))
            landItemsParticleArray.push_back(p);
    }
    for (const auto& fence : fences) {
        if (!fence) continue;
        if (engine::GameObject* p = Puff(world, smokeParticleFence, fence->position(), 1.0f))
            fenceParticleArray.push_back(p);
    }
    // Stays set while the tweens move the rig; Complete clears it.
    if (rig) rig->IsPaused = true;

    engine::Tweens& tweens = engine::Tweens::Get();
    engine::SequencePtr run = tweens.NewSequence();
    engine::GameObject* preview = previewPoint.get();
    // An interval of the same length stands in for a missing rig or preview point, so the later
    // steps keep their times.
    if (rig && preview)
        run->Append(
            tweens.Move(rig->transform(), preview->transform().position(), CAMERA_TRANSITION_DURATION));
    else
        run->AppendInterval(CAMERA_TRANSITION_DURATION);
    for (const auto& item : landItems) {
        // Joined to the outbound step: the shrink takes the first 0.4 s of the camera's 1.0 s.
        if (item) run->Join(tweens.Scale(*item, 0.0f, BUSH_ANIM_DURATION)->SetEase(engine::Ease::Linear));
    }
    engine::Ref<UnlockFenceAnimation> self = this;
    run->AppendCallback([self] {
        if (self) PlayAll(self->landItemsParticleArray);
    });
    // Must be taken before the return is appended. It is 1.0 s with these constants, so the fences
    // shrink from 1.0 to 1.3 s while the camera flies back until 2.0 s.
    const float returnStart = run->Duration();
    if (rig)
        run->Append(tweens.Move(rig->transform(), back, CAMERA_TRANSITION_DURATION));
    else
        run->AppendInterval(CAMERA_TRANSITION_DURATION);
    bool first = true;
    for (const auto& fence : fences) {
        if (!fence) continue;
        run->Insert(returnStart,
                    tweens.Scale(*fence, 0.0f, FENCE_ANIM_DURATION)->SetEase(engine::Ease::InOutBounce));
        // One callback plays the smoke of all the fences, so only the first live fence adds it.
        if (first) {
            run->InsertCallback(returnStart, [self] {
                if (self) PlayAll(self->fenceParticleArray);
            });
            first = false;
        }
    }
    run->SetTarget(this);
    run->OnComplete([self, xp] {
        if (self) self->Complete(xp);
    });
}

// Looks the managers up afresh, as the cinematic has taken time since UnlockArea. A missing
// buyManager or tutorialManager is logged; the other absent parts are passed over silently.
void UnlockFenceAnimation::Complete(int xp) {
    if (engine::GameObject* preview = previewPoint.get()) preview->SetActive(false);
    ShowJoystick(true);
    GameManager* hub = GameManager::instance.get();
    auto* ui = hub ? hub->uiManager.get() : nullptr;
    if (auto* claim = ui ? ui->GetWindow<ClaimRewardWindow>() : nullptr) claim->ShowCoinGemXpAnim();
    if (hub) hub->GivePlayerXP(xp, false);
    if (BuyManager* buying = hub ? hub->buyManager.get() : nullptr)
        buying->SetUpObjs();
    else
        LogMissingOnce("GameManager.buyManager");
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr)
        tutorial->RewardClaim();
    else
        LogMissingOnce("GameManager.tutorialManager");
    gameObject().SetActive(false);
    if (CameraFollow* rig = CameraFollow::CF.get()) rig->IsPaused = false;

    // The smoke of this run lingers a little, whatever the game's time scale.
    std::vector<engine::Ref<engine::GameObject>> puffs = fenceParticleArray;
    // The delayed callback gets its own combined list, since another UnlockArea would clear the
    // member arrays.
    puffs.insert(puffs.end(), landItemsParticleArray.begin(), landItemsParticleArray.end());
    // Posted on the world, as this object has just been deactivated.
    gameObject().world().PostAfterRealtime(STOP_FENCE_PARTICLES_DELAY, [puffs] {
        for (const auto& p : puffs) {
            if (engine::GameObject* g = p.get()) g->SetActive(false);
        }
    });
}
