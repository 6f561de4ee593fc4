/*
 * Holds what the tutorial steps share: entering and leaving, camera pans, the HUD title card, the
 * guide line, world arrows and the played count. Helpers that need a singleton look it up on every
 * call and skip their work when it is absent, so a step can run on in a partly built scene.
 * Derived steps call the base Enter and Exit from their own overrides. PanCamera must come before
 * PanCameraBack, because it saves the position to return to and leaves the follow paused.
 */
#include "goals/TutorialTask.h"

#include "core/CameraFollow.h"
#include "core/GameAnalytics.h"
#include "core/GameSavedDataManager.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/LogOnce.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/GeneratePaths.h"
#include "goals/TutorialManager.h"
#include "trade/PlayerUpgradeWindow.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::PlayerUpgradeWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

void TutorialTask::Init(TutorialManager* manager) {
    tutorialManager = manager;
}

// The stored manager wins. Otherwise the hub is asked again on each call, so a step without Init
// finds its manager as soon as the hub has one. The result can be null, and callers check it.
TutorialManager* TutorialTask::Manager() const {
    if (tutorialManager) return tutorialManager.get();
    if (GameManager* hub = GameManager::instance.get()) return hub->tutorialManager.get();
    return nullptr;
}

void TutorialTask::Enter() {
    TutorialManager* manager = Manager();
    if (manager && manager->lineRendrer) manager->lineRendrer->SetActive(true);
}

// The guide line and the routine are dealt with before the UI lookup, so both early returns below
// skip nothing but the opening of the HUD.
void TutorialTask::Exit() {
    TutorialManager* manager = Manager();
    if (manager && manager->lineRendrer) manager->lineRendrer->SetActive(false);
    if (updateRoutine) {
        StopRoutine(updateRoutine);
        // Clearing the handle keeps a second Exit from stopping the same routine again.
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

// m_PrevPos is overwritten on every call. Panning from A to B and then to C saves B, so
// PanCameraBack would return to B and not to A.
engine::Routine TutorialTask::PanCamera(engine::Vector3 pos) {
    CameraFollow* follow = CameraFollow::CF.get();
    if (!follow) {
        NotBuiltYet("CameraFollow.CF");
        co_return;
    }
    // Following stops before the tween starts, otherwise both would move the rig.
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
    // Released only after the tween has ended, so the follow takes over from the saved position.
    // The extra frame lets it run before the caller's next action.
    follow->IsPaused = false;
    co_await engine::NextFrame{};
}

GameSavedDataManager* TutorialTask::Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) LogMissingOnce("GameSavedDataManager");
    return save;
}

// Adds one per call without checking for repeats, so a step must reach it once. With no save the
// count stays as it was and the step carries on.
void TutorialTask::CountPlayed() {
    if (GameSavedDataManager* save = Save()) save->set_TutorialsPlayedCount(save->TutorialsPlayedCount() + 1);
}

void TutorialTask::OpenHud() {
    if (UIManager* ui = UIManager::UI.get())
        ui->OpenWindow<GameWindow>();
    else
        LogMissingOnce("UIManager.UI");
}

bool TutorialTask::HudOnScreen() {
    UIManager* ui = UIManager::UI.get();
    return ui && ui->CheckScreenActiveState<GameWindow>();
}

// The card, ftueText and the task icon are set independently: a missing HUD is logged, yet the
// other two are still updated.
void TutorialTask::Title(engine::Transform* point, const std::string& key, const std::string& icon) {
    UIManager* ui = UIManager::UI.get();
    GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr;
    if (hud)
        hud->ToggleTitle(point, key, true);
    else
        LogMissingOnce("GameWindow");
    if (ui) ui->ftueText = key;
    TutorialManager* manager = Manager();
    if (manager && manager->taskIconImage) manager->taskIconImage->spriteId = icon;
}

// Only the card is taken down; ftueText and the icon keep what Title gave them.
void TutorialTask::TitleDone() {
    UIManager* ui = UIManager::UI.get();
    if (GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr) hud->ToggleTitle(nullptr, "", false);
}

void TutorialTask::GuideTo(engine::Transform* target) {
    GeneratePaths* paths = GeneratePaths::instance.get();
    if (!paths) {
        LogMissingOnce("GeneratePaths.instance");
        return;
    }
    // The position is read once, so a moving target needs another call. A null target leaves the
    // line's previous end in place.
    if (target) paths->finalPosition = target->position();
}

void TutorialTask::ShowGuideLine(bool shown) {
    TutorialManager* manager = Manager();
    if (manager && manager->lineRendrer) manager->lineRendrer->SetActive(shown);
}

void TutorialTask::Arrow(engine::GameObject* arrow, engine::Transform* at, bool shown) {
    if (!arrow) return;
    // Placed before it is shown, so it does not appear at its old spot. Callers that only hide the
    // arrow pass null and leave it where it stands.
    if (at) arrow->transform().set_position(at->position());
    arrow->SetActive(shown);
}

StackHandler* TutorialTask::PlayerStack() {
    GameManager* hub = GameManager::instance.get();
    StackHandler* stack = hub && hub->playerController ? hub->playerController->m_PlayerStack.get() : nullptr;
    if (!stack) LogMissingOnce("PlayerController.m_PlayerStack");
    return stack;
}

void TutorialTask::Analytics(const std::string& event) {
    GameAnalytics::NewDesignEvent(event);
}
