/*
 * Drives a stand-still pad from its trigger callbacks. Entry sets purchasing, the first still step
 * clears it and either offers a booster or starts MoveFiller, and isExited tells that routine to
 * give up. When the bar is full, OpenWindow picks the window from the pad's flags; the spin wheel
 * also consults the save data to choose between the free and the premium spin.
 */
#include "core/zonesfiller.h"

#include <algorithm>
#include <optional>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/MissingReference.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/RectTransform.h"
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/SpinController.h"
#include "trade/BoosterWindow.h"
#include "trade/MilkBooster.h"
#include "trade/OstrichEggBooster.h"
#include "trade/PlayerUpgradeWindow.h"
#include "trade/SeedsWindow.h"
#include "trade/UpgradeWindow.h"
#include "trade/WoolBooster.h"

using namespace Assets::Brimvale::Scripts::UI;

namespace {

bool IsPlayer(const engine::Collider& other) {
    return other.gameObject().CompareTag("Player");
}

// Reports a missing manager itself, so callers only need to return on null.
UIManager* Ui() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("UIManager.UI (stand-still pads)");
    return ui;
}

}  // namespace

void zonesfiller::OnTriggerEnter(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    // A fill left over from a visit that ended this very frame belongs to that visit.
    StopRoutine(fill_);
    SetBar(startingY);
    isExited = false;
    purchasing = true;
}

void zonesfiller::OnTriggerStay(engine::Collider& other) {
    if (!IsPlayer(other) || !purchasing) return;
    GameManager* hub = GameManager::instance.get();
    PlayerController* player = hub ? hub->playerController.get() : nullptr;
    // The pad stays armed here, so a later physics step tries again.
    if (!player) {
        MissingReference("GameManager.playerController (stand-still pads)");
        return;
    }
    if (player->move.magnitude() != 0) return;  // walking across opens nothing
    SetBar(startingY);
    // Disarmed before acting: this callback repeats while the player stays inside, and would
    // otherwise start another fill on each still step.
    purchasing = false;
    if (isRewardedBoosterMilk) {
        OfferBooster();
        return;
    }
    fill_ = StartRoutine(MoveFiller());
}

void zonesfiller::OnTriggerExit(engine::Collider& other) {
    if (!IsPlayer(other)) return;
    SetBar(startingY);
    // The fill is not stopped here; it sees the flag when it next resumes and ends without opening
    // a window.
    isExited = true;
}

engine::Routine zonesfiller::MoveFiller() {
    float elapsed = 0;
    while (elapsed < kFillSeconds && !isExited) {
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime();
        // The player may have left while the routine was suspended, so the flag is tested again
        // before the bar moves.
        if (isExited) break;
        // Linear from empty to full: with startingY -100 and endingY 0, 0.2 s gives 0.4 of the
        // way, y = -60. The clamp keeps a long last frame from overshooting.
        SetBar(startingY + std::clamp(elapsed / kFillSeconds, 0.0f, 1.0f) * (endingY - startingY));
    }
    if (isExited) {
        SetBar(startingY);
        co_return;
    }
    SetBar(endingY);
    OpenWindow();
    GameManager* hub = GameManager::instance.get();
    if (engine::GameObject* stick = hub ? hub->joyStick.get() : nullptr) stick->SetActive(true);
}

void zonesfiller::SetBar(float y) {
    if (engine::RectTransform* bar = filler.get()) bar->anchoredPosition.y = y;
}

void zonesfiller::OfferBooster() {
    GameManager* hub = GameManager::instance.get();
    if (!hub) return;
    bool running = false;
    switch (boosterIndex) {
        case 0:
            if (MilkBooster* b = hub->milkBoosterManager.get()) running = b->IsBoosterActive();
            break;
        case 1:
            if (WoolBooster* b = hub->woolBoosterManager.get()) running = b->IsBoosterActive();
            break;
        case 2:
            if (OstrichEggBooster* b = hub->ostrichEggBoosterManager.get()) running = b->IsBoosterActive();
            break;
        default:
            return;
    }
    if (running) return;
    UIManager* ui = Ui();
    if (!ui) return;
    // The index is set before the window opens, so the window already has it while opening.
    if (BoosterWindow* window = ui->GetWindow<BoosterWindow>()) window->boosterIndex = boosterIndex;
    ui->OpenWindow<BoosterWindow>();
}

void zonesfiller::OpenWindow() {
    // Tested before the UIManager lookup because the free wheel opens through GameManager and does
    // not need one.
    if (isSpinWheel) {
        OpenSpinWheel();
        return;
    }
    UIManager* ui = Ui();
    if (!ui) return;
    // The order decides when several flags are set: spin wheel, then seeds, then profile.
    if (isMarkerPlace)
        ui->OpenWindow<SeedsWindow>();
    else if (isProfile)
        ui->OpenWindow<PlayerUpgradeWindow>();
    else
        ui->OpenWindow<UpgradeWindow>();
}

void zonesfiller::OpenSpinWheel() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        MissingReference("GameSavedDataManager.Instance (spin pad)");
        return;
    }
    // Tells a stamp read just now from an old value still held in oldfreedate.
    bool saved = false;
    if (const auto stamp = save->spinRewardTimer(); stamp && !stamp->empty()) {
        // An unreadable stamp counts as none (the reader warns).
        if (const std::optional<engine::DateTime> when = engine::DateTime::FromBinaryText(*stamp)) {
            oldfreedate = *when;
            saved = true;
        }
    }
    const engine::DateTime now = TimeDifferenceManager::UtcNow();
    // Any one condition gives the free wheel. With a stamp of 08:00 and a claimed value of 1,
    // 13:59 leads to the premium window and 14:00 to the free wheel; with any other claimed value
    // the wheel is free at once.
    const bool lucky = !saved || now >= oldfreedate.AddHours(kFreeSpinHours) || save->spinRewardClaimed() != 1;
    if (lucky) {
        GameManager* hub = GameManager::instance.get();
        if (SpinController* wheel = hub ? hub->spinWheelManager.get() : nullptr)
            wheel->SetSpinPanel();
        else
            MissingReference("GameManager.spinWheelManager");
        return;
    }
    if (UIManager* ui = Ui()) ui->OpenWindow<PremiumSpinWindow>();
}
