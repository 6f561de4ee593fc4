/*
 * Draws the hiring panel from the values its opener has set and passes each button on to the hire
 * tab. Show fills the panel before the base window opens it, so upgrade, index and buyPrice must
 * be set by then. The coin button calls the tab's buyUpgrade at once; the advertisement button
 * goes through AdsManager, whose reward callback reaches WithAd by way of AfterAd.
 */
#include "helpers/HelpersHiringWindow.h"

#include "backend/AdsManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameWindow.h"
#include "core/SoundManager.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "helpers/UpgradeTab.h"

namespace Assets::Brimvale::Scripts::UI {

namespace {

// An index outside the list gives null, so the panel keeps its present icon or title instead of
// reading past the end.
template <class T>
const T* At(const std::vector<T>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}

}  // namespace

void HelpersHiringWindow::Show() {
    UpdatePanel(index);
    Window::Show();
}

void HelpersHiringWindow::UpdatePanel(int i) {
    if (engine::Text* t = priceText.get()) t->text = std::to_string(buyPrice);
    if (engine::Image* icon = iconImage.get())
        if (const std::string* sprite = At(helperSprites, i)) icon->spriteId = *sprite;
    if (AdjustLocalizedText* title = titletext.get())
        if (const std::string* key = At(titleTexts, i))
            if (GameLocalization* loc = GameLocalization::instance.get())
                title->AdjustText(loc->GetLocalizedString(*key));
}

void HelpersHiringWindow::BuyButtonClick() {
    if (UpgradeTab* tab = upgrade.get())
        tab->buyUpgrade();
    else
        engine::Debug::LogError("HelpersHiringWindow: no hire tab; nothing bought");
}

void HelpersHiringWindow::AdBuyButtonClick() {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("HelpersHiringWindow: no advertisement manager; nothing granted");
        return;
    }
    // The callback holds a handle, not this: a reward that arrives after the window is destroyed
    // then finds null and does nothing.
    engine::Ref<HelpersHiringWindow> self(this);
    ads->ShowRewarded([self] {
        if (HelpersHiringWindow* w = self.get()) w->AfterAd();
    });
}

void HelpersHiringWindow::AfterAd() {
    if (UpgradeTab* tab = upgrade.get())
        tab->WithAd();
    else
        engine::Debug::LogError("HelpersHiringWindow: no hire tab; nothing granted");
}

void HelpersHiringWindow::CloseWindow() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->ClosePopUpSound();
    // The window's own UI handle is preferred; the static one is the fallback when it is empty.
    if (UIManager* ui = UI.get() ? UI.get() : UIManager::UI.get()) ui->OpenWindow<GameWindow>();
}

}  // namespace Assets::Brimvale::Scripts::UI
