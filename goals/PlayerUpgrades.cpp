/*
 * Guides the player through the free speed upgrade in one routine. It waits for the level and
 * claim conditions, leads to the upgrade window, then restages that panel over a black screen
 * until speedUpgraded is set by the tutorial window's event. The panel, its buttons and the camera
 * are shared with the rest of the game, so the last part undoes the staging before the next
 * tutorial starts.
 */
#include "goals/PlayerUpgrades.h"

#include <typeindex>

#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/NotBuiltYet.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/store/PlayerPrefs.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"
#include "trade/UpgradeWindow.h"

using Assets::Brimvale::Scripts::UI::UIManager;
using Assets::Brimvale::Scripts::UI::UpgradeWindow;

namespace {

void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The cosmetics window is on screen, however it was opened.
bool UpgradeWindowUp() {
    // Asks the window registry instead of listening for an event, so any way of opening the window
    // counts. A registered window that is inactive, itself or through a parent, does not.
    UIManager* ui = UIManager::UI.get();
    if (!ui) return false;
    auto it = ui->m_Windows.find(std::type_index(typeid(UpgradeWindow)));
    return it != ui->m_Windows.end() && it->second && it->second->gameObject().activeInHierarchy();
}

}  // namespace

void PlayerUpgrades::Enter() {
    TutorialTask::Enter();
    if (m_TutorialWindow)
        m_TutorialWindow->SpeedUpgraded.Add(this, [this] { speedUpgraded = true; });
    else
        LogMissingOnce("PlayerUpgrades.m_TutorialWindow");
    StartRoutine(UpdateRoutine());
}

void PlayerUpgrades::Exit() {
    if (m_TutorialWindow) m_TutorialWindow->SpeedUpgraded.RemoveOwner(this);
    TutorialTask::Exit();
}

engine::Routine PlayerUpgrades::UpdateRoutine() {
    OpenHud();
    co_await engine::WaitUntil([] {
        GameSavedDataManager* save = GameSavedDataManager::Get();
        // Both must hold: level 3 or higher, and the stored ClaimedPressed flag at 1. At level 2
        // the wait goes on even with the flag set.
        return save && save->level() > 2 && engine::PlayerPrefs::GetInt("ClaimedPressed", 0) == 1;
    });
    co_await engine::WaitSeconds(3);

    TutorialManager* manager = Manager();
    GameSavedDataManager* save = Save();
    // An upgrade already owned counts the step as played and moves on without touching the camera
    // or the panel.
    if (save && save->speedUp() > 0) {
        CountPlayed();
        co_await engine::WaitSeconds(nextTaskDelay);
        if (manager) manager->NextTutorial();
        co_return;
    }
    UIManager* ui = UIManager::UI.get();
    TutorialWindow* window = ui ? ui->OpenWindow<TutorialWindow>() : nullptr;
    // Falls back to the window assigned in the scene when the UI manager cannot open one.
    if (!window) window = m_TutorialWindow.get();
    if (previewPoint) co_await PanCamera(previewPoint->position());
    if (window) window->ToggleDialogue(true, message);
    Shown(tapToOpenBtn, true);
    co_await engine::WaitUntil([] { return UpgradeWindowUp(); });

    if (window) window->Show();
    NotBuiltYet("UpgradeWindow.SpeedTutorial");
    if (manager) {
        // With the close button hidden and the paid button swapped for the free one, the panel
        // steers the player to the free upgrade.
        Shown(manager->upgradePanelCloseBtn, false);
        Shown(manager->coinspeed, false);
        Shown(manager->freespeed, true);
        if (manager->blackScreen) {
            manager->blackScreen->gameObject().SetActive(true);
            // As a child of the black screen the panel draws over it instead of being covered.
            if (manager->upgradePanel) manager->upgradePanel->transform().SetParent(manager->blackScreen.get());
        }
        if (manager->handPointer) {
            manager->handPointer->set_localPosition({0, 0, 0});
            manager->handPointer->gameObject().SetActive(true);
        }
    }
    Shown(tapToOpenBtn, false);
    if (manager) {
        Shown(manager->coinspeed, false);
        Shown(manager->freespeed, true);
    }
    if (window) {
        window->ToggleHandIndicator(true);
        window->ToggleDialogue(true, SpeedUpgrade);
    }
    co_await engine::WaitUntil([this] { return speedUpgraded; });

    CountPlayed();
    if (window) window->Close();
    OpenHud();
    if (manager) {
        Shown(manager->upgradePanelCloseBtn, true);
        Shown(manager->playerArrow, false);
        // The panel must leave the black screen before that is switched off, or it would vanish
        // with it. Sibling order decides drawing order, so the index restores its layer under the
        // main canvas.
        if (manager->upgradePanel && manager->mainCanvas) {
            manager->upgradePanel->transform().SetParent(manager->mainCanvas.get());
            manager->upgradePanel->transform().SetSiblingIndex(kPanelSiblingIndex);
        }
        if (manager->blackScreen) manager->blackScreen->gameObject().SetActive(false);
    }
    if (window) {
        window->ToggleDialogue(false, "");
        window->ToggleHandIndicator(false);
    }
    // Undoes the earlier pan, under the same previewPoint condition.
    if (previewPoint) co_await PanCameraBack();
    co_await engine::WaitSeconds(nextTaskDelay);
    if (manager) manager->NextTutorial();
}
