/*
 * Runs both wheels as a chain of callbacks: a button starts the full turns, their completion draws
 * a slice and starts the slowing turn, and that turn's completion starts a routine that pays and
 * opens a window. The drawn index waits in rewardIndex or premiumRewardIndex between the draw and
 * the payout. The lucky panel is decided from two saved values, the time of the last free spin and
 * the claimed flag, so spinFinish has to write them before rewardDelay calls SetSpinPanel.
 */
#include "goals/SpinController.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "backend/AdsManager.h"
#include "core/BalanceJson.h"
#include "core/BoostersType.h"
#include "core/ClaimRewardWindow.h"
#include "core/DailyReminder.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/LogOnce.h"
#include "core/RewardChange.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/json/EnumNames.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "goals/PremiumSpinWindow.h"
#include "goals/SpinWindow.h"
#include "goals/TaskSystemManager.h"

using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::PremiumSpinWindow;
using Assets::Brimvale::Scripts::UI::SpinWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

UIManager* Ui() {
    GameManager* hub = GameManager::instance.get();
    if (UIManager* ui = hub ? hub->uiManager.get() : nullptr) return ui;
    return UIManager::UI.get();
}

GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) LogMissingOnce("GameSavedDataManager (the spin wheels)");
    return save;
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* o = go.get()) o->SetActive(on);
}

template <class T>
void Open() {
    if (UIManager* ui = Ui())
        ui->OpenWindow<T>();
    else
        LogMissingOnce("UIManager (the spin wheels)");
}

const engine::EnumNames<SpinController::RewardId>& RewardNames() {
    // FromZero numbers the names by position, so their order has to follow RewardId. The static is
    // built once, on the first call.
    static const auto names = engine::EnumNames<SpinController::RewardId>::FromZero({"Coins", "Gems"});
    return names;
}

void ReadSlice(const balance_json::Json& j, SpinController::SpinWheelDetails& s) {
    balance_json::Get(j, "rewardsRatio", s.rewardsRatio);
    balance_json::Get(j, "rewardAmount", s.rewardAmount);
    if (!j.is_object() || !j.contains("rewardId")) return;
    const balance_json::Json& id = j["rewardId"];
    if (id.is_number_integer()) {
        // Other numbers stay as they are: such a slice pays nothing.
        s.rewardId = static_cast<SpinController::RewardId>(id.get<int>());
    } else if (id.is_string()) {
        if (auto value = RewardNames().Parse(id.get<std::string>()))
            s.rewardId = *value;
        else
            engine::Debug::LogWarning("SpinController: unknown reward id " + id.dump() + "; the slice keeps coins");
    } else {
        balance_json::WrongType("rewardId", id);
    }
}

void ReadWheel(const balance_json::Json& j, SpinController::SpinWheels& w) {
    if (j.is_object() && j.contains("DetailsOfSpin"))
        w.DetailsOfSpin = balance_json::List<SpinController::SpinWheelDetails>(j["DetailsOfSpin"], ReadSlice);
}

std::string AmountText(float amount) {
    return fmt::format("{}", amount);
}

void FillTexts(const std::vector<engine::Ref<engine::Text>>& texts, const SpinController::SpinWheels* wheel) {
    if (!wheel) return;
    // Stops at the shorter list: with eight texts and six slices, the last two texts keep what
    // they showed.
    for (size_t i = 0; i < texts.size() && i < wheel->DetailsOfSpin.size(); ++i)
        if (engine::Text* t = texts[i].get()) t->text = AmountText(wheel->DetailsOfSpin[i].rewardAmount);
}

struct Payout {
    int amount;
    bool coins;  // else gems
};

// Pays the slice at index when it gives coins or gems, and lists the change for the reward popup.
template <class Wheel>
std::optional<Payout> PaySlice(const Wheel* wheel, int index, GameSavedDataManager* save, GameManager* hub) {
    // The refusals come before the save is touched, so an empty result means that nothing was
    // paid.
    if (!wheel || !save || index < 0 || index >= static_cast<int>(wheel->DetailsOfSpin.size())) return std::nullopt;
    const auto& slice = wheel->DetailsOfSpin[static_cast<size_t>(index)];
    using Id = SpinController::RewardId;
    if (slice.rewardId != Id::Coins && slice.rewardId != Id::Gems) return std::nullopt;
    // An amount of 2.5 pays 2. The same whole number goes to the save and back to the caller, so
    // what is shown matches what was paid.
    const Payout paid{static_cast<int>(std::trunc(slice.rewardAmount)), slice.rewardId == Id::Coins};
    if (paid.coins)
        save->set_coin(paid.amount);
    else
        save->set_gem(paid.amount);
    if (hub) {
        hub->rewardUpdateList.push_back(paid.coins ? RewardChange::Coins : RewardChange::Gem);
        hub->updateTexts();
    }
    return paid;
}

}  // namespace

// --- data ---

std::optional<SpinController::SpinWheelData> SpinController::Parse(const std::string& text) {
    auto doc = balance_json::Parse(text, kDataKey);
    if (!doc) return std::nullopt;
    SpinWheelData data;
    data.luckySpinWheelData = balance_json::ListMember<SpinWheels>(*doc, "luckySpinWheelData", ReadWheel);
    data.premiumSpinWheelData = balance_json::ListMember<SpinWheels>(*doc, "premiumSpinWheelData", ReadWheel);
    return data;
}

std::optional<int> SpinController::SliceForDraw(const SpinWheels& wheel, int r) {
    // The weights cut the draws into ranges: with 30, 10 and 25, a draw of 34 is not below 30 but
    // is below 40, so slice 1 wins. A slice of weight 0 adds nothing to the sum and cannot be
    // picked.
    int sum = 0;
    for (size_t i = 0; i < wheel.DetailsOfSpin.size() && i < static_cast<size_t>(kSlices); ++i) {
        sum += wheel.DetailsOfSpin[i].rewardsRatio;
        if (r < sum) return static_cast<int>(i);
    }
    // Reached when the weights add up to r or less, for instance 90 in all and a draw of 95. The
    // callers then keep their earlier index.
    return std::nullopt;
}

void SpinController::Start() {
    SpinIndex = 0;
    ReadJsonData();
}

void SpinController::ReadJsonData() {
    const std::string text = engine::PlayerPrefs::GetString(kDataKey, "");
    auto data = Parse(text);
    if (!data) {
        engine::Debug::LogWarning("SpinController: no readable wheel data set; the wheels keep the scene's slices");
        return;
    }
    // A set without a wheel list leaves that wheel as the scene made it.
    if (!data->luckySpinWheelData.empty()) luckySpinWheelData = std::move(data->luckySpinWheelData);
    if (!data->premiumSpinWheelData.empty()) premiumSpinWheelData = std::move(data->premiumSpinWheelData);
}

const SpinController::SpinWheels* SpinController::LuckyWheel() const {
    // The pointer leads into the vector, so it must not be kept across ReadJsonData, which can
    // replace the list. An index out of range gives null, which FillTexts, PaySlice and spinFinish
    // accept as no wheel.
    if (SpinIndex >= 0 && SpinIndex < static_cast<int>(luckySpinWheelData.size()))
        return &luckySpinWheelData[static_cast<size_t>(SpinIndex)];
    engine::Debug::LogErrorOnce("SpinController.lucky", fmt::format("SpinController: no lucky wheel {}", SpinIndex));
    return nullptr;
}

const SpinController::SpinWheels* SpinController::PremiumWheel() const {
    if (SpinIndex >= 0 && SpinIndex < static_cast<int>(premiumSpinWheelData.size()))
        return &premiumSpinWheelData[static_cast<size_t>(SpinIndex)];
    engine::Debug::LogErrorOnce("SpinController.premium", fmt::format("SpinController: no premium wheel {}", SpinIndex));
    return nullptr;
}

void SpinController::PopulateLuckyRewards() {
    FillTexts(luckyRewardsText, LuckyWheel());
}

void SpinController::PopulatePremiumRewards() {
    FillTexts(premiumRewardsText, PremiumWheel());
}

void SpinController::SetPremiumSpinPanel() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    const int left = save->PremiumSpins();
    if (engine::Text* t = premiumSpinLeftText.get()) t->text = std::to_string(left);
    SetActive(PremiumSpinBtnWithoutSpinText, left <= 0);
    SetActive(PremiumSpinBtnWithSpinText, left > 0);
}

// --- the lucky wheel's panel ---

bool SpinController::ReadFreeSpinTime() {
    GameSavedDataManager* save = Save();
    if (!save) return false;
    const auto stamp = save->spinRewardTimer();
    // These three forms all mean that no free spin was taken yet, which SetSpinPanel turns into an
    // available spin.
    if (!stamp || stamp->empty() || *stamp == "0") return false;
    const std::optional<engine::DateTime> when = engine::DateTime::FromBinaryText(*stamp);
    if (!when) {
        engine::Debug::LogWarningOnce("SpinController.freeSpinTime",
                                       "SpinController: the saved free-spin time cannot be read; taken as no spin yet");
        return false;
    }
    // Set only on success. After a false return oldfreedate still holds its earlier value, so
    // callers test the result first.
    oldfreedate = *when;
    return true;
}

void SpinController::SetSpinPanel() {
    const bool saved = ReadFreeSpinTime();
    // A free spin stamped at 10:00 makes the next one due at 16:00, and at exactly 16:00 it is
    // already available. Before that, the claimed flag tells a used advertisement spin from one
    // still on offer.
    if (!saved || TimeDifferenceManager::UtcNow() >= oldfreedate.AddHours(kFreeSpinHours)) {
        available();
        return;
    }
    GameSavedDataManager* save = Save();
    if (save && save->spinRewardClaimed() == 1)
        activateClaimedBtn();
    else
        notAvailable();
}

void SpinController::OpenLuckyWindow() {
    Open<SpinWindow>();
}

void SpinController::available() {
    // Each of the three panel states turns on one spin button and turns off the other two, so a
    // new button has to be switched in all three methods.
    SetActive(freeSpinBtn, true);
    SetActive(rewardSpinBtn, false);
    SetActive(claimedSpinBtn, false);
    // A spin hides the close button; the panel after its payout must bring it back.
    SetActive(closeBTN, true);
    OpenLuckyWindow();
}

void SpinController::notAvailable() {
    SetActive(freeSpinBtn, false);
    SetActive(rewardSpinBtn, true);
    SetActive(claimedSpinBtn, false);
    SetActive(closeBTN, true);
    OpenLuckyWindow();
}

void SpinController::activateClaimedBtn() {
    SetActive(freeSpinBtn, false);
    SetActive(rewardSpinBtn, false);
    SetActive(claimedSpinBtn, true);
    SetActive(closeBTN, true);
    OpenLuckyWindow();
}

// --- spins ---

void SpinController::freeSpin() {
    // Checked here as well as in spinTheLuckySpin, because a press during a spin must not change
    // the buttons or reschedule the reminder.
    if (isSpining) return;
    SetActive(freeSpinBtn, false);
    SetActive(rewardSpinBtn, false);
    SetActive(claimedSpinBtn, true);
    OpenLuckyWindow();
    spinTheLuckySpin(false);
    SetPushNotification();
}

void SpinController::watchAdtoFreeSpin() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        LogMissingOnce("AdsManager (the lucky wheel)");
        return;
    }
    // The advertisement can outlast this component, so the callback holds a Ref and does nothing
    // once the controller is gone.
    engine::Ref<SpinController> self(this);
    ads->ShowRewarded([self] {
        if (SpinController* wheel = self.get()) wheel->StartRoutine(wheel->AdSpinRoutine());
    });
}

engine::Routine SpinController::AdSpinRoutine() {
    co_await engine::NextFrame();
    if (GameManager* hub = GameManager::instance.get()) hub->PassDesignEvent("Spinner:ClaimRAD:Displayed");
    spinTheLuckySpin(true);
}

void SpinController::TurnRotor(engine::Transform* rotor, std::function<void()> done) {
    // The slice angles are measured from rest, so the turn starts there. Each loop is one whole
    // turn in one second: 5 loops take five seconds and end at rest again, ready for the slowing
    // turn.
    rotor->set_localRotation(engine::Quaternion::identity());
    engine::Tweens::Get()
        .LocalRotate(*rotor, {0, 0, 360}, 1.0f, engine::RotateMode::LocalAxisAdd)
        ->SetEase(engine::Ease::Linear)
        ->SetLoops(loopTimes, engine::LoopType::Restart)
        ->OnComplete(std::move(done));
}

void SpinController::spinTheLuckySpin(bool isReward) {
    if (isSpining) return;
    engine::Transform* rotor = spinRotor.get();
    if (!rotor) {
        LogMissingOnce("SpinController.spinRotor");
        return;
    }
    // Locked only once the rotor is known to exist, since the payout releases the lock and an
    // early return after this line would leave it set.
    isSpining = true;
    SetActive(claimedSpinBtn, true);
    SetActive(closeBTN, false);
    engine::Ref<SpinController> self(this);
    TurnRotor(rotor, [self, isReward] {
        if (SpinController* wheel = self.get()) wheel->spinFinish(isReward);
    });
}

void SpinController::spinFinish(bool isReward) {
    if (TaskSystemManager* tasks = TaskSystemManager::instance.get())
        tasks->UpdateUseBoosterTask(BoostersType::spinWheel);
    else
        LogMissingOnce("TaskSystemManager.instance (the lucky wheel)");

    // The key is saved at once, so later spins go to the weighted draw. Index 1 is the second
    // slice, 120 coins on the scene's own wheel.
    if (engine::PlayerPrefs::GetInt(kFirstSpinKey, 0) == 0) {
        // The very first spin always lands on the same welcoming slice.
        rewardIndex = 1;
        engine::PlayerPrefs::SetInt(kFirstSpinKey, 1);
        engine::PlayerPrefs::Save();
    } else {
        const int r = engine::Random::Range(0, 100);
        if (const SpinWheels* wheel = LuckyWheel())
            if (auto pick = SliceForDraw(*wheel, r)) rewardIndex = *pick;
    }

    if (engine::Transform* rotor = spinRotor.get()) {
        // The short way from rest: the full turns in the angle add nothing, slices 5 to 7 turn back.
        engine::Ref<SpinController> self(this);
        // Slice 2 aims at 1530 degrees, which is 90 from rest, and takes 1.5 seconds; slice 7
        // takes 4 seconds.
        engine::Tweens::Get()
            .LocalRotate(*rotor, {0, 0, 1440.0f + 45.0f * static_cast<float>(rewardIndex)},
                         0.5f * static_cast<float>(rewardIndex) + 0.5f, engine::RotateMode::Fast)
            ->SetEase(engine::Ease::OutQuart)
            ->OnComplete([self] {
                if (SpinController* wheel = self.get()) wheel->giveReward();
            });
    }

    // Written while the rotor still slows, so the payout routine finds the new values. An
    // advertisement spin sets the flag and leaves the time alone, so the six hours still run from
    // the free spin. A free spin restarts the time and clears the flag, which puts the
    // advertisement spin on offer again.
    if (GameSavedDataManager* save = Save()) {
        if (isReward) {
            save->set_spinRewardClaimed(1);
        } else {
            save->set_spinRewardClaimed(0);
            save->set_spinRewardTimer(TimeDifferenceManager::UtcNow().ToBinaryText());
        }
        save->savePrefData(SaveDataTypes::countersData);
    }
}

void SpinController::PremiumSpin() {
    spinThePremiumSpin(false);
}

void SpinController::spinThePremiumSpin(bool isReward) {
    if (isSpining) return;
    GameSavedDataManager* save = Save();
    if (!save) return;
    if (save->PremiumSpins() <= 0) {
        engine::Debug::Log("SpinController: no premium spin left; the spin is refused");
        return;
    }
    engine::Transform* rotor = spinRotorPremium.get();
    if (!rotor) {
        LogMissingOnce("SpinController.spinRotorPremium");
        return;
    }
    isSpining = true;
    // Spent after the checks for a running spin, the stock and the rotor, so a refused press costs
    // nothing.
    save->set_PremiumSpins(-1);
    engine::Ref<SpinController> self(this);
    TurnRotor(rotor, [self, isReward] {
        if (SpinController* wheel = self.get()) wheel->PremiumSpinFinish(isReward);
    });
}

void SpinController::PremiumSpinFinish(bool) {
    const int r = engine::Random::Range(0, 100);
    // A draw past the weights keeps the last pick.
    if (const SpinWheels* wheel = PremiumWheel())
        if (auto pick = SliceForDraw(*wheel, r)) premiumRewardIndex = *pick;
    engine::Transform* rotor = spinRotorPremium.get();
    if (!rotor) {
        isSpining = false;
        return;
    }
    // The angle is a number of whole turns plus the slice's own 45 * i, because 720 * d equals 360
    // * (i + 1). Slice 3 gives d = 2, so 1440 + 135 = 1575 degrees in two seconds. FastBeyond360
    // really makes those turns, unlike the Fast mode of the lucky wheel.
    const float i = static_cast<float>(premiumRewardIndex);
    const float d = 0.5f * i + 0.5f;
    engine::Ref<SpinController> self(this);
    engine::Tweens::Get()
        .LocalRotate(*rotor, {0, 0, 720.0f * d + 45.0f * i}, d, engine::RotateMode::FastBeyond360)
        ->SetEase(engine::Ease::OutQuart)
        ->OnComplete([self] {
            if (SpinController* wheel = self.get()) wheel->givePremiumReward();
        });
}

// --- payouts ---

void SpinController::giveReward() {
    // isSpining stays set through the routine, so no other spin can change rewardIndex before it
    // is paid.
    StartRoutine(rewardDelay());
}

void SpinController::givePremiumReward() {
    StartRoutine(premiumRewardDelay());
}

engine::Routine SpinController::rewardDelay() {
    co_await engine::WaitSeconds(1.0);
    GameManager* hub = GameManager::instance.get();
    // Emptied before PaySlice adds its entry, so the list describes this spin alone.
    if (hub) hub->rewardUpdateList.clear();
    GameSavedDataManager* save = Save();
    // When nothing is paid only the overlay is skipped; the steps below still run, so the close
    // button returns and the lock is released.
    if (const auto paid = PaySlice(LuckyWheel(), rewardIndex, save, hub)) {
        const auto [amount, coins] = *paid;
        UIManager* ui = Ui();
        if (UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr) {
            if (coins)
                overlay->Coins = amount;
            else
                overlay->Gems = amount;
            overlay->Show();
            if (coins)
                overlay->PlayAnimationEffects<CoinAnimation>();
            else
                overlay->PlayAnimationEffects<GemAnimation>();
        }
    }
    SetSpinPanel();
    UIManager* ui = Ui();
    if (SpinWindow* window = ui ? ui->GetWindow<SpinWindow>() : nullptr) window->CloseAnimation();
    co_await engine::WaitSeconds(0.3);

    // Read again because the six hours may have ended during the pause. While the free spin still
    // waits and the advertisement spin is used, the lucky wheel has nothing to offer, so the
    // premium window opens instead.
    const bool saved = ReadFreeSpinTime();
    if (saved && TimeDifferenceManager::UtcNow() < oldfreedate.AddHours(kFreeSpinHours) && save &&
        save->spinRewardClaimed() == 1)
        Open<PremiumSpinWindow>();
    else
        Open<SpinWindow>();
    isSpining = false;
}

engine::Routine SpinController::premiumRewardDelay() {
    co_await engine::WaitSeconds(1.0);
    GameManager* hub = GameManager::instance.get();
    if (hub) hub->rewardUpdateList.clear();
    // Paid here; the popup only shows it.
    const auto paid = PaySlice(PremiumWheel(), premiumRewardIndex, Save(), hub);
    // This early exit has to release the lock too, or a slice that pays nothing would block both
    // wheels.
    if (!paid) {
        isSpining = false;
        co_return;
    }
    const auto [amount, coins] = *paid;
    UIManager* ui = Ui();
    if (ClaimRewardWindow* popup = ui ? ui->GetWindow<ClaimRewardWindow>() : nullptr) {
        if (coins)
            popup->SetData(amount, 0, 0);
        else
            popup->SetData(0, 0, amount);
        ui->OpenWindow<ClaimRewardWindow>();
    }
    isSpining = false;
}

// --- the reminder ---

void SpinController::SetPushNotification() {
    // Filled by position, the English pair before the Arabic one. All four lists have the same
    // type, so a swapped pair would still compile.
    const DailyReminder texts{dailyNotificationTitle_English, dailyNotificationMessage_English,
                              dailyNotificationTitle_Arabic, dailyNotificationMessage_Arabic};
    // Uses the same clock and the same six hours as SetSpinPanel, so the reminder and the free
    // button follow one rule.
    texts.Schedule("SpinController", TimeDifferenceManager::UtcNow().AddHours(kFreeSpinHours).Ticks());
}
