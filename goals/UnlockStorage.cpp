/*
 * Enter starts one routine that carries the whole step. It flies the camera to the buy zone, waits
 * for a tap, gives the camera and the HUD back, and then waits until the save shows the storage as
 * unlocked. Only then does it record completion, show the silo, wait for a second tap and move the
 * tutorial on. The highlight and the hand indicator are switched on before each tap and off right
 * after it.
 */
#include "goals/UnlockStorage.h"

#include "core/CameraFollow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"
#include "goals/UnlockCrops.h"
#include "trade/BuyManager.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

void Highlight(const engine::Ref<engine::GameObject>& obj, bool on) {
    UIManager* ui = UIManager::UI.get();
    if (ui && obj) ui->ToggleObjectOverUI(obj.get(), on);
}

void PauseRig(bool paused) {
    if (CameraFollow* follow = CameraFollow::CF.get()) follow->IsPaused = paused;
}

}  // namespace

void UnlockStorage::Enter() {
    TutorialTask::Enter();
    if (objectsToShowFirst) objectsToShowFirst->SetActive(true);
    StartRoutine(UpdateRoutine());
}

engine::Routine UnlockStorage::SetUpBoughtArea() {
    co_await engine::WaitSeconds(kSetUpDelay);
    if (GameManager* hub = GameManager::instance.get())
        if (BuyManager* buying = hub->buyManager.get()) buying->SetUpObjs();
}

engine::Routine UnlockStorage::UpdateRoutine() {
    PauseRig(true);
    // An unset point skips the flight here and the flight back below, so the two stay paired.
    if (previewPoint) co_await PanCamera(previewPoint->position());
    if (objectsToShowFirst) objectsToShowFirst->SetActive(true);
    TutorialWindow* window = m_TutorialWindow.get();
    if (window) window->ToggleHandIndicator(true);
    Highlight(objectsToShowFirst, true);
    co_await UnlockCrops::WaitForTap();

    Highlight(objectsToShowFirst, false);
    if (window) {
        window->ToggleDialogue(false, "");
        window->ToggleHandIndicator(false);
    }
    if (previewPoint) co_await PanCameraBack();
    PauseRig(false);
    OpenHud();
    // Polls the save instead of listening for the purchase, so a storage that is already unlocked
    // passes without a new one. While there is no save object the step keeps waiting.
    co_await engine::WaitUntil([] {
        GameSavedDataManager* save = GameSavedDataManager::Get();
        return save && save->GetAreaUnlockStatus(mapArea::storage) > 0;
    });

    if (objectsToShowFirst) objectsToShowFirst->SetActive(false);
    // Set ahead of the silo part, so completion does not depend on the second tap.
    if (GameSavedDataManager* save = Save()) save->set_tutorialCompleted(1);
    CountPlayed();
    if (siloPoint) co_await PanCamera(siloPoint->position());
    if (window) {
        window->Show();
        window->ToggleHandIndicator(true);
        window->ToggleDialogue(true, message);
    }
    Highlight(objectsToShowSecond, true);
    co_await UnlockCrops::WaitForTap();

    Highlight(objectsToShowSecond, false);
    if (window) {
        window->ToggleDialogue(false, "");
        window->ToggleHandIndicator(false);
    }
    // Started without co_await: the flight back and the next step do not wait out the five-second
    // delay.
    StartRoutine(SetUpBoughtArea());
    if (GameManager* hub = GameManager::instance.get()) hub->activateRateUsWithDelay();
    if (siloPoint) co_await PanCameraBack();
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
