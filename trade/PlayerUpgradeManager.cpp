/*
 * Each public upgrade method picks a Stat and passes it to shared helpers: CoinBuy for coins, or
 * ShowAd, whose callback reaches AdGrant through an afterad method. Both paths add one level in
 * the save, redraw the panel and call Apply so that the hub takes the level over. The rows of the
 * hub's upgrade table are the levels, and one row serves all three stats, so the price of a step
 * is read from the row of the level being bought.
 */
#include "trade/PlayerUpgradeManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "backend/AdsManager.h"
#include "core/BoostersType.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/StatesData.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "goals/TutorialWindow.h"
#include "trade/NotEnoughCoinWindow.h"

using Assets::Brimvale::Scripts::UI::NotEnoughCoinWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// Chooses the save functions, table columns and event names in the helpers below. A new value
// needs a case in each switch, a decision in ReportTask, and an entry in both arrays of
// updatePanel.
enum class Stat { Speed, Capacity, Herding };

// The widgets of one stat, collected for a single updatePanel call. Pointers may be null, and the
// code that fills the panel tests each one before use.
struct StatPanel {
    engine::Text *current, *next, *price, *max;
    engine::GameObject *arrow, *buy, *ad, *maxButton;
    engine::Image* filler;
};

int LevelOf(GameSavedDataManager& save, Stat stat, PlayerNames p) {
    switch (stat) {
        case Stat::Speed: return save.GetPlayerSpeedUpgradeStatus(p);
        case Stat::Capacity: return save.GetPlayerStackingUpgradeStatus(p);
        case Stat::Herding: return save.GetPlayerHerdingUpgradeStatus(p);
    }
    return 0;
}

// The levels argument is a difference and not a target: purchases pass 1, while Start passes 5 -
// level, which is negative above the cap.
void AddLevel(GameSavedDataManager& save, Stat stat, PlayerNames p, int levels) {
    switch (stat) {
        case Stat::Speed: save.SetPlayerSpeedUpgradeStatus(p, levels); break;
        case Stat::Capacity: save.SetPlayerStackingUpgradeStatus(p, levels); break;
        case Stat::Herding: save.SetPlayerHerdingUpgradeStatus(p, levels); break;
    }
}

int Cost(const StatesData::stateValues& row, Stat stat) {
    switch (stat) {
        case Stat::Speed: return row.speedCost;
        case Stat::Capacity: return row.stackingCost;
        case Stat::Herding: return row.herdingCost;
    }
    return 0;
}

// The shown value of a row; below the top the herd counts two more than the row holds.
std::string Value(const StatesData::stateValues& row, Stat stat, bool top) {
    switch (stat) {
        case Stat::Speed: return fmt::format("{}", row.speed);
        case Stat::Capacity: return std::to_string(row.stacking);
        case Stat::Herding: return std::to_string(top ? row.herding : row.herding + 2);
    }
    return {};
}

const char* CoinEvent(Stat stat) {
    switch (stat) {
        case Stat::Speed: return "Vccoin:Player Speed Upgrade";
        case Stat::Capacity: return "Vccoin:Player Stacking Upgrade";
        case Stat::Herding: return "Vccoin:Player Herding Upgrade";
    }
    return "";
}

const char* AdEvent(Stat stat) {
    switch (stat) {
        case Stat::Speed: return "Rv:Player Speed Upgrade";
        case Stat::Capacity: return "Rv:Player Stacking Upgrade";
        case Stat::Herding: return "Rv:Player Herding Upgrade";
    }
    return "";
}

void ReportTask(Stat stat) {
    // Speed upgrades are not reported to the task system; the other two each have a booster type
    // there.
    if (stat == Stat::Speed) return;
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    if (!tasks) {
        engine::Debug::LogError("PlayerUpgradeManager: no task system; the upgrade task is not told");
        return;
    }
    tasks->UpdateUseBoosterTask(stat == Stat::Capacity ? BoostersType::UpgradePlayerStack
                                                       : BoostersType::UpgradePlayerHerding);
}

// Call it after the save has changed, so that the hub works from the new levels. Without a hub it
// does nothing, and the level stays in the save.
void Apply() {
    if (GameManager* hub = GameManager::instance.get()) {
        hub->setStatValues();
        hub->updateTexts();
    }
}

void Click() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

void SetShown(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

void SetText(engine::Text* text, const std::string& value, bool shown) {
    if (!text) return;
    // A hidden text keeps its old string, so callers can pass an empty value when hiding it.
    if (shown) text->text = value;
    text->gameObject().SetActive(shown);
}

// Null when the hub or its table is absent. The result points into the hub's data, so callers
// fetch it anew for each operation and do not keep it.
const std::vector<StatesData::stateValues>* Rows() {
    GameManager* hub = GameManager::instance.get();
    return hub && hub->playerUpgradeData ? &hub->playerUpgradeData->states : nullptr;
}

// Every check comes before the first change, so a refused purchase leaves coins, level and tasks
// untouched. The click sounds once a next level exists, even if the coins then turn out to be too
// few.
void CoinBuy(PlayerUpgradeManager& manager, Stat stat, PlayerNames p) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    const auto* rows = Rows();
    if (!save || !rows || rows->empty()) {
        engine::Debug::LogError("PlayerUpgradeManager: no save manager or upgrade table; nothing bought");
        return;
    }
    const int level = LevelOf(*save, stat, p);
    // With six rows, level 4 can still buy row 5, but level 5 gives 6 >= 6 and stops. This also
    // keeps the row index below within the table.
    if (level < 0 || level + 1 >= static_cast<int>(rows->size())) return;  // already at the top
    Click();
    // Going from level 2 to 3 costs what row 3 says, the same row updatePanel shows as the price.
    const int price = Cost((*rows)[static_cast<size_t>(level + 1)], stat);
    // Having exactly the price is enough.
    if (save->coin() < price) {
        if (UIManager* ui = UIManager::UI.get()) ui->OpenWindow<NotEnoughCoinWindow>();
        return;
    }
    ReportTask(stat);
    // The save is given the change in coins and not the new balance, hence the minus sign.
    save->set_coin(-price);
    Logger::LogDesignEvent(CoinEvent(stat));
    AddLevel(*save, stat, p, 1);
    // Redrawn after AddLevel, because the panel reads the level back from the save.
    manager.updatePanel(p);
    Apply();
}

// The reward step of an advertisement. No character is passed along the advertisement path, so the
// level goes to hadi whichever character is selected.
void AdGrant(PlayerUpgradeManager& manager, Stat stat) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    ReportTask(stat);
    Click();
    AddLevel(*save, stat, PlayerNames::hadi, 1);
    Logger::LogDesignEvent(AdEvent(stat));
    Apply();
    Click();
    manager.updatePanel(PlayerNames::hadi);
}

// The member pointer lets the three stats share this one request. Nothing is granted here; that
// waits for the callback.
void ShowAd(PlayerUpgradeManager& manager, void (PlayerUpgradeManager::*grant)()) {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("PlayerUpgradeManager: no advertisement manager; nothing granted");
        return;
    }
    // The callback may run after this call has returned, so it holds a Ref instead of the plain
    // reference and drops the reward if the Ref then gives null.
    engine::Ref<PlayerUpgradeManager> self(&manager);
    ads->ShowRewarded([self, grant] {
        if (PlayerUpgradeManager* m = self.get()) (m->*grant)();
    });
}

}  // namespace

// A saved level of 7 gets 5 - 7 = -2 added and ends at 5; a level of exactly 5 gets 0 and stays.
void PlayerUpgradeManager::Start() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    // Levels above the cap saved by older versions come back to 5; Amir's are never raised.
    for (Stat stat : {Stat::Speed, Stat::Herding, Stat::Capacity})
        for (PlayerNames p : {PlayerNames::hadi, PlayerNames::hind})
            if (const int level = LevelOf(*save, stat, p); level >= 5) AddLevel(*save, stat, p, 5 - level);
    Apply();
}

// Fills all three stats in one loop, each in one of two states: below the top row it shows the
// current value, next value, price and buy buttons, and at the top only the final value and the
// max button.
void PlayerUpgradeManager::updatePanel(PlayerNames p) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    const auto* rows = Rows();
    if (!save || !rows || rows->empty()) {
        engine::Debug::LogError("PlayerUpgradeManager: no save manager or upgrade table; panel left as it is");
        return;
    }
    const int n = static_cast<int>(rows->size());
    // Entries are matched by position twice: the widgets to the fields of StatPanel, and the
    // panels to the stats array below. Swapping two widgets of the same type still compiles but
    // fills the wrong one.
    const StatPanel panels[] = {
        {currentSpeedtxt.get(), upgradeSpeedtxt.get(), speedCoinText.get(), maxSpeed.get(), speedArrow.get(),
         upgradeSpeedButton.get(), upgradeSpeedWithAdButton.get(), maxSpeedButton.get(), speedFiller.get()},
        {currentCapacitytxt.get(), upgradeCapacitytxt.get(), CapacityCoinText.get(), maxCapacity.get(),
         stackingArrow.get(), upgradeCapacityButton.get(), upgradeCapacityWithAdButton.get(),
         maxCapacityButton.get(), capacityFiller.get()},
        {currentHerdingtxt.get(), upgradeHerdingtxt.get(), HerdingCoinText.get(), maxHerding.get(),
         herdingArrow.get(), upgradeHerdingButton.get(), upgradeHerdingWithAdButton.get(), maxHerdingButton.get(),
         herdingFiller.get()}};
    const Stat stats[] = {Stat::Speed, Stat::Capacity, Stat::Herding};
    for (int i = 0; i < 3; ++i) {
        const Stat stat = stats[i];
        const StatPanel& panel = panels[i];
        // A negative level counts as 0, which keeps the row lookups below in range.
        const int level = std::max(0, LevelOf(*save, stat, p));
        // With six rows, level 2 fills 2 / 5 = 0.4 of the bar. A table with a single row would
        // divide by zero, so it shows a full bar instead.
        if (panel.filler) panel.filler->set_fillAmount(n > 1 ? static_cast<float>(level) / static_cast<float>(n - 1) : 1.0f);
        const bool below = level < n - 1;
        if (below) {
            SetText(panel.current, Value((*rows)[static_cast<size_t>(level)], stat, false), true);
            SetText(panel.next, Value((*rows)[static_cast<size_t>(level + 1)], stat, false), true);
            // Only the string is set; unlike the texts around it, the price is not shown or hidden
            // here.
            if (panel.price) panel.price->text = std::to_string(Cost((*rows)[static_cast<size_t>(level + 1)], stat));
            SetText(panel.max, "", false);
        } else {
            SetText(panel.current, "", false);
            SetText(panel.next, "", false);
            // The level can exceed the table, so the row is capped: level 7 with six rows reads
            // row 5.
            SetText(panel.max, Value((*rows)[static_cast<size_t>(std::min(level, n - 1))], stat, true), true);
        }
        SetShown(panel.arrow, below);
        SetShown(panel.buy, below);
        SetShown(panel.ad, below);
        SetShown(panel.maxButton, !below);
    }
}

void PlayerUpgradeManager::upgradeSpeed(PlayerNames p) { CoinBuy(*this, Stat::Speed, p); }
void PlayerUpgradeManager::upgradeCapacity(PlayerNames p) { CoinBuy(*this, Stat::Capacity, p); }
void PlayerUpgradeManager::upgradeHerding(PlayerNames p) { CoinBuy(*this, Stat::Herding, p); }
// The advertisement versions take no character, unlike the coin versions above.
void PlayerUpgradeManager::upgradeSpeedWithAd() { ShowAd(*this, &PlayerUpgradeManager::afteradSpeed); }
void PlayerUpgradeManager::upgradeCapacityWithAd() { ShowAd(*this, &PlayerUpgradeManager::afteradCapacity); }
void PlayerUpgradeManager::upgradeHerdingWithAd() { ShowAd(*this, &PlayerUpgradeManager::afteradHerding); }
void PlayerUpgradeManager::afteradSpeed() { AdGrant(*this, Stat::Speed); }
void PlayerUpgradeManager::afteradCapacity() { AdGrant(*this, Stat::Capacity); }
void PlayerUpgradeManager::afteradHerding() { AdGrant(*this, Stat::Herding); }

void PlayerUpgradeManager::upgradefreeSpeed() {
    Click();
    // Raises speedUp instead of going through AddLevel, and costs no coins. Apply has to come
    // after it so that the hub sees the raised value.
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->set_speedUp(1);
    Apply();
    GameManager* hub = GameManager::instance.get();
    if (TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr) {
        // The free button gives way to the coin button, so the next speed upgrade in the tutorial
        // is a paid one.
        SetShown(tutorial->freespeed.get(), false);
        SetShown(tutorial->coinspeed.get(), true);
    }
    UIManager* ui = UIManager::UI.get();
    // The tutorial window is told last, when the level has been applied and the buttons have been
    // swapped.
    if (TutorialWindow* window = ui ? ui->GetWindow<TutorialWindow>() : nullptr) window->InvokeSpeedUpgrade();
}
