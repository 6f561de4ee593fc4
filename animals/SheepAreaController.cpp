/*
 * Takes sheep through waiting line, shearing queue, station and exit, and turns each finished
 * shearing into a basket and then a product. Update feeds the queue from the waiting line, and
 * dequeueSheep starts one shavingProcess routine per sheep, which holds its station until its
 * basket is sent off. Station lists are shared by index: the routine counts shavingTimerr down,
 * and the skip buttons end it by writing -1 there. Behind the belt, count and machineWorking let
 * AutoWorkMachineSheepWool and AnimationCompleted run one cycle after another.
 * setSheepsandShaverss sets the capacity and the working stations, which start at 2 and 1.
 */
#include "animals/SheepAreaController.h"

#include <algorithm>
#include <string>

#include "animals/HerdBehavior.h"
#include "backend/AdsManager.h"
#include "core/AchievementManager.h"
#include "core/AnimalDetailsManager.h"
#include "core/GameAnalytics.h"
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
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "farm/StackHandler.h"
#include "farm/gameItem.h"
#include "trade/NotEnoughGemWindow.h"
#include "trade/WoolBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::UIManager;

constexpr const char* kFleeceWhisperer = "Fleece Whisperer";

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && static_cast<size_t>(i) < list.size() ? list[static_cast<size_t>(i)].get() : nullptr;
}

void Show(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetShearing(engine::GameObject* figure, bool on) {
    if (!figure) return;
    if (auto* anim = figure->GetComponentInChildren<engine::Animator>(true)) anim->SetBool("IsMilking", on);
}

// A gone sheep or point counts as distance 0, so that a routine waiting for an arrival wakes up
// instead of waiting for ever; the caller then has to check the references itself.
float DistanceTo(const engine::Ref<HerdBehavior>& herd, const engine::Ref<engine::Transform>& point) {
    HerdBehavior* h = herd.get();
    engine::Transform* p = point.get();
    if (!h || !p) return 0;  // nothing left to wait for
    return engine::Vector3::Distance(h->transform().position(), p->position());
}

engine::SkinnedMeshRenderer* WoolOf(HerdBehavior& h) {
    engine::GameObject* wool = h.m_SkinnedMeshRenderer.get();
    return wool ? wool->GetComponent<engine::SkinnedMeshRenderer>() : nullptr;
}

// The share of the shearing done when `left` seconds show; a shearing time of 0 is done at once.
float Done(int left, int total) {
    // With 20 seconds in all and 5 left the share is 1 - 5 / 20 = 0.75.
    return total > 0 ? 1 - static_cast<float>(left) / static_cast<float>(total) : 1;
}

void RefreshHud() {
    if (GameManager* hub = GameManager::instance.get()) hub->updateTexts();
}

void ButtonSound() {
    GameManager* hub = GameManager::instance.get();
    if (SoundManager* s = hub ? hub->soundManager.get() : nullptr) s->btnSound();
}

PoolManager* Pool() {
    GameManager* hub = GameManager::instance.get();
    PoolManager* pool = hub ? hub->poolManager.get() : nullptr;
    if (!pool) MissingReference("GameManager.poolManager");
    return pool;
}

}  // namespace

bool SheepAreaController::WoolBoosterActive() {
    GameManager* hub = GameManager::instance.get();
    if (WoolBooster* pad = hub ? hub->woolBoosterManager.get() : nullptr) return pad->IsBoosterActive();
    MissingReference("GameManager.woolBoosterManager");
    return false;
}

// Without the details processTime stays 0, and a shearing is then over after a single tick with
// the fill full at once.
void SheepAreaController::Start() {
    if (AnimalDetailsManager* details = AnimalDetailsManager::instance.get())
        processTime = details->detailsAboutAnimals.sheepSheeringTime;
    else
        MissingReference("AnimalDetailsManager.instance");
}

// ---- queue side ----

bool SheepAreaController::canEnqueue() const {
    // The time test is strict: the clock has to pass enqueueTimeDelay, not just reach it.
    // enqueueSheep doesn't repeat these tests, so its caller has to ask here first or the queue
    // can outgrow its capacity.
    return static_cast<int>(herdInQueue.size()) < MaxSheeps &&
           enqueueTimeDelay < gameObject().world().timeSinceLevelLoad();
}

bool SheepAreaController::canEnqueueStaying() const {
    return herdinWaiting.size() < waitingPoints.size() && herdinWaiting.size() < static_cast<size_t>(kMaxWaiting);
}

void SheepAreaController::enqueueSheep(HerdBehavior& herdBehavior) {
    // A sheep that is queued already is only sent back to its place; adding it again would give it
    // two entries and two turns at a station.
    if (AlreadyPresent(herdBehavior)) {
        herdBehavior.SetMilkingBehavior(ReturnIndex(herdBehavior));
        return;
    }
    // Before the queue state, whose entry sets the milking speed back: only the particle stays.
    if (WoolBoosterActive()) herdBehavior.BoosterStateChange(true);
    herdInQueue.emplace_back(&herdBehavior);
    // The size already includes the new sheep, hence the -1. With 3 points and a capacity of 3 the
    // first sheep gets 3 - 3 - 1 + 1 = 0; with a capacity of 2 it would get 1.
    const int place =
        static_cast<int>(QueuePoints.size()) - MaxSheeps - 1 + static_cast<int>(herdInQueue.size());
    herdBehavior.SetMilkingBehavior(place);
}

void SheepAreaController::EnqueueWaiting(HerdBehavior& herdBehavior) {
    if (!canEnqueueStaying()) return;
    // Before the waiting state, which sets speed 1: the particle stays on.
    if (WoolBoosterActive()) herdBehavior.BoosterStateChange(true);
    herdinWaiting.emplace_back(&herdBehavior);
    size_t spot = 0;
    for (const auto& waiting : herdinWaiting) {
        if (HerdBehavior* h = waiting.get()) h->SetWaitingBehavior(waitingPoints[spot].get());
        ++spot;
    }
}

void SheepAreaController::Update() {
    if (herdinWaiting.empty() || !canEnqueue()) return;
    // Set before the hand-over, so canEnqueue answers false for the next 4 s to whoever asks, even
    // if the sheep taken out below turns out to be gone.
    enqueueTimeDelay = gameObject().world().timeSinceLevelLoad() + kAdmissionPacing;
    engine::Ref<HerdBehavior> next = herdinWaiting.front();
    herdinWaiting.pop_front();
    if (HerdBehavior* h = next.get()) enqueueSheep(*h);
}

void SheepAreaController::dequeueSheep() {
    if (herdInQueue.empty()) return;
    // The smallest of these bounds the search, so a station count above what was built can't index
    // past a list: 6 shavers with 4 stations gives 4.
    const int stations = std::min({shaversAmount, static_cast<int>(processPoints.size()),
                                   static_cast<int>(isShaving.size()), static_cast<int>(shavingTimerr.size())});
    int station = -1;
    for (int i = 0; i < stations; ++i) {
        if (!isShaving[static_cast<size_t>(i)]) {
            station = i;
            break;
        }
    }
    if (station < 0) return;
    engine::Ref<HerdBehavior> front = herdInQueue.front();
    herdInQueue.pop_front();
    if (HerdBehavior* h = front.get()) {
        h->herdingPoint = processPoints[static_cast<size_t>(station)];
        StartRoutine(shavingProcess(front, station));
    }
    updateQueue();
}

void SheepAreaController::updateQueue() {
    int place = 0;
    for (const auto& queued : herdInQueue) {
        if (HerdBehavior* h = queued.get()) h->milkPointIndex = place;
        ++place;
    }
}

bool SheepAreaController::AlreadyPresent(const HerdBehavior& herd) const {
    return std::any_of(herdInQueue.begin(), herdInQueue.end(),
                       [&](const engine::Ref<HerdBehavior>& q) { return q && q->camelID == herd.camelID; });
}

int SheepAreaController::ReturnIndex(const HerdBehavior& herd) const {
    for (size_t i = 0; i < herdInQueue.size(); ++i)
        if (herdInQueue[i] && herdInQueue[i]->camelID == herd.camelID) return static_cast<int>(i);
    // 0 is also the front sheep's index, so only AlreadyPresent tells the two cases apart.
    return 0;
}

// ---- stations ----

engine::Routine SheepAreaController::shavingProcess(engine::Ref<HerdBehavior> herdBehavior, int shaverIndex) {
    // The sheep can vanish during a pause, so the routine looks it up again through its Ref after
    // waiting. dequeueSheep has bounded shaverIndex for the lists indexed directly here; the
    // display lists go through At.
    const size_t s = static_cast<size_t>(shaverIndex);
    // Claimed for the walk as well, so that no second sheep is sent here while the first is on its
    // way.
    isShaving[s] = true;
    if (HerdBehavior* h = herdBehavior.get())
        if (engine::NavMeshAgent* agent = h->agent.get()) agent->speed = kStationWalkSpeed;
    engine::Ref<engine::Transform> stand = processPoints[s];
    {
        // The agent halts within its stopping distance (0.1) give or take float slack: allow it, or a
        // sheep halted a hair beyond would keep the station busy for good.
        engine::WaitUntil arrived(
            [herdBehavior, stand] { return DistanceTo(herdBehavior, stand) <= 0.1f + 1e-3f; });
        co_await arrived;
    }
    // The wait also ends when the sheep or the point has gone. The station must be freed before
    // leaving, or it would count as busy from then on.
    if (!herdBehavior || !stand) {
        engine::Debug::LogWarningf("SheepAreaController: the sheep or the stand point of station {} is gone",
                                   shaverIndex);
        isShaving[s] = false;
        co_return;
    }

    // Arrival: stand still facing the station and start the countdown.
    {
        HerdBehavior& h = *herdBehavior;
        if (engine::Animator* anim = h.HerdAnimator.get()) {
            anim->SetFloat("speed", 0);
            anim->SetFloat("behavior", 0);
        }
        h.transform().set_rotation(stand->rotation());
    }
    Show(At(popUpsOfHelpers, shaverIndex), true);
    SetShearing(At(helperForShaving, shaverIndex), true);
    shavingTimerr[s] = processTime;
    if (engine::Text* t = At(gemsText, shaverIndex)) t->text = std::to_string(gemsToSkipTime);
    // Records that the one halving has been used; without it a running booster would halve the
    // rest again at each tick.
    bool boosted = false;
    if (WoolBoosterActive()) {
        shavingTimerr[s] /= 2;
        boosted = true;
    }

    // Countdown: wool and fill are measured against the whole shearing time, even when halved.
    while (shavingTimerr[s] >= 0) {
        // With the booster on from the start the wool begins half shrunk: 10 of 20 seconds left
        // gives 0.5, a weight of 49.5.
        const float done = Done(shavingTimerr[s], processTime);
        if (HerdBehavior* h = herdBehavior.get())
            if (engine::SkinnedMeshRenderer* wool = WoolOf(*h)) wool->SetBlendShapeWeight(0, done * kWoolShrunk);
        if (engine::Text* t = At(shavingTimerText, shaverIndex)) t->text = std::to_string(shavingTimerr[s]) + "S";
        if (engine::Image* fill = At(fillers, shaverIndex)) fill->set_fillAmount(done);
        // A booster that starts midway shows from the next tick: with 12 on display, 12 / 2 - 1 =
        // 5 comes next. Odd values round down, so 15 halves to 7.
        if (!boosted && WoolBoosterActive()) {
            shavingTimerr[s] /= 2;
            boosted = true;
        }
        --shavingTimerr[s];
        // A skip lands in this pause: it writes -1, the loop test fails on waking, and the
        // shearing ends as though it had run out.
        co_await engine::WaitSeconds(1);
    }

    // End: the shorn sheep walks out, hungry, and its basket goes to the machine.
    Show(At(popUpsOfHelpers, shaverIndex), false);
    SetShearing(At(helperForShaving, shaverIndex), false);
    if (AchievementManager* a = AchievementManager::Get())
        a->ProgressAchievement(kFleeceWhisperer, 1, 0);
    else
        MissingReference("AchievementManager.instance");
    if (HerdBehavior* h = herdBehavior.get()) {
        if (engine::GameObject* wool = h->m_SkinnedMeshRenderer.get()) {
            // Hidden before the weight goes back to 0, so the fleece isn't seen full again at the
            // moment it is shorn.
            wool->SetActive(false);
            // The fleece that grows back once the sheep is fed is a whole one.
            if (engine::SkinnedMeshRenderer* mesh = WoolOf(*h)) mesh->SetBlendShapeWeight(0, 0);
        }
        Show(h->originalSkin.get(), true);
        h->herdingPoint = exitPoint;
    }
    AddItemsInMachine(shaverIndex);
    // The station is free from here, while this routine still follows the sheep to the exit.
    // Another routine may already be using the station, so nothing below may touch its entries.
    isShaving[s] = false;
    if (HerdBehavior* h = herdBehavior.get()) {
        h->setHungry(true);
        // -1 sets each bit of the mask and so opens all navigation areas; the herd mask is put
        // back once the sheep is within 1 unit of the exit.
        if (engine::NavMeshAgent* agent = h->agent.get()) agent->areaMask = -1;  // out past the stations
    }
    engine::Ref<engine::Transform> exit = exitPoint;
    {
        engine::WaitUntil out([herdBehavior, exit] { return DistanceTo(herdBehavior, exit) < 1; });
        co_await out;
    }
    if (HerdBehavior* h = herdBehavior.get()) {
        if (engine::NavMeshAgent* agent = h->agent.get()) agent->areaMask = HerdBehavior::kHerdAreaMask;
        h->setFeedingBehavior();
    }
}

// ---- belt and sewing machine ----

void SheepAreaController::SetBreathe(bool on) {
    if (engine::Animator* a = breatheAnimator.get()) a->SetBool("Breathe", on);
    if (engine::Animator* a = beltAnimator.get()) a->SetBool("Breathe", on);
}

void SheepAreaController::AddItemsInMachine(int index) {
    SetBreathe(true);
    PoolManager* pool = Pool();
    engine::GameObject* basket = pool ? pool->getItemObject(ItemType::woolBasket) : nullptr;
    const engine::Transform* start = At(dataPoints, index);
    const engine::Transform* end = endPoint.get();
    if (!basket || !start || !end) {
        engine::Debug::LogErrorf("SheepAreaController: no wool basket, start point or machine input for station {}",
                                 index);
        if (basket) basket->SetActive(false);
        return;
    }
    basket->transform().SetParent(nullptr);
    basket->transform().set_position(start->position());
    // Duration follows distance, so baskets from near and far stations ride equally fast: 10 units
    // at 5 per second take 2 s.
    const float seconds = engine::Vector3::Distance(start->position(), end->position()) / kBasketSpeed;
    engine::Ref<SheepAreaController> self(this);
    engine::Ref<engine::GameObject> item(basket);
    engine::Tweens::Get()
        .Move(basket->transform(), end->position(), seconds)
        ->SetEase(engine::Ease::Linear)
        ->OnComplete([self, item] {
            if (engine::GameObject* b = item.get()) b->SetActive(false);  // back to its pool
            if (SheepAreaController* area = self.get()) {
                ++area->count;
                area->AutoWorkMachineSheepWool();
            }
        });
}

void SheepAreaController::AutoWorkMachineSheepWool() {
    // Asked both when a basket arrives and when a cycle ends. A basket that finds the machine busy
    // stays in count until AnimationCompleted asks again.
    if (count <= 0 || machineWorking) return;
    --count;
    machineWorking = true;
    if (engine::Animator* machine = machineAnimator.get())
        machine->Play(kSewingState, -1, 0);
    else
        MissingReference("SheepAreaController.machineAnimator");
    SetBreathe(true);
}

void SheepAreaController::AnimationCompleted() {
    // Cleared first, because the AutoWorkMachineSheepWool call further down refuses to start while
    // it is set.
    machineWorking = false;
    PoolManager* pool = Pool();
    gameItem* item = pool ? pool->getItem(productType) : nullptr;
    StackHandler* table = productStack.get();
    if (item && table) {
        if (const engine::Transform* at = animatePointToTable.get()) item->transform().set_position(at->position());
        table->pushObj(item, 0, false, false, false);
        table->saveDataFunc();
    } else {
        engine::Debug::LogErrorf("SheepAreaController: no item of kind {} or no table for the sewn product",
                                 static_cast<int>(productType));
        if (item) item->gameObject().SetActive(false);
    }
    AutoWorkMachineSheepWool();
    SetBreathe(false);
}

// ---- set-up, booster and skips ----

void SheepAreaController::setSheepsandShaverss(int /*sheepAmount*/, int ShaversAmount) {
    // One sheep per point, which makes the places worked out in enqueueSheep start at 0.
    MaxSheeps = static_cast<int>(QueuePoints.size());
    shaversAmount = ShaversAmount;
    for (int k = 1; k < ShaversAmount; ++k) Show(At(helperForShaving, k), true);
}

// Sheep at a station are in neither line and get no call here; their routine asks
// WoolBoosterActive itself at each tick until its time has been halved.
void SheepAreaController::BoosterStateChange(bool boosterState) {
    for (const auto& p : boostParticles) Show(p.get(), boosterState);
    for (const auto& w : herdinWaiting)
        if (HerdBehavior* h = w.get()) h->BoosterStateChange(boosterState);
    for (const auto& q : herdInQueue)
        if (HerdBehavior* h = q.get()) h->BoosterStateChange(boosterState);
}

bool SheepAreaController::SkipAllowed() const {
    // A skip needs the game window active and at most one window open, so a click made under a
    // second window spends nothing.
    UIManager* ui = UIManager::UI.get();
    return ui && ui->CheckScreenActiveState<Assets::Brimvale::Scripts::UI::GameWindow>() &&
           ui->GetActiveWindowsCount() <= 1;
}

bool SheepAreaController::ValidStation(int index, const char* operation) const {
    if (index >= 0 && static_cast<size_t>(index) < shavingTimerr.size()) return true;
    engine::Debug::LogErrorf("SheepAreaController.{}: no station {}", operation, index);
    return false;
}

// Station, windows and balance are checked before anything is written, so a refused click costs no
// gems. A balance equal to the price is enough: 3 gems pay a price of 3.
void SheepAreaController::skipTimeWithGem(int index) {
    ButtonSound();
    if (!ValidStation(index, "skipTimeWithGem") || !SkipAllowed()) return;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    if (save->gem() < gemsToSkipTime) {
        if (UIManager* ui = UIManager::UI.get())
            ui->OpenWindow<Assets::Brimvale::Scripts::UI::NotEnoughGemWindow>();
        else
            MissingReference("UIManager.UI");
        return;
    }
    Logger::LogDesignEvent("Gems Spend : Sheep Boost");
    save->set_gem(-gemsToSkipTime);
    shavingTimerr[static_cast<size_t>(index)] = -1;
    RefreshHud();
}

void SheepAreaController::WatchAdMilker(int selectedMilkerToSkip) {
    ButtonSound();
    if (!ValidStation(selectedMilkerToSkip, "WatchAdMilker") || !SkipAllowed()) return;
    // The advertisement answers later and its callback carries no station number, so the number is
    // kept here for RVAdIenumADtoSkip.
    skipmilkerIndexRV = selectedMilkerToSkip;
    GameAnalytics::NewDesignEvent("GamePlay:ShavingPopUp:SkipTimer:rAd:Tap");
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    engine::Ref<SheepAreaController> self(this);
    ads->ShowRewarded([self] {
        if (SheepAreaController* area = self.get()) area->watchADtoSkip();
    });
}

void SheepAreaController::watchADtoSkip() {
    StartRoutine(RVAdIenumADtoSkip());
}

engine::Routine SheepAreaController::RVAdIenumADtoSkip() {
    co_await engine::NextFrame{};
    GameAnalytics::NewDesignEvent("GamePlay:ShavingPopUp:SkipTimer:rAd:Claim");
    // The cast turns a negative index into a huge one, so this single test covers both ends of the
    // range.
    if (static_cast<size_t>(skipmilkerIndexRV) < shavingTimerr.size())
        shavingTimerr[static_cast<size_t>(skipmilkerIndexRV)] = -1;
    RefreshHud();
}
