// The hub's experience, level and player-stat services.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/HubLinks.h"
#include "core/HubXpLinks.h"
#include "core/PlayerNames.h"
#include "core/SoundManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/XPAnimation.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

constexpr float kXpBarSeconds = 1.0f;
constexpr int kTopPlayerLevel = 4;  // levels above this are the top (5)

void SayOnce(const std::string& text) {
    static std::set<std::string> said;
    if (said.insert(text).second) engine::Debug::LogWarning(text);
}

void Call(const HubXpLinks::Call& slot, GameManager& hub, const char* what) {
    if (slot)
        slot(hub);
    else
        SayOnce(std::string("GameManager: ") + what + " is not in this build yet; skipped");
}

bool Ask(const HubXpLinks::Question& slot, GameManager& hub, const char* what) {
    if (slot) return slot(hub);
    SayOnce(std::string("GameManager: ") + what + " is not in this build yet; taken as false");
    return false;
}

template <class V>
void Set(const std::function<void(GameManager&, V)>& slot, GameManager& hub, V value, const char* what) {
    if (slot)
        slot(hub, value);
    else
        SayOnce(std::string("GameManager: ") + what + " is not in this build yet; skipped");
}

GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) SayOnce("GameManager: no save manager; experience, balances and levels read 0");
    return save;
}

UIManager* Windows(const engine::Ref<UIManager>& field) {
    if (UIManager* ui = field.get()) return ui;
    return UIManager::UI.get();
}

SoundManager* Sound(const engine::Ref<SoundManager>& field) {
    if (SoundManager* s = field.get()) return s;
    return SoundManager::SM.get();
}

void ShowTexts(const std::vector<engine::Ref<engine::Text>>& texts, const std::string& value) {
    for (const auto& t : texts)
        if (engine::Text* text = t.get()) text->text = value;
}

// Row k of the upgrade table; a saved level outside the table takes the nearest row.
const StatesData::stateValues& Row(const std::vector<StatesData::stateValues>& rows, int k,
                                   const char* kind) {
    const int last = static_cast<int>(rows.size()) - 1;
    if (k < 0 || k > last) {
        engine::Debug::LogWarningf("GameManager: {} level {} is outside the player-upgrade table (0 to {})",
                                   kind, k, last);
        k = std::clamp(k, 0, last);
    }
    return rows[static_cast<size_t>(k)];
}

}  // namespace

void GameManager::updateTexts() {
    GameSavedDataManager* save = Save();
    if (engine::Text* level = LevelText.get()) level->text = std::to_string(save ? save->level() : 0);
    ShowTexts(coinText, FormatNumber(save ? save->coin() : 0));
    ShowTexts(gemText, FormatNumber(save ? save->gem() : 0));
    ShowTexts(seedsText, FormatNumber(save ? save->universalSeed() : 0));
    const float fill = XpFillRatio();
    for (const auto& bar : fillerImageXP)
        if (engine::Image* image = bar.get()) image->set_fillAmount(fill);
}

std::string GameManager::FormatNumber(double number) {
    return engine::Format::Compact(number);
}

int GameManager::calculateXpRequired(int level) const {
    const auto& rows = XpRequired.xpData;
    if (rows.empty()) {
        engine::Debug::LogError("GameManager: the experience table is empty; no level can be finished");
        return 0;
    }
    if (level < 0) {
        engine::Debug::LogWarningf(
            "GameManager: level {} is below the experience table; its first row is used", level);
        return rows.front().xp;
    }
    if (level >= static_cast<int>(rows.size())) {
        engine::Debug::LogWarningf("GameManager: level {} is past the experience table; its last row is used",
                                   level);
        return rows.back().xp;
    }
    return rows[static_cast<size_t>(level)].xp;
}

float GameManager::XpFillRatio() const {
    if (xpRquired <= 0) return 0.0f;
    GameSavedDataManager* save = Save();
    const float ratio = static_cast<float>(save ? save->xp() : 0) / static_cast<float>(xpRquired);
    return std::clamp(ratio, 0.0f, 1.0f);
}

void GameManager::GivePlayerXP(int xp, bool isGameEffect) {
    Call(HubXpLinks::checkNextUnlockables, *this, "BuyManager.CheckNextUnlockables");
    if (xp >= 100) {
        if (SoundManager* sound = Sound(soundManager))
            for (int i = 0; i < xp / 100; ++i) sound->Vibrate();
        else
            SayOnce("GameManager: no sound manager; haptic pulses skipped");
    }
    GameSavedDataManager* save = Save();
    if (engine::Text* level = LevelText.get()) level->text = std::to_string(save ? save->level() : 0);
    if (xp <= 0 || !save) return;

    if (!isGameEffect) {
        UIManager* ui = Windows(uiManager);
        if (UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr) {
            overlay->Xp = xp;
            overlay->PlayAnimationEffects<XPAnimation>();
        }
    }

    const int64_t total = static_cast<int64_t>(xp) + save->xp();
    if (total < xpRquired) {
        save->set_xp(xp);
    } else {
        const int finished = xpRquired;
        save->set_level(1);
        xpRquired = calculateXpRequired(save->level());
        // The carry-over stays as experience, however large: the next award levels up again.
        const int64_t carry = total - finished;
        save->set_resetXP(static_cast<int>(std::min<int64_t>(carry, std::numeric_limits<int>::max())));
        StartRoutine(ActivatewithWait());
        SendLevelUpAnalyticsEvent();
        Call(HubXpLinks::checkNextUnlockables, *this, "BuyManager.CheckNextUnlockables");
    }
    UpdateXpFiller();
}

void GameManager::UpdateXpFiller() {
    const float target = XpFillRatio();
    engine::Ref<GameManager> self(this);
    for (const auto& bar : fillerImageXP) {
        engine::Image* image = bar.get();
        if (!image) continue;
        engine::Ref<engine::Image> ref(image);
        engine::Tweens::Get()
            .Float([ref] { return ref ? ref->fillAmount() : 0.0f; },
                   [ref](float v) {
                       if (engine::Image* i = ref.get()) i->set_fillAmount(v);
                   },
                   target, kXpBarSeconds)
            ->SetTarget(image)
            ->OnComplete([self] {
                GameManager* hub = self.get();
                if (!hub) return;
                const float exact = hub->XpFillRatio();
                for (const auto& b : hub->fillerImageXP)
                    if (engine::Image* i = b.get()) i->set_fillAmount(exact);
            });
    }
}

engine::Routine GameManager::ActivatewithWait() {
    co_await engine::WaitSeconds(1.0);
    co_await engine::WaitUntil([this] {
        if (Ask(HubXpLinks::tutorialCameraActive, *this, "TutorialManager.tutorialCameraRef")) return false;
        UIManager* ui = Windows(uiManager);
        if (!ui || !ui->CheckScreenActiveState<GameWindow>()) return false;
        if (Ask(HubXpLinks::claimRewardWindowOpened, *this, "ClaimRewardWindow")) return false;
        if (Ask(HubXpLinks::chickenUpgradeWindowOpened, *this, "ChickenUpgradeWindow")) return false;
        return true;
    });
    Call(HubXpLinks::giveAllRewards, *this, "LevelUpWindow.levelUpFunctions.GiveAllRewards");
    // Shown over the HUD with its own Show, so the level-up is seen and its claim can be pressed.
    Call(HubXpLinks::showLevelUpWindow, *this, "LevelUpWindow.Show");
}

void GameManager::setStatValues() {
    const auto& rows = playerUpgradeData->states;
    if (rows.empty()) {
        engine::Debug::LogError(
            "GameManager: the player-upgrade table is empty; player stats left as they are");
    } else if (Ask(HubXpLinks::playerBoosterActive, *this, "UpgradePlayerBooster.IsBoosterActive")) {
        Set(HubXpLinks::setHerdCapacity, *this, rows.back().herding, "playerHerdControl.maxHeadCount");
    } else if (Ask(HubXpLinks::eagleBoosterActive, *this, "EagleBooster.IsBoosterActive")) {
        Set(HubXpLinks::setPlayerSpeed, *this, rows.back().speed * 100, "PlayerController.speed");
        Set(HubXpLinks::setStackCapacity, *this, rows.back().stacking, "StackHandler.maxPickAmount");
        Set(HubXpLinks::setHerdCapacity, *this, rows.back().herding, "playerHerdControl.maxHeadCount");
    } else {
        GameSavedDataManager* save = Save();
        const int speedLevel = save ? save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi) : 0;
        const int stackLevel = save ? save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi) : 0;
        const int herdLevel = save ? save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi) : 0;
        gameValues->playerMovementSpeed = Row(rows, speedLevel, "speed").speed;
        Set(HubXpLinks::setStackCapacity, *this, Row(rows, stackLevel, "stacking").stacking,
            "StackHandler.maxPickAmount");
        Set(HubXpLinks::setHerdCapacity, *this, Row(rows, herdLevel, "herding").herding,
            "playerHerdControl.maxHeadCount");
        Call(HubXpLinks::playerSetSpeedAndRotation, *this, "PlayerController.setSpeedAndRotation");
    }
    Call(HubXpLinks::stackCheckIfCapacityIsFull, *this, "StackHandler.CheckIfCapacityIsFull");
    Call(HubXpLinks::herdCheckIfCapacityIsFull, *this, "playerHerdControl.CheckIfCapacityIsFull");
    TurnPlayerRewardedBoosterOff();
}

void GameManager::TurnPlayerRewardedBoosterOff() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    if (save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi) > kTopPlayerLevel &&
        save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi) > kTopPlayerLevel &&
        save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi) > kTopPlayerLevel)
        Call(HubXpLinks::hidePlayerBoosterPad, *this, "UpgradePlayerBooster pad");
}

void GameManager::SetHelperStates() {
    Link(HubLinks::helperSetHelpersStates, "HelperManager.SetHelpersStates");
}
