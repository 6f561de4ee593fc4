/*
 * Hires a sales helper for a limited time in return for a rewarded advertisement. The panel takes
 * its picture and title from an index, but its button group and the hire itself from the hire
 * tab's itemID, so the two must name the same helper. The reward runs AfterAd, which sets that
 * helper's temporary flag, has the helper registry refresh its zones and tabs, and saves an end
 * time in PlayerPrefs. The IsSaleHelper queries later compare that saved end with the current UTC
 * time, so a hire keeps running across restarts.
 */
#include "helpers/HelpersHiringInAppWindow.h"

#include "backend/AdsManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameWindow.h"
#include "core/PrefManager.h"
#include "core/SoundManager.h"
#include "core/TimeDifferenceManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "helpers/HelperManager.h"
#include "helpers/UpgradeTab.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

template <class T>
const T* At(const std::vector<T>& list, int i) {
    // A negative or too large index gives null, which lets UpdatePanel keep the old picture or
    // title instead of reading outside the list.
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

void Shown(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Click() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
}

}  // namespace

void HelpersHiringInAppWindow::Show() {
    // The panel is filled from index before the window appears, so index has to be set before Show
    // is called.
    UpdatePanel(index);
    Window::Show();
}

void HelpersHiringInAppWindow::UpdatePanel(int i) {
    if (engine::Image* icon = iconImage.get())
        if (const std::string* sprite = At(helperSprites, i)) icon->spriteId = *sprite;
    if (AdjustLocalizedText* title = titletext.get())
        if (const std::string* key = At(titleTexts, i))
            if (GameLocalization* loc = GameLocalization::instance.get())
                title->AdjustText(loc->GetLocalizedString(*key));
    UpgradeTab* tab = upgrade.get();
    if (!tab) return;
    const UpgradeID id = tab->itemID;
    // Another kind of tab leaves the three button groups as they were; for a sales helper exactly
    // one of them ends up on.
    if (id != UpgradeID::saleHelper && id != UpgradeID::saleHelper2 && id != UpgradeID::seller3) return;
    Shown(sellingHelper1Buttons, id == UpgradeID::saleHelper);
    Shown(sellingHelper2Buttons, id == UpgradeID::saleHelper2);
    Shown(sellingHelper3Buttons, id == UpgradeID::seller3);
}

void HelpersHiringInAppWindow::BuyButtonClick() {
    Click();
    if (UpgradeTab* tab = upgrade.get())
        tab->buyUpgradeWithAd();
    else
        engine::Debug::LogError("HelpersHiringInAppWindow: no hire tab; nothing hired");
}

void HelpersHiringInAppWindow::AdBuyButtonClick() {
    Click();
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("HelpersHiringInAppWindow: no advertisement manager; nothing granted");
        return;
    }
    // The reward can arrive after this window is gone, so the callback holds a Ref and resolves it
    // again rather than capturing this.
    engine::Ref<HelpersHiringInAppWindow> self(this);
    ads->ShowRewarded([self] {
        if (HelpersHiringInAppWindow* w = self.get()) w->AfterAd();
    });
}

void HelpersHiringInAppWindow::AfterAd() {
    UpgradeTab* tab = upgrade.get();
    // Without a tab this id matches none of the branches below: nothing is granted, yet the game
    // window still opens.
    const UpgradeID id = tab ? tab->itemID : UpgradeID::fenceVisual1;
    void (*setFlag)(int) = nullptr;
    void (HelpersHiringInAppWindow::*storeEnd)(int) = nullptr;
    if (id == UpgradeID::seller3) {
        setFlag = &PrefManager::set_SalesHelper3TempHired;
        storeEnd = &HelpersHiringInAppWindow::AddBoosterHelper3;
    } else if (id == UpgradeID::saleHelper2) {
        setFlag = &PrefManager::set_SalesHelper2TempHired;
        storeEnd = &HelpersHiringInAppWindow::AddBoosterHelper2;
    } else if (id == UpgradeID::saleHelper) {
        setFlag = &PrefManager::set_SalesHelper1TempHired;
        storeEnd = &HelpersHiringInAppWindow::AddBoosterHelper1;
    }
    if (setFlag) {
        setFlag(1);
        GameManager* hub = GameManager::instance.get();
        if (HelperManager* helpers = hub ? hub->helperManager.get() : nullptr) {
            helpers->OnEnableAndDisableHelperZones();
            helpers->CheckTabsStatus();
        } else {
            // A missing registry only skips the refresh; the flag stays set and the end time is
            // still stored below.
            engine::Debug::LogError("HelpersHiringInAppWindow: no helper registry; the helper stays away");
        }
        (this->*storeEnd)(kLimitedHireSeconds);
    }
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

void HelpersHiringInAppWindow::CloseWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

void HelpersHiringInAppWindow::AddBoosterHelper1(int durationInSeconds) {
    StoreEnd(kEndTimeKey1, endTimeHelper1, durationInSeconds);
}
void HelpersHiringInAppWindow::AddBoosterHelper2(int durationInSeconds) {
    StoreEnd(kEndTimeKey2, endTimeHelper2, durationInSeconds);
}
void HelpersHiringInAppWindow::AddBoosterHelper3(int durationInSeconds) {
    StoreEnd(kEndTimeKey3, endTimeHelper3, durationInSeconds);
}

bool HelpersHiringInAppWindow::IsSaleHelper1Hired() {
    return StillRuns(kEndTimeKey1, endTimeHelper1);
}
bool HelpersHiringInAppWindow::IsSaleHelper2Hired() {
    return StillRuns(kEndTimeKey2, endTimeHelper2);
}
bool HelpersHiringInAppWindow::IsSaleHelper3Hired() {
    return StillRuns(kEndTimeKey3, endTimeHelper3);
}

void HelpersHiringInAppWindow::StoreEnd(const std::string& key, engine::DateTime& end,
                                        int durationInSeconds) {
    // The end counts from now and replaces an earlier one instead of extending it: with 40 seconds
    // left, a grant of 300 ends in 300 seconds, not 340.
    end = TimeDifferenceManager::UtcNow().AddSeconds(durationInSeconds);
    engine::PlayerPrefs::SetString(key, end.ToCultureText());
}

// Works from the saved text, not the field, so it also answers right after a restart; end is
// overwritten only when the text parses.
bool HelpersHiringInAppWindow::StillRuns(const std::string& key, engine::DateTime& end) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return false;
    // An unreadable end (warned by the reader) counts as ended, so the helper's job goes on.
    const std::optional<engine::DateTime> parsed = engine::DateTime::FromCultureText(text);
    if (!parsed) return false;
    end = *parsed;
    // The comparison is strict, so a hire whose end equals the current time is already over.
    return (end - TimeDifferenceManager::UtcNow()).TotalSeconds() > 0;
}

}  // namespace Assets::Brimvale::Scripts::UI
