/*
 * Links a raking ring's callbacks to the animation, sound and drops of an olive tree. The ring
 * asks the registered gate, reports the slice it begins to fill, and reports it again when full,
 * which drops a branch. Player and helper share the slice playback, but only the player's path
 * touches the pose and the raking state in GameManager. _looping and _currentNumericState remember
 * the slice on show so that repeated reports do not restart it. Ending the pose and resetting that
 * memory are separate steps, and the trigger exit does both.
 */
#include "farm/TreeShakerOlives.h"

#include "core/GameManager.h"
#include "core/MissingReference.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "farm/FruitManager.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/TreeControllerOlives.h"

namespace {

// The player takes the raking pose only this near the tree.
constexpr float kPoseReach = 3;

PlayerController* Player() {
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    if (!player) MissingReference("GameManager.playerController");
    return player;
}

}  // namespace

void TreeShakerOlives::Awake() {
    // The ring asks its gate by name.
    RegisterBool("CanStartFilling", [this] { return CanStartFilling(); });
}

bool TreeShakerOlives::CanStartFilling() const {
    const TreeControllerOlives* tree = treeController.get();
    if (!tree) {
        MissingReference("TreeShakerOlives.treeController");
        return false;
    }
    if (tree->IsRegrowing()) return false;
    // A tree without a fruit manager counts as having nothing on the ground.
    return !(tree->_fruitManager && tree->_fruitManager->isFruitOnGround());
}

void TreeShakerOlives::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    suppressPlayerAnim = false;
    if (CanStartFilling()) StartPose();
}

void TreeShakerOlives::OnTriggerExit(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // OnExit clears suppressPlayerAnim, so the flag must be set after it; set earlier, it would be
    // lost.
    OnExit();
    StopShake();
    suppressPlayerAnim = true;
}

void TreeShakerOlives::PlaySlice(int sliceIndex) {
    TreeControllerOlives* tree = treeController.get();
    // Stands ahead of the early return below, so a sound that has run out starts again even while
    // the same slice goes on.
    if (engine::AudioSource* sound = tree ? tree->treeShakingSound.get() : nullptr; sound && !sound->isPlaying())
        sound->Play();
    if (_looping && _currentNumericState == sliceIndex) return;
    if (engine::Animator* animator = treeAnimator.get()) {
        animator->SetLayerWeight(0, 1);
        // A fade of zero length switches to the slice's state at once, from its beginning.
        animator->CrossFade(std::to_string(sliceIndex), 0, 0, 0);
    }
    _looping = true;
    _currentNumericState = sliceIndex;
}

void TreeShakerOlives::OnFillStarted(int sliceIndex) {
    PlaySlice(sliceIndex);
    PlayerController* player = Player();
    // The distance includes height. A player farther off still gets the tree's animation and
    // sound, just not the pose.
    if (player && engine::Vector3::Distance(transform().position(), player->transform().position()) <= kPoseReach)
        StartPose();
}

void TreeShakerOlives::OnFillStartedHelper(int sliceIndex) {
    PlaySlice(sliceIndex);
}

void TreeShakerOlives::OnFilled() {
    if (TreeControllerOlives* tree = treeController.get())
        tree->DropFruitOne();
    else
        MissingReference("TreeShakerOlives.treeController");
}

void TreeShakerOlives::StartPose() {
    PlayerController* player = Player();
    if (!player) return;
    player->transform().LookAt(transform().position());
    player->SetAnimation("Raking");
    if (engine::Animator* animator = player->targetAnim.get()) animator->SetBool("RakingBool", true);
    if (engine::GameObject* rake = player->rakingTool.get()) rake->SetActive(true);
    if (engine::GameObject* vacuum = player->Vaccum.get()) vacuum->SetActive(false);
    if (GameManager* hub = GameManager::instance.get()) {
        // Published for other code to read; OnExit writes the same tree again and lowers only the
        // raking flag.
        hub->targetTree = &transform();
        hub->olivesRaking = true;
    }
}

// Leaves _looping and the slice number alone. Without a StopShake as well, PlaySlice would take
// the same slice for still playing and leave the tree in "idle".
void TreeShakerOlives::OnExit() {
    if (engine::Animator* animator = treeAnimator.get()) animator->Play("idle");
    if (PlayerController* player = Player()) {
        player->SetAnimation("EndMasking");
        if (engine::Animator* animator = player->targetAnim.get()) animator->SetBool("RakingBool", false);
        if (engine::GameObject* rake = player->rakingTool.get()) rake->SetActive(false);
    }
    if (TreeControllerOlives* tree = treeController.get())
        if (engine::AudioSource* sound = tree->treeShakingSound.get()) sound->Stop();
    if (GameManager* hub = GameManager::instance.get()) {
        hub->targetTree = &transform();
        hub->olivesRaking = false;
    }
    suppressPlayerAnim = false;
}

void TreeShakerOlives::StopShake() {
    TreeControllerOlives* tree = treeController.get();
    if (engine::AudioSource* sound = tree ? tree->treeShakingSound.get() : nullptr; sound && sound->isPlaying())
        sound->Stop();
    // An empty name skips the fade, but the slice memory below is still reset.
    if (!idleStateName.empty())
        if (engine::Animator* animator = treeAnimator.get()) animator->CrossFade(idleStateName, 0.1f, 0, 0);
    _looping = false;
    // Slices count from 1, so -1 matches none and the next report plays its state.
    _currentNumericState = -1;
}

void TreeShakerOlives::OliveRakingEnded() {
    suppressPlayerAnim = false;
}
