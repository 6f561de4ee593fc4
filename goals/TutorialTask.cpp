#include "goals/TutorialTask.h"

#include "core/CameraFollow.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/tween/Tweens.h"
#include "goals/TutorialManager.h"
#include "trade/PlayerUpgradeWindow.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void TutorialTask::Init(TutorialManager* manager) {
    tutorialManager = manager;
}

TutorialManager* TutorialTask::Manager() const {
    if (tutorialManager) return tutorialManager.get();
    if (GameManager* hub = GameManager::instance.get()) return hub->tutorialManager.get();
    return nullptr;
}

void TutorialTask::Enter() {
    TutorialManager* manager = Manager();
    if (manager && manager->lineRendrer) manager->lineRendrer->SetActive(true);
}

void TutorialTask::Exit() {
    TutorialManager* manager = Manager();
    if (manager && manager->lineRendrer) manager->lineRendrer->SetActive(false);
    if (updateRoutine) {
        StopRoutine(updateRoutine);
        updateRoutine = {};
    }
    UIManager* ui = UIManager::UI.get();
    if (!ui) {
        LogMissingOnce("UIManager.UI");
        return;
    }
    // The player-upgrade window keeps the screen while it is up.
    auto* upgradeWindow = ui->GetWindow<PlayerUpgradeWindow>();
    if (upgradeWindow && upgradeWindow->gameObject().activeInHierarchy()) return;
    ui->OpenWindow<GameWindow>();
}

engine::Routine TutorialTask::PanCamera(engine::Vector3 pos) {
    CameraFollow* follow = CameraFollow::CF.get();
    if (!follow) {
        NotBuiltYet("CameraFollow.CF");
        co_return;
    }
    follow->IsPaused = true;
    m_PrevPos = follow->transform().position();
    auto move = engine::Tweens::Get().Move(follow->transform(), pos, 0.5f);
    move->SetEase(engine::Ease::Linear);
    co_await move->WaitForCompletion();
}

engine::Routine TutorialTask::PanCameraBack() {
    CameraFollow* follow = CameraFollow::CF.get();
    if (!follow) {
        NotBuiltYet("CameraFollow.CF");
        co_return;
    }
    auto move = engine::Tweens::Get().Move(follow->transform(), m_PrevPos, 0.5f);
    move->SetEase(engine::Ease::Linear);
    co_await move->WaitForCompletion();
    follow->IsPaused = false;
    co_await engine::NextFrame{};
}
