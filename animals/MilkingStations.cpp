// The station side of the milking area: set-up, the milking routine, skips and the booster look.
#include <string>

#include "animals/HerdBehavior.h"
#include "animals/MilkingAreaController.h"
#include "animals/MilkingDoors.h"
#include "backend/AdsManager.h"
#include "core/AchievementManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/Logger.h"
#include "core/MissingReference.h"
#include "core/PoolManager.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "helpers/HelperManager.h"
#include "trade/NotEnoughGemWindow.h"

namespace {

constexpr const char* kMasterMilker = "Master Milker";
// A herd animal's agent halts once within its stopping distance (0.1) give or take a hair of float
// slack; the stand test allows that hair, or an animal halted at 0.10005 would never be milked and
// its station would stay busy for good.
constexpr float kStandReach = 0.1f + 1e-3f;

// How a milking of one kind is prepared and paid out.
struct MilkingKind {
    int timer;
    int icon;
    const char* amount;
    int gems;
    ItemType product;
    int units;
    StackHandler* stack;
    int claimLevel;  // "Master Milker" counts at this claimed level
};

// Reads the times, prices and tables at the moment of the call, so a milking under way keeps the
// values it began with. The default branch serves the plain camel and any type without its own
// case. The amount text and units must agree: camelDH shows X2 and yields 2 bottles. The table
// pointer may be null and is tested at payout.
MilkingKind KindOf(const MilkingAreaController& a, AnimalType type) {
    switch (type) {
        case AnimalType::camelDH:
            return {a.milkingDhTime,   3, "X2", a.DhCamelGemsAmmount, ItemType::milkBottle, 2,
                    a.milkStack.get(), 0};
        case AnimalType::goat:
            return {a.milkingGoatTime, 1, "X1", a.GoatGemsAmmount, ItemType::milkGoat, 1,
                    a.goatStack.get(), 1};
        case AnimalType::cow:
            return {a.milkingCowTime, 2, "X1", a.CowGemsAmmount, ItemType::milkCow, 1, a.cowStack.get(), 2};
        default:
            return {a.milkingTime,     0, "X1", a.camelgemsAmmount, ItemType::milkBottle, 1,
                    a.milkStack.get(), 0};
    }
}

// Gives nullptr both for an index beyond the list and for an empty reference, so callers need a
// single test and a station with missing scene objects can still run.
template <class T>
T* At(const std::vector<engine::Ref<T>>& list, size_t i) {
    return i < list.size() ? list[i].get() : nullptr;
}

void Show(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

void SetMilking(engine::GameObject* figure, bool on) {
    if (!figure) return;
    if (auto* anim = figure->GetComponentInChildren<engine::Animator>(true)) anim->SetBool("IsMilking", on);
}

engine::NavMeshAgent* AgentOf(HerdBehavior& h) {
    return h.agent.get();
}

// The 0 for a lost animal or point satisfies both waits in milkingProcess (up to 0.101 and below
// 1), so the routine wakes and tests its references instead of waiting forever.
float DistanceTo(const engine::Ref<HerdBehavior>& herd, const engine::Ref<engine::Transform>& point) {
    HerdBehavior* h = herd.get();
    engine::Transform* p = point.get();
    if (!h || !p) return 0;  // nothing left to wait for
    return engine::Vector3::Distance(h->transform().position(), p->position());
}

GameSavedDataManager* Save() {
    return GameSavedDataManager::Get();
}

void RefreshHud() {
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}

void ButtonSound() {
    GameManager* hub = GameManager::instance.get();
    if (SoundManager* s = hub ? hub->soundManager.get() : nullptr) s->btnSound();
}

void OpenNotEnoughGemWindow() {
    using Assets::Brimvale::Scripts::UI::UIManager;
    if (UIManager* ui = UIManager::UI.get())
        ui->OpenWindow<Assets::Brimvale::Scripts::UI::NotEnoughGemWindow>();
    else
        MissingReference("UIManager.UI");
}

}  // namespace

// Animals already standing in the queue are added to their kind's total here; milkingProcess takes
// them off again one by one. The tuning record then replaces the authored milking times, which
// stay in force if the record is absent.
void MilkingAreaController::manualStart() {
    applyMilkHelpers();
    for (const auto& queued : herdInQueue)
        if (HerdBehavior* h = queued.get())
            if (int* total = TotalOf(h->animalType)) ++*total;
    if (AnimalDetailsManager* details = AnimalDetailsManager::instance.get()) {
        const auto& d = details->detailsAboutAnimals;
        milkingTime = d.shCamelMilkingTime;
        milkingDhTime = d.dhCamelMilkingTime;
        milkingGoatTime = d.goatMilkingTime;
        milkingCowTime = d.cowMilkingTime;
    } else {
        engine::Debug::LogError(
            "MilkingAreaController: no animal tuning record, milking times stay as authored");
    }
}

// Counts the milker upgrades whose state is exactly 1. With two of them, hired is 2 and
// setCamelsandMillkers gets 3 milkers, because station 0 is staffed anyway. The helper manager is
// called first since opening helper stations can lengthen the queue, and setCamelsandMillkers
// takes MaxCamels from that length.
void MilkingAreaController::applyMilkHelpers() {
    int hired = 0;
    if (GameSavedDataManager* save = Save())
        for (UpgradeID id : {UpgradeID::milker1, UpgradeID::milker2, UpgradeID::milker3})
            hired += save->getUpgradeUnlockStatue(id) == 1 ? 1 : 0;
    hired = std::clamp(hired, 0, kMaxStations - 1);
    GameManager* hub = GameManager::instance.get();
    if (HelperManager* helpers = hub ? hub->helperManager.get() : nullptr)
        helpers->setMilkHelpers(hired);
    else if (hired > 0)
        MissingReference("GameManager.helperManager");
    const int base = hub ? hub->gameValues->milkingAreaBaseCamels : 0;
    setCamelsandMillkers(hired + base, hired + 1);
}

// Can be called repeatedly with the same or a growing amount. Switching fences twice is harmless,
// but queue points are appended, so pointsAdded_ remembers which helpers already gave theirs. With
// 2 basic points and one point per helper, a call with 1 and then with 2 leaves 3 and then 4
// points. A smaller amount closes nothing again.
void MilkingAreaController::setUpMilkingArea(int milkHelperAmount) {
    if (pointsAdded_.size() < ExtraQueuePointsForAnimals.size())
        pointsAdded_.resize(ExtraQueuePointsForAnimals.size());
    for (int k = 0; k < milkHelperAmount; ++k) {
        const size_t i = static_cast<size_t>(k);
        if (i < milkingAreaFences.size())
            for (const auto& f : milkingAreaFences[i].milkingFences) Show(f, false);
        if (i < ExtraQueuePointsForAnimals.size() && !pointsAdded_[i]) {
            pointsAdded_[i] = true;
            for (const auto& p : ExtraQueuePointsForAnimals[i].MilkingPoint) waitPointTransform.push_back(p);
        }
        if (i < milkingAreaFencesToActivate.size())
            for (const auto& f : milkingAreaFencesToActivate[i].milkingFences) Show(f, true);
    }
}

// Capacity is the number of queue points at this moment, so call this after the queue has been
// extended. The figure loop starts at 1 because milkersAmount includes station 0, whose figure is
// visible from the start.
void MilkingAreaController::setCamelsandMillkers(int /*camelsAmount*/, int milkersAmount) {
    milkerAmount = milkersAmount;
    MaxCamels = static_cast<int>(waitPointTransform.size());
    for (int m = 1; m < milkersAmount; ++m)
        if (engine::GameObject* figure = At(milkHelper, static_cast<size_t>(m))) figure->SetActive(true);
}

// Runs one animal through one station: wait for arrival, count down, pay out, let it leave, close
// the gate. It is suspended across many frames, so animal and scene objects are held as references
// and tested again after the waits. milkerIndex must be a valid station number, since the
// per-station state is indexed without a check.
engine::Routine MilkingAreaController::milkingProcess(engine::Ref<HerdBehavior> herdBehavior,
                                                      int milkerIndex) {
    const size_t s = static_cast<size_t>(milkerIndex);
    if (engine::Image* fill = At(filler, s)) fill->set_fillAmount(0);
    // Set before the first suspension, so the station already counts as taken while the animal is
    // still walking to it.
    ismilking[s] = true;
    engine::Ref<engine::Transform> stand = At(milkingPoint, s);
    {
        engine::WaitUntil arrived(
            [herdBehavior, stand] { return DistanceTo(herdBehavior, stand) <= kStandReach; });
        co_await arrived;
    }
    // The wait also ends when the animal or stand has vanished. The busy flag has to be cleared on
    // this way out, or the station would stay occupied with nobody in it.
    if (!herdBehavior || !stand) {
        engine::Debug::LogWarningf(
            "MilkingAreaController: the animal or the stand point of station {} is gone", milkerIndex);
        ismilking[s] = false;
        co_return;
    }

    // Arrival: stand still facing the station and prepare the milking.
    {
        HerdBehavior& h = *herdBehavior;
        if (engine::Animator* anim = h.HerdAnimator.get()) {
            anim->SetFloat("speed", 0);
            anim->SetFloat("behavior", 0);
        }
        h.transform().set_rotation(stand->rotation());
    }
    // The kind is copied while the animal is known to exist; the totals and the payout after the
    // countdown use the copy and still work if the animal disappears meanwhile.
    const AnimalType kindType = herdBehavior->animalType;
    const MilkingKind kind = KindOf(*this, kindType);
    int timer = kind.timer;
    numberOfGems[s] = kind.gems;
    if (engine::Text* t = At(gemsText, s)) t->text = std::to_string(kind.gems);
    if (engine::Text* t = At(bottleAmmpount, s)) t->text = kind.amount;
    if (engine::Image* icon = At(iconOnPopups, s))
        icon->spriteId = bottlesSprite[static_cast<size_t>(kind.icon)];

    bool boosted = false;
    if (MilkBoosterActive()) {
        // Integer halving rounds down, so 15 seconds become 7.
        timer /= 2;
        boosted = true;
    }
    Show(At(milkingPopup, s), true);
    SetMilking(At(milkHelper, s), true);
    // Taken after the booster but before the tutorial shortcut. A tutorial milking with a full
    // time of 10 therefore starts at timer 1, fills to 0.9 in its first second and to 1 in its
    // second.
    int fullTime = timer;
    GameSavedDataManager* save = Save();
    if (save && save->TutorialsPlayedCount() == 1) {
        timer = 1;
        ++count;
    }
    if (count == 1)
        if (auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get()) ui->InvokeCamelMilking();

    // Countdown: whole seconds, the fill easing towards the share done over each second.
    milkTimer[s] = timer;
    // Zero gets a pass of its own, so a timer of 10 takes 11 passes of about one second, with fill
    // targets of 0 at 10, 0.5 at 5 and 1 at 0. The skip methods end the loop from outside by
    // writing -1: the current second still plays out, the decrement makes it -2 and the condition
    // fails.
    while (milkTimer[s] >= 0) {
        SetTimerText(milkerIndex, milkTimer[s]);
        engine::Image* fill = At(filler, s);
        const float initial = fill ? fill->fillAmount() : 0;
        // A full time halved to 0 (a 1 s milking under the booster) counts as done.
        const float target =
            fullTime > 0 ? 1 - static_cast<float>(milkTimer[s]) / static_cast<float>(fullTime) : 1;
        float elapsed = 0;
        while (elapsed < 1) {
            elapsed += gameObject().world().deltaTime();
            // Looked up anew each frame because the image may go away while the routine is
            // suspended. Capping elapsed at 1 keeps a long frame from pushing the fill past its
            // target.
            if (engine::Image* f = At(filler, s))
                f->set_fillAmount(initial + std::min(elapsed, 1.0f) * (target - initial));
            co_await engine::NextFrame{};
        }
        --milkTimer[s];
        // A booster switched on midway halves what is left and the full time together, which keeps
        // the fill moving forward. With a full time of 20 and 12 just counted, 11 left becomes 5
        // of 10, so the target goes from 0.4 to 0.5. The boosted flag limits this to one halving
        // per milking.
        if (!boosted && MilkBoosterActive()) {
            milkTimer[s] /= 2;
            fullTime /= 2;
            boosted = true;
        }
    }

    // End: products onto the table, the animal out through the gate.
    Show(At(milkingPopup, s), false);
    engine::Ref<engine::Transform> exit = At(exitSpotForCamel, s);
    // MillkingBehavior::OnUpdate follows this point ahead of the queue and heads for it once the
    // agent has no path.
    if (HerdBehavior* h = herdBehavior.get()) h->herdingPoint = exit;
    // The test against 0 keeps the total from turning negative if this animal was never counted.
    if (int* total = TotalOf(kindType); total && *total > 0) --*total;
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    // Each unit is a separate pooled item placed at the stand and pushed onto the table. A missing
    // item or table ends the loop, so the error is logged once and the animal is still released
    // below.
    for (int u = 0; u < kind.units; ++u) {
        gameItem* item = pool ? pool->getItem(kind.product) : nullptr;
        if (!item || !kind.stack) {
            engine::Debug::LogErrorf("MilkingAreaController: no item kind {} item or table for station {}",
                                     static_cast<int>(kind.product), milkerIndex);
            break;
        }
        item->transform().set_position(stand->position());
        const int claimed = save ? save->data().AchievementData.GetDataClaimIndex(kMasterMilker) : 0;
        kind.stack->pushObj(item, 0, false, false, false);
        // Progress counts per unit and only while the claimed level equals the kind's own: at
        // level 0 a camelDH adds 2, while goats count at level 1 and cows at level 2. Without save
        // data the level is taken as 0.
        if (claimed == kind.claimLevel)
            if (AchievementManager* a = AchievementManager::Get())
                a->ProgressAchievement(kMasterMilker, 1, 0);
    }
    if (kind.stack) kind.stack->saveDataFunc();
    // The station counts as free from here on, although this routine continues with the exit walk
    // and the gate.
    ismilking[s] = false;
    engine::Ref<MilkingDoors> gate = At(gates, s);
    if (gate) gate->openDoor();
    if (HerdBehavior* h = herdBehavior.get()) {
        RemoveRecord(*h);
        StampCloseTime();
        h->setHungry(true);
    }
    SetMilking(At(milkHelper, s), false);
    // A mask of -1 has all bits set and so admits every navigation area, including the way through
    // the gate. The herd's normal mask is put back once the animal is within 1 unit of the exit;
    // without that it could keep roaming outside its areas.
    if (HerdBehavior* h = herdBehavior.get())
        if (engine::NavMeshAgent* agent = AgentOf(*h)) agent->areaMask = -1;  // out through the gate
    {
        engine::WaitUntil out([herdBehavior, exit] { return DistanceTo(herdBehavior, exit) < 1; });
        co_await out;
    }
    if (HerdBehavior* h = herdBehavior.get()) {
        if (engine::NavMeshAgent* agent = AgentOf(*h)) agent->areaMask = HerdBehavior::kHerdAreaMask;
        h->setFeedingBehavior();
    }
    // Leaves the animal a second to clear the leaves. The gate also closes when the animal
    // vanished on its way, because the wait above then ends at once.
    co_await engine::WaitSeconds(1);
    if (gate) gate->closeDoor();
}

void MilkingAreaController::SetTimerText(int station, int seconds) {
    if (engine::Text* t = At(milkingTimer, static_cast<size_t>(station)))
        t->text = std::to_string(seconds) + "S";
}

// Passes the state on to the particles and to waiting and queued animals. Running countdowns are
// not touched here, since milkingProcess asks MilkBoosterActive itself after every second.
void MilkingAreaController::BoosterStateChange(bool boosterState) {
    for (const auto& p : boostParticles) Show(p, boosterState);
    for (const auto& w : herdinWaiting)
        if (HerdBehavior* h = w.get()) h->BoosterStateChange(boosterState);
    for (const auto& q : herdInQueue)
        if (HerdBehavior* h = q.get()) h->BoosterStateChange(boosterState);
}

// Skips from the popup work only while the game window is active with no second window open.
// Without a UI manager the answer is no.
bool MilkingAreaController::SkipAllowed() const {
    auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get();
    return ui && ui->CheckScreenActiveState<Assets::Brimvale::Scripts::UI::GameWindow>() &&
           ui->GetActiveWindowsCount() <= 1;
}

bool MilkingAreaController::ValidStation(int index, const char* operation) const {
    if (index >= 0 && index < kMaxStations) return true;
    engine::Debug::LogErrorf("MilkingAreaController.{}: no station {}", operation, index);
    return false;
}

// Nothing is spent until the station, the window state, the save data and the balance have passed.
// The price is the one milkingProcess stored for this station when its current milking was
// prepared.
void MilkingAreaController::skipTimeWithGem(int index) {
    ButtonSound();
    if (!ValidStation(index, "skipTimeWithGem") || !SkipAllowed()) return;
    GameSavedDataManager* save = Save();
    if (!save) return;
    const int price = numberOfGems[static_cast<size_t>(index)];
    if (save->gem() < price) {
        OpenNotEnoughGemWindow();
        return;
    }
    Logger::LogDesignEvent("Gems Spend : Milk Boost");
    // set_gem receives the change to the balance, hence the negative price.
    save->set_gem(-price);
    // Any negative value ends the countdown in milkingProcess, which then pays out as after a full
    // milking.
    milkTimer[static_cast<size_t>(index)] = -1;
    RefreshHud();
}

// Charges the fixed kDirectSkipPrice instead of the kind's price and does not ask SkipAllowed, so
// it also works while another window is open.
void MilkingAreaController::skipTimeWithGemDirectly(int index) {
    ButtonSound();
    if (!ValidStation(index, "skipTimeWithGemDirectly")) return;
    GameSavedDataManager* save = Save();
    if (!save) return;
    if (save->gem() < kDirectSkipPrice) {
        OpenNotEnoughGemWindow();
        return;
    }
    save->set_gem(-kDirectSkipPrice);
    milkTimer[static_cast<size_t>(index)] = -1;
    RefreshHud();
}

void MilkingAreaController::WatchAdMilker(int selectedMilkerToSkip) {
    ButtonSound();
    if (!ValidStation(selectedMilkerToSkip, "WatchAdMilker") || !SkipAllowed()) return;
    // Stored in a member because the reward callback carries no station number; RVAdIenumADtoSkip
    // reads it back.
    skipmilkerIndexRV = selectedMilkerToSkip;
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("MilkingAreaController.WatchAdMilker: no advertisement manager");
        return;
    }
    // The advertisement may outlast the area, so the callback holds a reference and tests it
    // before use.
    engine::Ref<MilkingAreaController> self(this);
    ads->ShowRewarded([self] {
        if (MilkingAreaController* area = self.get()) area->watchADtoSkip();
    });
}

void MilkingAreaController::watchADtoSkip() {
    StartRoutine(RVAdIenumADtoSkip());
}

// Applies the skip one frame after the reward callback, by the same -1 that the gem skips write.
engine::Routine MilkingAreaController::RVAdIenumADtoSkip() {
    co_await engine::NextFrame{};
    milkTimer[static_cast<size_t>(skipmilkerIndexRV)] = -1;
    RefreshHud();
}
