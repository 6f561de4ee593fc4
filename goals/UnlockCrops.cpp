/*
 * Shows a buy zone with the camera, then waits until it is bought and its reward claimed. The
 * routine depends on its order: pause the follow, save the rig's position, fly out, wait for a
 * tap, fly back, resume. The area, flight time, final pause and reward flag come from protected
 * members, so a derived step can reuse the whole routine with other values.
 */
#include "goals/UnlockCrops.h"

#include "core/CameraFollow.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/PlayerGuider.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

void Highlight(const engine::Ref<engine::GameObject>& obj, bool on) {
    UIManager* ui = UIManager::UI.get();
    if (ui && obj) ui->ToggleObjectOverUI(obj.get(), on);
}

// Unlike PanCamera, it neither pauses the follow nor saves a position, so the caller must do both.
// Without a camera it finishes immediately and the step moves on.
engine::Routine Fly(engine::Vector3 to, float seconds) {
    CameraFollow* follow = CameraFollow::CF.get();
    if (!follow) co_return;
    auto move = engine::Tweens::Get().Move(follow->transform(), to, seconds);
    move->SetEase(engine::Ease::Linear);
    co_await move->WaitForCompletion();
}

void PauseRig(bool paused) {
    if (CameraFollow* follow = CameraFollow::CF.get())
        follow->IsPaused = paused;
    else
        LogMissingOnce("CameraFollow.CF");
}

}  // namespace

engine::Routine UnlockCrops::WaitForTap() {
    // A finger still down from an earlier action must lift first, otherwise it would count as the
    // tap.
    co_await engine::WaitUntil([] { return engine::Input::Get().touchCount() == 0; });
    co_await engine::WaitUntil(
        [] { return engine::Input::Get().touchCount() > 0 || engine::Input::Get().GetMouseButtonDown(0); });
}

void UnlockCrops::Enter() {
    TutorialTask::Enter();
    if (m_TutorialWindow) m_TutorialWindow->ToggleDialogue(true, message);
    if (objectsToShow) objectsToShow->SetActive(true);
    // Claimed is virtual and is called when the reward arrives, so a derived step's own flag gets
    // set.
    if (UIManager* ui = UIManager::UI.get())
        ui->RewardAction.Add(this, [this] { Claimed() = true; });
    else
        LogMissingOnce("UIManager.UI");
    StartRoutine(UpdateRoutine());
}

void UnlockCrops::Exit() {
    if (UIManager* ui = UIManager::UI.get()) ui->RewardAction.RemoveOwner(this);
    TutorialTask::Exit();
}

engine::Routine UnlockCrops::UpdateRoutine() {
    // Paused before the position is read, so the follow cannot shift the rig between the reading
    // and the flight.
    PauseRig(true);
    if (objectsToShow) objectsToShow->SetActive(true);
    CameraFollow* follow = CameraFollow::CF.get();
    // The zero vector stands in only when there is no camera, and Fly then returns without using
    // it.
    const engine::Vector3 back = follow ? follow->transform().position() : engine::Vector3{};
    if (previewPoint) co_await Fly(previewPoint->position(), flightTime_);

    TutorialWindow* window = m_TutorialWindow.get();
    if (window) window->ToggleHandIndicator(true);
    Highlight(objectsToShow, true);
    co_await WaitForTap();

    Highlight(objectsToShow, false);
    if (playerArrow) {
        playerArrow->gameObject().SetActive(true);
        playerArrow->target = previewPoint;
    }
    if (window) {
        window->ToggleDialogue(false, "");
        window->ToggleHandIndicator(false);
    }
    // The rig is back at its saved position before the pause is lifted, so following resumes from
    // where it stopped.
    co_await Fly(back, flightTime_);

    OpenHud();
    PauseRig(false);
    // Copied to a local so the wait's condition holds the value itself and not a pointer to the
    // step.
    const mapArea area = area_;
    co_await engine::WaitUntil([area] {
        GameSavedDataManager* save = GameSavedDataManager::Get();
        return save && save->GetAreaUnlockStatus(area) > 0;
    });

    if (objectsToShow) objectsToShow->SetActive(false);
    // Counted at the purchase, not at the claim, so an unclaimed reward does not hold back the
    // count.
    CountPlayed();
    if (playerArrow) playerArrow->gameObject().SetActive(false);
    co_await engine::WaitUntil([this] { return Claimed(); });
    if (pauseBeforeNext_) co_await engine::WaitSeconds(nextTaskDelay);
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
