/*
 * Runs one palm's cycle of harvest and regrowth. DropFruit takes down one branch per call and
 * scatters its dates; when none is left, ResetTree dries the branches and starts a timed
 * countdown. Three preferences carry the state over a restart: the regrow end, the number of ripe
 * branches and the number of dates on the ground. Start builds their keys and the fruit manager,
 * so it has to run before the other calls. Boosters, ads and gems work only by moving _endTime,
 * which the countdown was given by address.
 */
#include "farm/TreeController.h"

#include <algorithm>

#include "backend/AdsManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FruitManager.h"
#include "farm/TreeFruit.h"
#include "farm/isPickableDate.h"
#include "trade/DateTimeBooster.h"
#include "trade/NotEnoughGemWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// The harvest label's fixed scale: five dates a branch, five branches.
constexpr int kLabelPerBranch = 5, kLabelBranches = 5, kLabelFull = 25;
// Travel of the fruit bar on local x: -1.8 with nothing harvested, 0 with everything down. Two of
// five branches down gives 1.8 x 0.4 - 1.8 = -1.08.
constexpr float kFruitBarSpan = 1.8f;

// Ends are both set and compared with this one clock; mixing in another would shift the time left.
engine::DateTime Now() {
    return TimeDifferenceManager::UtcNow();
}

// Reports a missing manager and returns nullptr, so callers test the result and go on without the
// window or event.
UIManager* Ui() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("UIManager.UI");
    return ui;
}

// Counts what has been harvested, not what still hangs: 3 branches shown give 25 - 15, so "10/25".
std::string HarvestLabel(int shown) {
    return std::to_string(kLabelFull - kLabelPerBranch * shown) + "/" + std::to_string(kLabelFull);
}

}  // namespace

// Judged by the visible timer panel, not by _endTime; without a panel the answer is false.
bool TreeController::IsRegrowing() const {
    const engine::GameObject* panel = timeObject.get();
    return panel && panel->activeSelf();
}

void TreeController::SetIcon(const std::string& sprite) {
    if (auto* icon = datePopupImage.get()) icon->spriteId = sprite;
}

void TreeController::SetLabel(const std::string& text) {
    if (auto* t = timerText.get()) t->text = text;
}

void TreeController::SetIntensity(engine::MeshRenderer& branch, float value) {
    branch.material().SetFloat(Intensity, value);
}

void TreeController::SetBar(const engine::Ref<engine::Transform>& bar, float x) {
    if (engine::Transform* t = bar.get()) t->set_localPosition({x, 0, 0});
}

// Restores the palm in order of precedence: a stored branch count means a harvest was under way,
// otherwise a stored end decides between waiting and ripe, and with neither the palm starts ripe.
void TreeController::Start() {
    if (AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get()) {
        duration = tuning->detailsAboutAnimals.DatesTreeTime;
        datesPerBranch = tuning->detailsAboutAnimals.DatesAmountPerShake;
    } else {
        MissingReference("AnimalDetailsManager.instance");
    }
    // Appends to the field itself, so this must happen only once per object. The plain key holds
    // the regrow end, the two suffixed keys the counts.
    treeSaveID += std::to_string(treeID);
    _fruitID = treeSaveID + "fruit";
    _branchID = treeSaveID + "branch";
    if (auto* t = gemTxt.get()) t->text = std::to_string(gemCost);
    _fruitManager = std::make_shared<FruitManager>(_fruitID);

    // The dates that lay under the palm, laid again near its drop points.
    const int lying = engine::PlayerPrefs::GetInt(_fruitID, 0);
    // The count was read before the loop, so registering each date again in LayDate cannot change
    // how many are laid.
    for (int n = 0; n < lying; ++n) {
        // Used when there are no drop points or the chosen one is gone.
        engine::Vector3 at = transform().position();
        if (!fruitDropPoints.empty()) {
            const int i = engine::Random::Range(0, static_cast<int>(fruitDropPoints.size()));
            if (engine::Transform* point = fruitDropPoints[static_cast<size_t>(i)].get()) at = point->position();
        }
        const float u = engine::Random::Range(-2.0f, 2.0f);
        // The whole-number Range excludes its upper bound, so this is -1, 0 or 1, while the x
        // offset above is continuous.
        const int k = engine::Random::Range(-1, 2);
        const engine::Quaternion turn = engine::Quaternion::Euler(
            engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f));
        LayDate({at.x + u, 0, at.z + static_cast<float>(k)}, turn, nullptr);
    }

    const int branches = engine::PlayerPrefs::GetInt(_branchID, 0);
    const int total = static_cast<int>(dateRenderers.size());
    if (branches > 0) {
        // Exactly the stored branches are ripe: the others were dropped before the restart.
        for (int i = 0; i < total; ++i) {
            engine::MeshRenderer* r = dateRenderers[static_cast<size_t>(i)].get();
            if (!r) continue;
            // Only the number of branches is stored, not which ones: a stored 2 shows indexes 0
            // and 1, whichever two were hanging before.
            r->gameObject().SetActive(i < branches);
            if (i < branches) SetIntensity(*r, 1);
        }
        SetIcon(dateSprite);
        SetLabel(std::to_string(kLabelPerBranch * (kLabelBranches - branches)) + "/" + std::to_string(kLabelFull));
        // Despite its name this is the share already harvested: 2 of 5 remaining gives 0.6 and a
        // bar at -0.72. The clamp covers a stored count above the number of branches, and the test
        // avoids dividing by zero.
        const float left = total > 0 ? std::clamp(static_cast<float>(total - branches) / total, 0.0f, 1.0f) : 0;
        SetBar(fillerFruit, kFruitBarSpan * left - kFruitBarSpan);
        // Leaves before the regrow end is read, so a stored end is ignored while branches are
        // still ripe.
        return;
    }

    const std::string stored = engine::PlayerPrefs::GetString(treeSaveID, "");
    std::optional<engine::DateTime> end;
    if (!stored.empty()) {
        end = engine::DateTime::FromCultureText(stored);
        if (!end) engine::Debug::LogWarning("TreeController: palm " + treeSaveID + " has an unreadable regrow end \"" +
                                            stored + "\"; it starts ripe");
    }
    // A first start or an unreadable end: the palm is ripe, and storing the full count makes the
    // next start take the branch path above.
    if (!end) {
        for (const auto& r : dateRenderers)
            if (r) SetIntensity(*r, 1);
        engine::PlayerPrefs::SetInt(_branchID, total);
        if (auto* panel = timeObject.get()) panel->SetActive(false);
        SetLabel("0/25");
        SetIcon(dateSprite);
        SetBar(fillerFruit, -kFruitBarSpan);
        return;
    }
    _endTime = *end;
    // The stored end is a point in time, not a remainder, so time spent away from the game counts
    // towards the regrowth.
    if ((_endTime - Now()).TotalSeconds() > 0) {
        if (auto* panel = timeObject.get()) panel->SetActive(true);
        countdown_ = StartRoutine(Countdown());
    } else {
        SetIcon(dateSprite);
        if (auto* panel = timeObject.get()) panel->SetActive(false);
        SetLabel("0/25");
        SetBar(fillerFruit, -kFruitBarSpan);
    }
}

engine::Vector3 TreeController::GetRandomPointInRing() const {
    return TreeFruit::GetRandomPointInRing(transform().position(), innerRadius, outerRadius);
}

// Places one date and enters it with the fruit manager. A null velocity leaves the body's own one
// alone, as for dates laid again by Start. If the template is missing, nothing is registered, so
// the count covers only dates that exist.
void TreeController::LayDate(engine::Vector3 at, engine::Quaternion rotation, const engine::Vector3* velocity) {
    engine::GameObject* date = gameObject().world().Instantiate(fakeDatePrefab, at, rotation);
    if (!date) {
        engine::Debug::LogError("TreeController: no fallen-date template \"" + fakeDatePrefab + "\"");
        return;
    }
    if (velocity)
        if (auto* body = date->GetComponent<engine::Rigidbody>()) body->velocity = *velocity;
    // The marker shares ownership of the same manager that counts the date here.
    if (auto* marker = date->GetComponent<isPickableDate>()) marker->Setup(_fruitManager);
    _fruitManager->AddInList(&date->transform());
    _fruitManager->RegisterFruit(1);
}

// Drops the first branch that is still showing, passing over empty references. Returns true when
// this call started the regrowth, false while the harvest goes on.
bool TreeController::DropFruit() {
    const int total = static_cast<int>(dateRenderers.size());
    int i = 0;
    while (i < total && !(dateRenderers[static_cast<size_t>(i)] && dateRenderers[static_cast<size_t>(i)]->gameObject().activeSelf()))
        ++i;
    // Nothing is showing, or the palm has no branches: no dates fall and only the regrowth starts.
    if (i == total) {
        ResetTree();
        return true;
    }
    engine::MeshRenderer& branch = *dateRenderers[static_cast<size_t>(i)];
    branch.gameObject().SetActive(false);
    SetBar(fillerFruit, kFruitBarSpan * std::clamp(static_cast<float>(i + 1) / total, 0.0f, 1.0f) - kFruitBarSpan);

    const engine::Vector3 from = branch.transform().position();
    const engine::Vector3 gravity = engine::Physics::current().gravity;
    // Each date gets its own landing point and flight time, from which the launch velocity is
    // worked out, so they scatter instead of falling together.
    for (int n = 0; n < datesPerBranch; ++n) {
        const engine::Quaternion turn = engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
        const engine::Vector3 target = GetRandomPointInRing();
        const float flight = engine::Random::Range(timeToLandMin, timeToLandMax);
        const engine::Vector3 velocity = TreeFruit::LaunchVelocity(from, target, flight, gravity);
        LayDate(from, turn, &velocity);
    }

    if (i + 1 == total) {
        ResetTree();
        return true;
    }
    // Counted from the branches themselves, because empty references would make a count derived
    // from i wrong.
    int shown = 0;
    for (const auto& r : dateRenderers)
        if (r && r->gameObject().activeSelf()) ++shown;
    engine::PlayerPrefs::SetInt(_branchID, shown);
    SetLabel(HarvestLabel(shown));
    SetIcon(dateSprite);
    return false;
}

void TreeController::ResetTree() {
    if (UIManager* ui = Ui()) ui->InvokeTreeShaked();
    for (const auto& r : dateRenderers)
        if (r) SetIntensity(*r, _dryIntensity);
    DateTimeBooster* pad = booster.get();
    if (!pad) MissingReference("TreeController.booster");
    // An active booster halves the whole wait, in whole seconds: 301 becomes 150. Without a pad
    // the full duration applies.
    StartANew(pad && pad->IsBoosterActive() ? duration / 2 : duration);
}

// The end is set before the countdown starts, since the routine reads it from the field. The old
// routine is stopped first so that two never drive the same label and bars.
void TreeController::StartANew(int durationInSeconds) {
    SetEndTime(Now() + engine::TimeSpan::FromSeconds(durationInSeconds));
    if (auto* panel = timeObject.get()) panel->SetActive(true);
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

// Every change of the end is stored, so a restart keeps a booster's shortening or a paid finish.
void TreeController::SetEndTime(engine::DateTime end) {
    _endTime = end;
    engine::PlayerPrefs::SetString(treeSaveID, _endTime.ToCultureText());
}

engine::Routine TreeController::Countdown() {
    TreeFruit::Regrow parts;
    parts.branches = &dateRenderers;
    // Passed by address, so an end moved by a booster or a paid finish reaches the countdown
    // without restarting it. The branch list and duration are shared the same way.
    parts.endTime = &_endTime;
    parts.duration = &duration;
    parts.dryIntensity = _dryIntensity;
    parts.branchKey = _branchID;
    parts.ripeLabel = "0/25";
    parts.ripeSprite = dateSprite;
    parts.clockSprite = clockSprite;
    parts.label = timerText;
    parts.icon = datePopupImage;
    parts.fruitBar = fillerFruit;
    parts.timerBar = fillerTimer;
    parts.timeObject = timeObject;
    return TreeFruit::Countdown(std::move(parts));
}

// Halves only the time still left: with 600 seconds to go the end moves 300 seconds earlier. An
// end already past stays as it is.
void TreeController::ActiveBoosterDuringTime() {
    const engine::TimeSpan left = _endTime - Now();
    if (left.TotalSeconds() <= 0) return;
    SetEndTime(_endTime - engine::TimeSpan(left.Ticks() / 2));
}

// Shared finish of ad and gems. It does not touch the branches; it hides the panel, so IsRegrowing
// turns false at once, and moves the end to now.
void TreeController::FinishRegrow() {
    if (UIManager* ui = Ui()) ui->OpenWindow<GameWindow>();
    if (auto* panel = timeObject.get()) panel->SetActive(false);
    SetEndTime(Now());
    Logger::LogDesignEvent("Rewarded Triggered :" + treeSaveID);
}

void TreeController::RewardedAd() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    // The ad may finish after the palm is gone, so the callback holds a Ref and checks it.
    engine::Ref<TreeController> self(this);
    ads->ShowRewarded([self] {
        if (TreeController* palm = self.get()) palm->FinishRegrow();
    });
}

void TreeController::WithGems() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        MissingReference("GameSavedDataManager");
        return;
    }
    // A balance equal to the cost is enough.
    if (save->gem() < gemCost) {
        if (UIManager* ui = Ui()) ui->OpenWindow<NotEnoughGemWindow>();
        return;
    }
    save->set_gem(-gemCost);
    FinishRegrow();
}

// Same effect as FinishRegrow, but without the rewarded design event.
void TreeController::TreeResetForTutorial() {
    if (UIManager* ui = Ui()) ui->OpenWindow<GameWindow>();
    if (auto* panel = timeObject.get()) panel->SetActive(false);
    SetEndTime(Now());
}
