/*
 * Moves products from a group of tables to one drop point, one load at a time. Each decision in
 * Update looks at the helper's own stack: a loaded helper goes to HandleDrop, which a subclass may
 * redirect, and an empty one to HandlePick. PickStack holds the table of the present trip and is
 * cleared when the helper sets off to deliver. Loading and unloading are not done here but by the
 * zones at those points.
 */
#include "helpers/ProductDeliveryHelper.h"

#include "core/GameManager.h"
#include "core/LogOnce.h"
#include "core/PrefManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "farm/StackHandler.h"
#include "helpers/HelperManager.h"
#include "helpers/HelpersHiringInAppWindow.h"

using Assets::Brimvale::Scripts::UI::HelpersHiringInAppWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// The time-limited hire of a sales helper: its flag and its running test.
struct TimedHire {
    int (*flag)();
    void (*setFlag)(int);
    // A member pointer, so it needs a window object to be called on; the two flag functions above
    // work without one.
    bool (HelpersHiringInAppWindow::*running)();
};

const TimedHire* TimedHireOf(UpgradeID id) {
    static const TimedHire one{&PrefManager::SalesHelper1TempHired, &PrefManager::set_SalesHelper1TempHired,
                               &HelpersHiringInAppWindow::IsSaleHelper1Hired};
    static const TimedHire two{&PrefManager::SalesHelper2TempHired, &PrefManager::set_SalesHelper2TempHired,
                               &HelpersHiringInAppWindow::IsSaleHelper2Hired};
    static const TimedHire three{&PrefManager::SalesHelper3TempHired, &PrefManager::set_SalesHelper3TempHired,
                                 &HelpersHiringInAppWindow::IsSaleHelper3Hired};
    switch (id) {
        case UpgradeID::saleHelper:
            return &one;
        case UpgradeID::saleHelper2:
            return &two;
        case UpgradeID::seller3:
            return &three;
        default:
            return nullptr;
    }
}

}  // namespace

void ProductDeliveryHelper::Start() {
    HelperBase::Start();
    HelperStack = GetComponent<StackHandler>();
}

void ProductDeliveryHelper::Update() {
    HelperBase::Update();
    if (!Throttle(kDecisionInterval)) return;
    bool anyTable = false;
    for (const auto& s : pickStacks) anyTable = anyTable || s;
    if (!anyTable || !dropPoint || !HelperStack) {
        LogOnce(loggedNoWork_, "has no tables, drop point or stack of its own; it rests");
        GoTo(restPoint.get());
        return;
    }
    // The load comes first, so a helper whose timed hire has ended still delivers what it carries
    // before it leaves.
    if (HelperStack->stackCount > 0)
        HandleDrop();
    else
        HandlePick();
}

void ProductDeliveryHelper::HandlePick() {
    if (TimedHireOver()) return;
    // Stays with the chosen table while it has something to hand out, even if another grows fuller
    // meanwhile; otherwise the helper could turn back and forth between them.
    if (StackHandler* current = PickStack.get(); current && current->canPick()) return;
    StackHandler* table = Fullest();
    PickStack = table;
    SetActionIndex(0);
    if (table && table->canPick()) {
        if (StackHandler* own = HelperStack.get()) own->storingType = table->storingType;
        if (table->pickPoint)
            GoTo(table->pickPoint.get());
        else
            LogOnce(loggedNoPickPoint_, "serves a table without a pick point");
        return;
    }
    GoTo(restPoint.get());
    PickStack.reset();
    // At level time 40 this gives 45, so the next look comes after 5 s instead of the usual 1 s.
    PerformanceOptimizer = LevelTime() + kRestInterval;
}

void ProductDeliveryHelper::HandleDrop() {
    if (HasPath()) return;
    SetActionIndex(0.25f);
    GoTo(dropPoint.get());
    PickStack.reset();
}

bool ProductDeliveryHelper::TimedHireOver() {
    const TimedHire* hire = TimedHireOf(helperId);
    // Without the window the end cannot be asked: the helper works on (asked again, the window
    // manager would log its absence every second).
    if (!hire || hire->flag() != 1 || loggedNoWindow_) return false;
    UIManager* ui = UIManager::UI.get();
    HelpersHiringInAppWindow* window = ui ? ui->GetWindow<HelpersHiringInAppWindow>() : nullptr;
    if (!window) {
        LogOnce(loggedNoWindow_, "cannot ask the sales hiring window whether its hire still runs");
        return false;
    }
    if ((window->*(hire->running))()) return false;
    // Repeated at each decision until no path is left, which is taken as having arrived.
    GoTo(restPoint.get());
    if (HasPath()) return true;
    // Standing at its rest point: the helper leaves the farm.
    if (engine::Transform* rest = restPoint.get()) rest->gameObject().SetActive(true);
    gameObject().SetActive(false);
    // Cleared before the registry is refreshed, so the refresh runs with the hire already ended.
    hire->setFlag(0);
    GameManager* hub = GameManager::instance.get();
    if (HelperManager* reg = hub ? hub->helperManager.get() : nullptr) {
        reg->OnEnableAndDisableHelperZones();
        reg->CheckTabsStatus();
    } else {
        LogMissingOnce("GameManager.helperManager");
    }
    return true;
}

// The comparison is strict, so with counts 3, 7 and 7 the second table wins. If all are empty it
// returns the first, not null, which is why HandlePick still asks canPick.
StackHandler* ProductDeliveryHelper::Fullest() const {
    StackHandler* best = nullptr;
    for (const auto& ref : pickStacks) {
        StackHandler* s = ref.get();
        if (s && (!best || s->stackCount > best->stackCount)) best = s;
    }
    return best;
}

void ProductDeliveryHelper::LogOnce(bool& logged, const char* what) {
    if (logged) return;
    logged = true;
    engine::Debug::LogErrorf("{} \"{}\" {}", TypeName(), gameObject().name, what);
}
