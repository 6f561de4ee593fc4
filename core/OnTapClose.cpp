/*
 * Polls the primary button and, while it is down, runs the closing steps in a fixed order, with
 * the listeners of onTapCall last.
 */
#include "core/OnTapClose.h"

#include "backend/MainWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/UIManager.h"
#include "engine/input/Input.h"
#include "goals/TutorialManager.h"

using namespace Assets::Brimvale::Scripts::UI;

void OnTapClose::Update() {
    if (!engine::Input::Get().GetMouseButton(0)) return;
    if (UIManager* ui = UIManager::UI.get()) ui->OpenWindow<MainWindow>();
    for (const engine::Ref<engine::GameObject>& go : objsToClose)
        if (engine::GameObject* o = go.get()) o->SetActive(false);
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Any status other than 1 counts as a running tutorial. Without save data or a GameManager
    // this step is skipped and the event below is still raised.
    if (save && save->tutorialCompleted() != 1) {
        GameManager* hub = GameManager::instance.get();
        if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr) tutorial->RewardClaim();
    }
    onTapCall.Raise();
}
