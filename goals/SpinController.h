#pragma once
// The two wheels of fortune, held by the hub as spinWheelManager. The lucky wheel gives a free
// spin every 6 hours (game clock) and, between free spins, one more after a rewarded
// advertisement; the premium wheel spends stored premium spins. A wheel turns loopTimes times,
// slows onto a weighted slice and pays its coins or gems. isSpining serialises both wheels from
// the start of a spin to the end of its payout.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Transform.h"
#include "engine/ui/Text.h"

class SpinController : public engine::Component {
  public:
    static constexpr const char* kDataKey = "SpinWheelDetailsDataJson";
    static constexpr const char* kFirstSpinKey = "LuckySpinFirstTime";
    static constexpr int kFreeSpinHours = 6;
    static constexpr int kSlices = 8;

    enum class RewardId { Coins = 0, Gems = 1 };

    struct SpinWheelDetails {
        int rewardsRatio = 0;  // weight in percent
        RewardId rewardId = RewardId::Coins;
        float rewardAmount = 0;  // paid truncated toward zero
    };
    struct SpinWheels {
        std::vector<SpinWheelDetails> DetailsOfSpin;  // slice i sits at 45 * i degrees
    };
    struct SpinWheelData {
        std::vector<SpinWheels> luckySpinWheelData;
        std::vector<SpinWheels> premiumSpinWheelData;
    };

    // Reminder titles and texts, pairwise by index within a language.
    std::vector<std::string> dailyNotificationTitle_English, dailyNotificationMessage_English,
        dailyNotificationTitle_Arabic, dailyNotificationMessage_Arabic;
    int SpinIndex = 0;
    std::vector<engine::Ref<engine::Text>> luckyRewardsText, premiumRewardsText;
    // The scene's wheels until ReadJsonData replaces them from the cached data set.
    std::vector<SpinWheels> luckySpinWheelData, premiumSpinWheelData;
    engine::Ref<engine::Transform> spinRotor, spinRotorPremium;
    int loopTimes = 5;
    int rewardIndex = 0, premiumRewardIndex = 0;
    engine::Ref<engine::GameObject> freeSpinBtn, rewardSpinBtn, claimedSpinBtn, closeBTN;
    engine::Ref<engine::GameObject> PremiumSpinBtnWithSpinText, PremiumSpinBtnWithoutSpinText;
    engine::Ref<engine::Text> premiumSpinLeftText;
    engine::DateTime oldfreedate;
    bool isSpining = false;

    void Start() override;

    // Decides the lucky wheel's panel and opens it.
    void SetSpinPanel();
    void SetTimerOnGround() { SetSpinPanel(); }
    void available();
    void notAvailable();
    void activateClaimedBtn();

    void freeSpin();
    void watchAdtoFreeSpin();
    void PremiumSpin();
    void spinTheLuckySpin(bool isReward);
    void spinThePremiumSpin(bool isReward);
    void spinFinish(bool isReward);
    void PremiumSpinFinish(bool isReward);
    void giveReward();
    void givePremiumReward();
    void SetPushNotification();

    void PopulateLuckyRewards();
    void PopulatePremiumRewards();
    void SetPremiumSpinPanel();
    void SetSpinRewardsIndex() { SpinIndex = 0; }
    // Both wheel lists from the cached data set; a missing or unreadable set keeps the scene's.
    void ReadJsonData();

    // The slice a draw r (0 to 99) lands on: the first of the first eight slices whose running
    // sum of weights exceeds r; nullopt when none does.
    static std::optional<int> SliceForDraw(const SpinWheels& wheel, int r);
    // The wheels as the data set's text gives them; nullopt when it is not JSON.
    static std::optional<SpinWheelData> Parse(const std::string& text);

  private:
    const SpinWheels* LuckyWheel() const;
    const SpinWheels* PremiumWheel() const;
    // The saved free-spin time, read into oldfreedate; false when none or unreadable.
    bool ReadFreeSpinTime();
    void OpenLuckyWindow();
    void TurnRotor(engine::Transform* rotor, std::function<void()> done);
    engine::Routine AdSpinRoutine();
    engine::Routine rewardDelay();
    engine::Routine premiumRewardDelay();
};
