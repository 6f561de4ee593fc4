/*
 * Plays the first purchase as a fixed sequence: pan the camera, open the shop with a hand and a
 * message, wait for SeedsBought, grant the seeds, tidy up and call NextTutorial. Enter subscribes
 * before starting the routine, so a purchase made during the pan is already noted in buySeeds.
 */
#include "goals/BuySeeds.h"

#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/NotBuiltYet.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"

void BuySeeds::Enter() {
    TutorialTask::Enter();
    if (m_TutorialWindow)
        m_TutorialWindow->SeedsBought.Add(this, [this] { buySeeds = true; });
    else
        LogMissingOnce("BuySeeds.m_TutorialWindow");
    if (closebutton) closebutton->SetActive(false);
    StartRoutine(UpdateRoutine());
}

void BuySeeds::Exit() {
    // The handler captures this step, so it must not stay subscribed once the step has ended.
    if (m_TutorialWindow) m_TutorialWindow->SeedsBought.RemoveOwner(this);
    TutorialTask::Exit();
}

engine::Routine BuySeeds::UpdateRoutine() {
    if (previewPoint) co_await PanCamera(previewPoint->position());
    if (closebutton) closebutton->SetActive(false);
    TutorialWindow* window = m_TutorialWindow.get();
    if (window) {
        window->ToggleShop();
        window->ToggleHandIndicator(true);
        window->ToggleDialogue(true, message);
    }
    NotBuiltYet("SeedsWindow.handPointer");
    co_await engine::WaitUntil([this] { return buySeeds; });

    if (closebutton) closebutton->SetActive(true);
    // Counted right after the purchase, so stopping the routine during the closing waits does not
    // lose it.
    CountPlayed();
    if (GameSavedDataManager* save = Save()) save->set_universalSeed(kSeeds);
    NotBuiltYet("SeedsWindow.wheatBuyAnimation");
    co_await engine::WaitSeconds(1.2);

    if (window) {
        window->ConsumeShopTutorial();
        window->ToggleDialogue(false, "");
        window->ToggleHandIndicator(false);
    }
    co_await engine::WaitSeconds(0.1);
    OpenHud();
    if (previewPoint) co_await PanCameraBack();
    co_await engine::WaitSeconds(nextTaskDelay);
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
