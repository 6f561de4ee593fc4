/*
 * Runs one olive tree's cycle of raking and regrowth. Awake builds the preference keys and the
 * fruit manager, and Start uses them to lay fallen olives again and to pick the state: partly
 * harvested, regrowing or ripe. DropFruitOne then takes down one branch per call, and the last one
 * leads through ResetTree and StartANew into the countdown. That routine holds the address of
 * _endTime, so boosters, ads and gems only have to move the end. The timer panel and the filler
 * object are switched in opposition: one shows during regrowth, the other otherwise.
 */
#include "farm/TreeControllerOlives.h"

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
#include "engine/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/PlayerPrefs.h"
#include "farm/FruitManager.h"
#include "farm/isPickableOlive.h"
#include "trade/DateTimeBooster.h"
#include "trade/NotEnoughGemWindow.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

// Travel of the fruit bar on local x, from -1.8 with nothing raked down to 0 with everything down.
constexpr float kFruitBarSpan = 1.8f;
// Fixed text, while HarvestLabel works its total out from the branches; the two agree only when
// branches times uiUnitsPerBranch is 20.
constexpr const char* kRipeLabel = "0/20";

// One clock for setting and comparing the regrow end.
engine::DateTime Now() {
    return TimeDifferenceManager::UtcNow();
}

// May return nullptr after reporting it, so each caller tests the result.
UIManager* Ui() {
    UIManager* ui = UIManager::UI.get();
    if (!ui) MissingReference("UIManager.UI");
    return ui;
}

}  // namespace

// Follows the panel's visibility, not the stored end, so hiding the panel ends the regrowing state
// for callers at once.
bool TreeControllerOlives::IsRegrowing() const {
    const engine::GameObject* panel = timeObject.get();
    return panel && panel->activeSelf();
}

void TreeControllerOlives::SetIcon(const std::string& sprite) {
    if (auto* icon = olivesPopupImage.get()) icon->spriteId = sprite;
}

void TreeControllerOlives::SetLabel(const std::string& text) {
    if (auto* t = timerText.get()) t->text = text;
}

void TreeControllerOlives::ShowFiller(bool on) {
    if (auto* ring = filler.get()) ring->SetActive(on);
}

// Harvested units over all units. With 4 branches of 5 units and 3 still showing, the text is
// "5/20".
std::string TreeControllerOlives::HarvestLabel(int shown) const {
    const int total = static_cast<int>(olivesRenderers.size());
    return std::to_string(uiUnitsPerBranch * (total - shown)) + "/" + std::to_string(total * uiUnitsPerBranch);
}

// The keys and manager are made here, ahead of Start, which reads the preferences and lays olives
// through them. The ID is appended to the field itself, so a second run would change the keys.
void TreeControllerOlives::Awake() {
    treeSaveID += std::to_string(treeID);
    _fruitID = treeSaveID + "fruit";
    _branchID = treeSaveID + "branch";
    if (auto* t = gemTxt.get()) t->text = std::to_string(gemCost);
    _fruitManager = std::make_shared<FruitManager>(_fruitID);
}

// A stored branch count above zero wins over a stored regrow end; with neither the tree starts
// ripe. If the tuning record is missing, duration keeps the value it had.
void TreeControllerOlives::Start() {
    if (AnimalDetailsManager* tuning = AnimalDetailsManager::instance.get())
        duration = tuning->detailsAboutAnimals.OlivesTreeTime;
    else
        MissingReference("AnimalDetailsManager.instance");

    // The olives that lay under the tree, laid again on its half ring.
    const int lying = engine::PlayerPrefs::GetInt(_fruitID, 0);
    for (int n = 0; n < lying; ++n) {
        engine::Vector3 at = GetRandomPointInRing();
        // The ring point lies 0.2 above the tree's origin, which suits a landing target; olives
        // laid at rest go to height 0.
        at.y = 0;
        const engine::Quaternion turn = engine::Quaternion::Euler(
            engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f), engine::Random::Range(0.0f, 360.0f));
        LayOlive(at, turn, nullptr);
    }

    const int branches = engine::PlayerPrefs::GetInt(_branchID, 0);
    const int total = static_cast<int>(olivesRenderers.size());
    if (branches > 0) {
        // Exactly the stored branches are ripe: the others were raked down before the restart.
        for (int i = 0; i < total; ++i) {
            engine::MeshRenderer* r = olivesRenderers[static_cast<size_t>(i)].get();
            if (!r) continue;
            // The stored number says how many branches hang, not which: 1 of 4 always comes back
            // as index 0.
            r->gameObject().SetActive(i < branches);
            if (i < branches) r->material().SetFloat(Intensity, 1);
        }
        SetIcon(olivesSprite);
        SetLabel(HarvestLabel(branches));
        // The share already raked down: 1 of 4 remaining gives 0.75 and a bar at 1.8 x 0.75 - 1.8
        // = -0.45. The clamp catches a stored count larger than the list.
        const float left = total > 0 ? std::clamp(static_cast<float>(total - branches) / total, 0.0f, 1.0f) : 0;
        TreeFruit::SetBar(fillerFruit, kFruitBarSpan * left - kFruitBarSpan);
        if (auto* panel = timeObject.get()) panel->SetActive(false);
        ShowFiller(true);
        // The regrow end is not looked at while ripe branches remain.
        return;
    }

    const std::string stored = engine::PlayerPrefs::GetString(treeSaveID, "");
    std::optional<engine::DateTime> end;
    if (!stored.empty()) {
        end = engine::DateTime::FromCultureText(stored);
        if (!end) engine::Debug::LogWarning("TreeControllerOlives: tree " + treeSaveID + " has an unreadable regrow end \"" +
                                            stored + "\"; it starts ripe");
    }
    if (end) _endTime = *end;
    // Resumes the wait with whatever is left of it; because the end is an absolute time, hours
    // away from the game count.
    if (end && (_endTime - Now()).TotalSeconds() > 0) {
        if (auto* panel = timeObject.get()) panel->SetActive(true);
        ShowFiller(false);
        countdown_ = StartRoutine(Countdown());
        return;
    }
    // No usable end, as on a first start: the full count is stored, so the next start restores it
    // through the branch path.
    if (!end) {
        for (const auto& r : olivesRenderers)
            if (r) r->material().SetFloat(Intensity, 1);
        engine::PlayerPrefs::SetInt(_branchID, total);
    }
    // Reached both without an end and with one that has passed; either way the display is that of
    // a ripe, unharvested tree.
    SetIcon(olivesSprite);
    if (auto* panel = timeObject.get()) panel->SetActive(false);
    ShowFiller(true);
    SetLabel(kRipeLabel);
    TreeFruit::SetBar(fillerFruit, -kFruitBarSpan);
}

// Picks a point on half a ring around the tree: angles 0 to pi cover the positive z side, and
// flipDirection turns that to the negative one.
engine::Vector3 TreeControllerOlives::GetRandomPointInRing() const {
    float a = engine::Random::Range(0.0f, engine::Mathf::PI);
    if (flipDirection) a += engine::Mathf::PI;
    // Drawing the squared radius and taking the root spreads points evenly over the area; drawing
    // the radius itself would crowd them near the inner edge. For radii 1 and 3 the middle draw is
    // 5, a radius of about 2.24 instead of 2.
    const float s = engine::Random::Range(innerRadius * innerRadius, outerRadius * outerRadius);
    const float r = std::sqrt(s);
    return transform().position() + engine::Vector3{r * std::cos(a), 0.2f, r * std::sin(a)};
}

// Creates one olive, launches it if a velocity is given, and enters it with the manager. Without
// the template it logs an error and registers nothing, so the count stays in step with the olives
// laid.
void TreeControllerOlives::LayOlive(engine::Vector3 at, engine::Quaternion rotation, const engine::Vector3* velocity) {
    engine::GameObject* olive = gameObject().world().Instantiate(fakeDatePrefab, at, rotation);
    if (!olive) {
        engine::Debug::LogError("TreeControllerOlives: no fallen-olive template \"" + fakeDatePrefab + "\"");
        return;
    }
    if (velocity)
        if (auto* body = olive->GetComponent<engine::Rigidbody>()) body->velocity = *velocity;
    if (auto* marker = olive->GetComponent<isPickableOlive>()) marker->Setup(_fruitManager);
    _fruitManager->AddInList(&olive->transform());
    _fruitManager->RegisterFruit(1);
}

// Takes down the first branch still showing and throws its olives. True means that there is
// nothing more to rake, false that branches remain.
bool TreeControllerOlives::DropFruitOne() {
    const int total = static_cast<int>(olivesRenderers.size());
    // A tree without branches starts no regrowth, and the division by total below is never
    // reached.
    if (total == 0) return true;
    int i = 0;
    while (i < total && !(olivesRenderers[static_cast<size_t>(i)] &&
                          olivesRenderers[static_cast<size_t>(i)]->gameObject().activeSelf()))
        ++i;
    // All branches were already down, so no olives fall and only the regrowth starts.
    if (i == total) {
        ResetTree();
        return true;
    }
    engine::MeshRenderer& branch = *olivesRenderers[static_cast<size_t>(i)];
    branch.gameObject().SetActive(false);
    // Counts afresh at each call; empty references do not count as showing.
    auto shownNow = [this] {
        int shown = 0;
        for (const auto& r : olivesRenderers)
            if (r && r->gameObject().activeSelf()) ++shown;
        return shown;
    };
    // Taken after the branch was hidden, so it includes this one: the second of 4 gives 0.5 and a
    // bar at -0.9.
    const int dropped = total - shownNow();
    TreeFruit::SetBar(fillerFruit,
                      kFruitBarSpan * std::clamp(static_cast<float>(dropped) / total, 0.0f, 1.0f) - kFruitBarSpan);

    const engine::Vector3 from = branch.transform().position();
    const engine::Vector3 gravity = engine::Physics::current().gravity;
    // Every olive draws its own target and flight time, and the launch velocity is worked out from
    // these and gravity.
    for (int n = 0; n < olivesPerBranch; ++n) {
        const engine::Quaternion turn = engine::Quaternion::Euler(0, engine::Random::Range(0.0f, 360.0f), 0);
        const engine::Vector3 target = GetRandomPointInRing();
        const float flight = engine::Random::Range(timeToLandMin, timeToLandMax);
        const engine::Vector3 velocity = TreeFruit::LaunchVelocity(from, target, flight, gravity);
        LayOlive(from, turn, &velocity);
    }

    const int shown = shownNow();
    // Written before the regrowth starts: after the last branch this stores 0, which sends a
    // restart to the regrow end instead of the branch path.
    engine::PlayerPrefs::SetInt(_branchID, shown);
    SetLabel(HarvestLabel(shown));
    SetIcon(olivesSprite);
    if (shown > 0) return false;
    ResetTree();
    return true;
}

void TreeControllerOlives::ResetTree() {
    if (UIManager* ui = Ui()) ui->InvokeTreeShaked();
    for (const auto& r : olivesRenderers)
        if (r) r->material().SetFloat(Intensity, _dryIntensity);
    DateTimeBooster* pad = booster.get();
    if (!pad) MissingReference("TreeControllerOlives.booster");
    // A running booster halves the new wait, rounding down to whole seconds; without a pad the
    // full duration is used.
    StartANew(pad && pad->IsBoosterActive() ? duration / 2 : duration);
}

// Sets the end first because the countdown reads it from the field, and stops an earlier routine
// so that only one drives the display.
void TreeControllerOlives::StartANew(int durationInSeconds) {
    SetEndTime(Now() + engine::TimeSpan::FromSeconds(durationInSeconds));
    if (auto* panel = timeObject.get()) panel->SetActive(true);
    ShowFiller(false);
    StopRoutine(countdown_);
    countdown_ = StartRoutine(Countdown());
}

// Every change of the end is stored, so a restart keeps a booster's shortening or a paid finish.
void TreeControllerOlives::SetEndTime(engine::DateTime end) {
    _endTime = end;
    engine::PlayerPrefs::SetString(treeSaveID, _endTime.ToCultureText());
}

engine::Routine TreeControllerOlives::Countdown() {
    TreeFruit::Regrow parts;
    parts.branches = &olivesRenderers;
    // An address, not a copy: later changes through SetEndTime reach the running countdown.
    parts.endTime = &_endTime;
    parts.duration = &duration;
    parts.dryIntensity = _dryIntensity;
    parts.branchKey = _branchID;
    parts.ripeLabel = kRipeLabel;
    parts.ripeSprite = olivesSprite;
    parts.clockSprite = clockSprite;
    parts.label = timerText;
    parts.icon = olivesPopupImage;
    parts.fruitBar = fillerFruit;
    parts.timerBar = fillerTimer;
    parts.timeObject = timeObject;
    parts.filler = filler;
    return TreeFruit::Countdown(std::move(parts));
}

// Brings the end forward by half of the time left, so 200 seconds become 100. A regrowth already
// over is not changed.
void TreeControllerOlives::ActiveBoosterDuringTime() {
    const engine::TimeSpan left = _endTime - Now();
    if (left.TotalSeconds() <= 0) return;
    SetEndTime(_endTime - engine::TimeSpan(left.Ticks() / 2));
}

// Used by both the ad and the gem purchase. It switches the panel and filler at once and puts the
// end at now, but leaves the branches alone.
void TreeControllerOlives::FinishRegrow() {
    if (UIManager* ui = Ui()) ui->OpenWindow<GameWindow>();
    if (auto* panel = timeObject.get()) panel->SetActive(false);
    ShowFiller(true);
    SetEndTime(Now());
    Logger::LogDesignEvent("Rewarded Triggered :" + treeSaveID);
}

void TreeControllerOlives::RewardedAd() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    // Held as a Ref because the tree may be gone by the time the ad reports back.
    engine::Ref<TreeControllerOlives> self(this);
    ads->ShowRewarded([self] {
        if (TreeControllerOlives* tree = self.get()) tree->FinishRegrow();
    });
}

void TreeControllerOlives::WithGems() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        MissingReference("GameSavedDataManager");
        return;
    }
    // Too few gems opens the shortage window and changes nothing; an exact balance is accepted.
    if (save->gem() < gemCost) {
        if (UIManager* ui = Ui()) ui->OpenWindow<NotEnoughGemWindow>();
        return;
    }
    save->set_gem(-gemCost);
    FinishRegrow();
}

// Ends the wait as FinishRegrow does, without logging a rewarded event.
void TreeControllerOlives::TreeResetForTutorial() {
    if (UIManager* ui = Ui()) ui->OpenWindow<GameWindow>();
    if (auto* panel = timeObject.get()) panel->SetActive(false);
    ShowFiller(true);
    SetEndTime(Now());
}
