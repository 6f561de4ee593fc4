/*
 * Stateless helpers shared by the booster pads. A pad takes payment through SpendGems or
 * RequestAd, records its end with StoreEnd, and gets it back through StoredEnd, which reads
 * PlayerPrefs. Null popups and text targets are skipped silently, so callers need not check them
 * first.
 */
#include "trade/BoosterPadSteps.h"

#include <cstdio>

#include "backend/AdsManager.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/MissingReference.h"
#include "core/UIManager.h"
#include "core/WorldSpacePopUpAnimation.h"
#include "engine/Component.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/physics/Collider.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "trade/NotEnoughGemWindow.h"

namespace booster_pad {

namespace {

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::NotEnoughGemWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

UIManager* Ui() {
    GameManager* hub = GameManager::instance.get();
    UIManager* ui = hub ? hub->uiManager.get() : nullptr;
    if (!ui) MissingReference("GameManager.uiManager");
    return ui;
}

// grant is taken by value so that the coroutine's frame owns it across the wait; a reference could
// dangle once the advertisement's callback is gone.
engine::Routine AfterOneFrame(std::function<void()> grant) {
    co_await engine::NextFrame{};
    grant();
}

}  // namespace

std::optional<engine::DateTime> StoredEnd(const std::string& key, const std::string& pad) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::optional<engine::DateTime> end = engine::DateTime::FromCultureText(text);
    if (!end)
        engine::Debug::LogWarning(pad + ": the stored end \"" + text + "\" under \"" + key +
                                  "\" cannot be read; the booster is off");
    return end;
}

void StoreEnd(const std::string& key, engine::DateTime end) {
    engine::PlayerPrefs::SetString(key, end.ToCultureText());
}

std::string CountdownText(engine::TimeSpan left) {
    char buffer[16];
    // These are components, not totals: 1 h 5 min 9 s gives "05:09".
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", left.Minutes(), left.Seconds());
    return buffer;
}

void ShowCountdown(engine::Text* text, engine::TimeSpan left) {
    if (text) text->text = CountdownText(left);
}

void ShowNumber(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

bool IsPlayer(const engine::Collider& other) {
    return other.gameObject().CompareTag("Player");
}

bool TutorialDone() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    // Absent saved data counts as a tutorial not yet done.
    return save && save->tutorialCompleted() == 1;
}

bool SpendGems(int price) {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) {
        MissingReference("GameSavedDataManager");
        return false;
    }
    // A balance equal to the price is enough: 50 gems cover a price of 50.
    if (save->gem() < price) {
        if (UIManager* ui = Ui()) ui->OpenWindow<NotEnoughGemWindow>();
        return false;
    }
    // set_gem is passed the change, not the new balance: a price of 50 passes -50.
    save->set_gem(-price);
    return true;
}

void RequestAd(engine::Component& pad, std::function<void()> grant) {
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        MissingReference("AdsManager.instance");
        return;
    }
    // The callback holds a Ref instead of the raw pointer and starts nothing when that Ref comes
    // back null. The one-frame wait then runs as a routine of the pad itself.
    engine::Ref<engine::Component> self(&pad);
    ads->ShowRewarded([self, grant = std::move(grant)] {
        if (engine::Component* c = self.get()) c->StartRoutine(AfterOneFrame(grant));
    });
}

void BackToHud() {
    if (UIManager* ui = Ui()) ui->OpenWindow<GameWindow>();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool on) {
    if (engine::GameObject* go = object.get()) go->SetActive(on);
}

void ClosePopup(engine::GameObject* popup) {
    // An already hidden popup is left alone, so its close animation is not started again.
    if (!popup || !popup->activeSelf()) return;
    if (auto* anim = popup->GetComponent<WorldSpacePopUpAnimation>())
        anim->Close();
    else
        popup->SetActive(false);
}

}  // namespace booster_pad
