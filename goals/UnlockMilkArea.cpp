/*
 * Leads the player to buy the milking station, then shows two message cards and waits for the
 * continue tap. Event handlers set flags, and UpdateRoutine polls them at its waits. The HUD is
 * opened for the purchase and the tutorial window for the cards, so the window is fetched again
 * between those stages. Card builds each message and leaves it in frame, where the routine finds
 * it to stop its animation.
 */
#include "goals/UnlockMilkArea.h"

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/LogOnce.h"
#include "core/PlayerGuider.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "goals/FtueTextBoxHandler.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"

using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

void Shown(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void UnlockMilkArea::Enter() {
    TutorialTask::Enter();
    Shown(objectToShow, true);
    if (UIManager* ui = UIManager::UI.get()) {
        ui->RewardAction.Add(this, [this] { m_RewardClaimed = true; });
        ui->TapToContinue.Add(this, [this] { tapToContinue = true; });
    } else {
        LogMissingOnce("UIManager.UI");
    }
    StartRoutine(UpdateRoutine());
}

void UnlockMilkArea::Exit() {
    // Both subscriptions are dropped by owner before the base Exit, since their handlers write to
    // this step's flags.
    if (UIManager* ui = UIManager::UI.get()) {
        ui->RewardAction.RemoveOwner(this);
        ui->TapToContinue.RemoveOwner(this);
    }
    TutorialTask::Exit();
}

// Builds a card object with a text box child and returns its handler. frame refers to the newest
// card alone, so anything still to be done to the previous one must happen before this call.
FtueTextBoxHandler* UnlockMilkArea::Card(TutorialWindow& window, const std::string& key, const std::string& mood) {
    // Without a scroll point the card hangs directly under the window.
    engine::Transform* parent = window.scrollPoint ? window.scrollPoint.get() : &window.transform();
    engine::World& world = gameObject().world();
    engine::GameObject* card = world.CreateGameObject("MessageCard", parent);
    card->AddComponent<engine::RectTransform>();
    auto* box = card->AddComponent<FtueTextBoxHandler>();
    engine::GameObject* boxObject = world.CreateGameObject("MessageBox", &card->transform());
    boxObject->AddComponent<engine::RectTransform>();
    // The box is assigned before SetText, so the handler already has it when the text arrives.
    box->messageBox = boxObject;
    box->SetText(key, mood);
    frame = card;
    return box;
}

engine::Routine UnlockMilkArea::UpdateRoutine() {
    Shown(targetPointArrow, true);
    GuideTo(lineRendrerendPoint.get());
    Arrow(targetPointArrow.get(), previewPoint.get(), true);
    TutorialWindow* window = m_TutorialWindow.get();
    // Continue stays hidden until the second card is up, the point from which the routine waits
    // for it.
    if (window) Shown(window->continueButton, false);
    if (GameManager* hub = GameManager::instance.get()) Shown(hub->joyStick, true);
    Shown(infinity, true);
    // Unlike UnlockCrops::WaitForTap, this does not wait for a release first, so a finger already
    // down passes it at once.
    co_await engine::WaitUntil(
        [] { return engine::Input::Get().touchCount() > 0 || engine::Input::Get().GetMouseButtonDown(0); });

    Shown(infinity, false);
    OpenHud();
    if (playerArrow) {
        playerArrow->target = previewPoint;
        playerArrow->gameObject().SetActive(true);
    }
    Title(previewPoint.get(), "Unlock milking station", "");
    // The save is read anew on each check, and a missing one keeps the step waiting.
    co_await engine::WaitUntil([] {
        GameSavedDataManager* save = GameSavedDataManager::Get();
        return save && save->GetAreaUnlockStatus(mapArea::milkingArea1) > 0;
    });

    Shown(objectToShow, false);
    Shown(targetPointArrow, false);
    TitleDone();
    ShowGuideLine(false);
    // Counted before the pause and the reward wait, so the purchase alone is enough. The player's
    // arrow stays up for the four seconds after it.
    CountPlayed();
    co_await engine::WaitSeconds(4);

    if (playerArrow) playerArrow->gameObject().SetActive(false);
    co_await engine::WaitUntil([this] { return m_RewardClaimed; });

    UIManager* ui = UIManager::UI.get();
    if (ui) {
        // A null result keeps the earlier reference, so a window assigned beforehand can still
        // carry the cards.
        if (TutorialWindow* opened = ui->OpenWindow<TutorialWindow>()) m_TutorialWindow = opened;
    }
    // The local was taken before the purchase and must be refreshed, or the cards would go to the
    // old window.
    window = m_TutorialWindow.get();
    // With no window there is no continue button to wait for, so the routine ends here and
    // NextTutorial is not called.
    if (!window) {
        LogMissingOnce("TutorialWindow");
        co_return;
    }
    Shown(window->ftueScroll, true);
    Shown(window->ftueScrollOverlay, true);
    Card(*window, "Great Work!", FtueTextBoxHandler::AnimationName(FtueTextBoxHandler::ftueAnimation::Happy));
    co_await engine::WaitSeconds(1);

    // The first card's animation is stopped now, because the next Card call makes frame point at
    // the second.
    if (frame)
        if (auto* last = frame->GetComponent<FtueTextBoxHandler>()) last->StopAnimation();
    Card(*window, "Time to take your camels to the Milking Area!",
         FtueTextBoxHandler::AnimationName(FtueTextBoxHandler::ftueAnimation::simple));
    Shown(window->continueButton, true);
    co_await engine::WaitUntil([this] { return tapToContinue; });

    Shown(window->ftueScroll, false);
    Shown(window->ftueScrollOverlay, false);
    Shown(window->continueButton, false);
    // Both cards are removed before the next step starts, so the scroll is empty when it is next
    // shown.
    window->ClearMessageCards();
    co_await engine::WaitSeconds(nextTaskDelay);
    if (TutorialManager* manager = Manager()) manager->NextTutorial();
}
