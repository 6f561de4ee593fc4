/*
 * Guides the player to the camel area purchase, records the tutorial as complete, then holds until
 * the reward and level-up have come. Enter subscribes before it starts the routine, and the
 * handlers only set flags that the routine polls, so an event that arrives ahead of its wait is
 * not lost.
 */
#include "goals/UnlockBarn.h"

#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/Logger.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "goals/TutorialManager.h"
#include "trade/BuyWithCoin.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// A missing save reads as not owned, so the purchase wait goes on instead of passing.
bool CamelAreaOwned() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save && save->GetAreaUnlockStatus(mapArea::shCamelArea1) > 0;
}

}  // namespace

void UnlockBarn::Enter() {
    TutorialTask::Enter();
    if (UIManager* ui = UIManager::UI.get()) {
        ui->RewardAction.Add(this, [this] { m_sellingArea = true; });
        ui->LevelUpAction.Add(this, [this] { levelUp = true; });
    } else {
        LogMissingOnce("UIManager.UI");
    }
    StartRoutine(UpdateRoutine());
}

void UnlockBarn::Exit() {
    if (UIManager* ui = UIManager::UI.get()) {
        // Both handlers capture this, so they are removed by owner before the step is left; a
        // later reward would otherwise still reach it.
        ui->RewardAction.RemoveOwner(this);
        ui->LevelUpAction.RemoveOwner(this);
    }
    TutorialTask::Exit();
}

engine::Routine UnlockBarn::UpdateRoutine() {
    Analytics("Tutorial:Started:UnlockBarn");
    // Bought before a restart, between the purchase and the count: its reward and level-up will
    // not come again, so the step ends at once.
    const bool boughtBefore = CamelAreaOwned();
    if (!boughtBefore) {
        if (objectsToShow) {
            objectsToShow->gameObject().SetActive(true);
            objectsToShow->UnlockState();
        } else {
            LogMissingOnce("UnlockBarn.objectsToShow");
        }
        Title(barnUnlockTransform.get(), "Unlock camel area", unLockCamelSprite);
        GuideTo(barnUnlockTransform.get());
        Arrow(targetPointArrow.get(), previewPoint.get(), true);
        OpenHud();
        co_await engine::WaitUntil([] { return CamelAreaOwned(); });
        TitleDone();
    }
    ShowGuideLine(false);
    // The count and the completion mark are set ahead of the reward waits, so leaving the game
    // before the claim does not leave the step uncounted.
    CountPlayed();
    if (GameSavedDataManager* save = Save()) save->set_tutorialCompleted(1);
    Analytics("Tutorial:Completed:UnlockBarn");
    Logger::LogDesignEvent("FTUE:Unlock second camel area");
    Arrow(targetPointArrow.get(), nullptr, false);
    if (!boughtBefore) {
        // The order of the two events does not matter. If the level-up comes first, its flag is
        // already true when the second wait begins and that wait passes at once.
        co_await engine::WaitUntil([this] { return m_sellingArea; });
        co_await engine::WaitUntil([this] { return levelUp; });
        co_await engine::WaitSeconds(2);
    }
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
