// The hub's experience, level and player-stat services.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <set>
#include <string>

#include "core/ClaimRewardWindow.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LevelUpWindow.h"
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
#include "farm/PlayerController.h"
#include "farm/StackHandler.h"
#include "farm/playerHerdControl.h"
#include "goals/TutorialManager.h"
#include "helpers/HelperManager.h"
#include "trade/BuyManager.h"
#include "trade/ChickenUpgradeWindow.h"
#include "trade/EagleBooster.h"
#include "trade/LevelCompleteAnim.h"
#include "trade/UpgradePlayerBooster.h"

namespace {

using Assets::Brimvale::Scripts::UI::ChickenUpgradeWindow;
using Assets::Brimvale::Scripts::UI::ClaimRewardWindow;
using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

constexpr float kXpBarSeconds = 1.0f;
constexpr int kTopPlayerLevel = 4;  // levels above this are the top (5)

// The set lasts as long as the process, so a given text is logged once however often the condition
// comes back.
void SayOnce(const std::string& text) {
    static std::set<std::string> said;
    if (said.insert(text).second) engine::Debug::LogWarning(text);
}

GameSavedDataManager* Save() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) SayOnce("GameManager: no save manager; experience, balances and levels read 0");
    return save;
}

// The reference assigned on the hub wins and the global one is the fallback. Both can be empty, so
// the result needs a null check.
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
    // The table must have at least one row: with none, last would be -1 and std::clamp would get
    // bounds in the wrong order, which is undefined. With 6 rows, level 9 reads row 5 and level -1
    // reads row 0.
    const int last = static_cast<int>(rows.size()) - 1;
    if (k < 0 || k > last) {
        engine::Debug::LogWarningf("GameManager: {} level {} is outside the player-upgrade table (0 to {})",
                                   kind, k, last);
        k = std::clamp(k, 0, last);
    }
    return rows[static_cast<size_t>(k)];
}

}  // namespace

// Without a save manager the numbers show 0. The bars jump straight to the current ratio here,
// while UpdateXpFiller moves them over time.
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

// Levels are zero-based row indexes, so level 0 reads the first row. In a table of 5 rows, level 7
// gets the row at index 4.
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
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    const float ratio = static_cast<float>(save ? save->xp() : 0) / static_cast<float>(xpRquired);
    // Experience carried over a level-up can exceed the new requirement, so 300 of 120 is cut to a
    // full bar.
    return std::clamp(ratio, 0.0f, 1.0f);
}

// Adds an award and finishes at most one level per call. The unlockables check and the level label
// come before the early return, so they also run for a zero or negative award. isGameEffect only
// decides whether the overlay animation plays.
void GameManager::GivePlayerXP(int xp, bool isGameEffect) {
    if (BuyManager* buying = Need(buyManager, "BuyManager.CheckNextUnlockables"))
        buying->CheckNextUnlockables();
    // One pulse is asked for per full hundred: 250 gives 2, 99 gives none.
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

    // Summed in 64 bits, since two large int values could overflow before the comparison.
    const int64_t total = static_cast<int64_t>(xp) + save->xp();
    if (total < xpRquired) {
        save->set_xp(xp);
    } else {
        // The old requirement has to be kept before xpRquired is replaced, because the carry-over
        // is measured against the level just finished. With 80 stored, 50 awarded and 100
        // required, the total is 130 and 30 is carried.
        const int finished = xpRquired;
        save->set_level(1);
        // Must follow set_level, as the new requirement is looked up from the level now stored.
        xpRquired = calculateXpRequired(save->level());
        // The carry-over stays as experience, however large: the next award levels up again.
        const int64_t carry = total - finished;
        save->set_resetXP(static_cast<int>(std::min<int64_t>(carry, std::numeric_limits<int>::max())));
        StartRoutine(ActivatewithWait());
        SendLevelUpAnalyticsEvent();
        // Asked a second time because the level has changed since the check at the top.
        if (BuyManager* buying = Need(buyManager, "BuyManager.CheckNextUnlockables"))
            buying->CheckNextUnlockables();
    }
    UpdateXpFiller();
}

// Starts one tween for each live bar, from its present fill to a ratio worked out once. After a
// level-up the target is the carry-over's share of the new requirement, so a bar may move
// backwards.
void GameManager::UpdateXpFiller() {
    const float target = XpFillRatio();
    // The callbacks run after this method has returned, so they hold references they can test; a
    // hub or image gone by then is skipped.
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
                // Experience may have changed while the tween ran, so the ratio is worked out
                // again and put on the bars.
                const float exact = hub->XpFillRatio();
                for (const auto& b : hub->fillerImageXP)
                    if (engine::Image* i = b.get()) i->set_fillAmount(exact);
            });
    }
}

// Waits a second, then holds the level-up window back until no tutorial camera is showing, the
// game window is active, and neither the claim nor the chicken-upgrade window is open.
engine::Routine GameManager::ActivatewithWait() {
    co_await engine::WaitSeconds(1.0);
    co_await engine::WaitUntil([this] {
        // A missing tutorial manager or camera doesn't block, whereas a missing UI manager below
        // keeps the routine waiting.
        TutorialManager* tutorial = Need(tutorialManager, "TutorialManager.tutorialCameraRef");
        engine::Camera* reveal = tutorial ? tutorial->tutorialCameraRef.get() : nullptr;
        if (reveal && reveal->gameObject().activeInHierarchy()) return false;
        UIManager* ui = Windows(uiManager);
        if (!ui || !ui->CheckScreenActiveState<GameWindow>()) return false;
        if (ui->CheckScreenActiveState<ClaimRewardWindow>()) return false;
        if (ui->CheckScreenActiveState<ChickenUpgradeWindow>()) return false;
        return true;
    });
    UIManager* ui = Windows(uiManager);
    LevelUpWindow* window = ui ? ui->GetWindow<LevelUpWindow>() : nullptr;
    if (!window) {
        ReportMissing("LevelUpWindow.levelUpFunctions.GiveAllRewards");
        co_return;
    }
    // Rewards are requested before the window opens, and a missing levelUpFunctions doesn't stop
    // it from opening.
    if (LevelCompleteAnim* screen =
            Need(window->levelUpFunctions, "LevelUpWindow.levelUpFunctions.GiveAllRewards"))
        screen->GiveAllRewards();
    // Shown over the HUD with its own Show, so the level-up is seen and its claim can be pressed.
    window->Show();
}

// Picks one of three sources for the player's stats: player booster, then eagle booster, then
// saved upgrade levels. The boosters use the last table row. A missing controller, stack or herd
// is skipped by itself, so the others still get their values.
void GameManager::setStatValues() {
    const auto& rows = playerUpgradeData->states;
    UpgradePlayerBooster* playerBooster = Need(playerBoosterManager, "UpgradePlayerBooster.IsBoosterActive");
    EagleBooster* eagleBooster = Need(playerBoosterEagleManager, "EagleBooster.IsBoosterActive");
    PlayerController* player = Need(playerController, "PlayerController.speed");
    StackHandler* stack = Need(playerStackController, "StackHandler.maxPickAmount");
    playerHerdControl* herd = Need(playerHerdController, "playerHerdControl.maxHeadCount");
    if (rows.empty()) {
        engine::Debug::LogError(
            "GameManager: the player-upgrade table is empty; player stats left as they are");
    } else if (playerBooster && playerBooster->IsBoosterActive()) {
        // This booster is tested first, so with both running only the herd limit is set here.
        if (herd) herd->maxHeadCount = rows.back().herding;
    } else if (eagleBooster && eagleBooster->IsBoosterActive()) {
        // Speed goes straight to the controller, multiplied by 100, so a row speed of 6 becomes
        // 600. The branch below stores the plain row value in gameValues and then calls
        // setSpeedAndRotation.
        if (player) player->speed = rows.back().speed * 100;
        if (stack) stack->maxPickAmount = rows.back().stacking;
        if (herd) herd->maxHeadCount = rows.back().herding;
    } else {
        GameSavedDataManager* save = Save();
        // Each stat has its own level and so its own row. With no save manager all three read row
        // 0.
        const int speedLevel = save ? save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi) : 0;
        const int stackLevel = save ? save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi) : 0;
        const int herdLevel = save ? save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi) : 0;
        gameValues->playerMovementSpeed = Row(rows, speedLevel, "speed").speed;
        const int stacking = Row(rows, stackLevel, "stacking").stacking;
        const int herding = Row(rows, herdLevel, "herding").herding;
        if (stack) stack->maxPickAmount = stacking;
        if (herd) herd->maxHeadCount = herding;
        if (player) player->setSpeedAndRotation();
    }
    // A changed capacity shows or hides the full markers at once.
    if (stack) stack->CheckIfCapacityIsFull(true);
    if (herd) herd->CheckIfCapacityIsFull(true);
    TurnPlayerRewardedBoosterOff();
}

// The pad goes away once speed, stacking and herding all stand above kTopPlayerLevel: 5, 5, 5
// hides it, while 5, 5, 4 leaves it alone. Nothing here switches it back on.
void GameManager::TurnPlayerRewardedBoosterOff() {
    GameSavedDataManager* save = Save();
    if (!save) return;
    if (save->GetPlayerSpeedUpgradeStatus(PlayerNames::hadi) > kTopPlayerLevel &&
        save->GetPlayerStackingUpgradeStatus(PlayerNames::hadi) > kTopPlayerLevel &&
        save->GetPlayerHerdingUpgradeStatus(PlayerNames::hadi) > kTopPlayerLevel)
        if (UpgradePlayerBooster* pad = Need(playerBoosterManager, "UpgradePlayerBooster pad"))
            pad->gameObject().SetActive(false);
}

void GameManager::SetHelperStates() {
    if (HelperManager* helpers = Need(helperManager, "HelperManager.SetHelpersStates"))
        helpers->SetHelpersStates();
}
