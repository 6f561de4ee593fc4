/*
 * Fills one achievement row and handles its claim. Setup keeps its own copy of the level, writes
 * the texts in the chosen language, draws progress and stars from the saved record, and leaves the
 * row closed, claimable or in progress. ClaimReward and GetTitle work from that copy, so before
 * Setup a claim does nothing.
 */
#include "goals/AchievementView.h"

#include <string>

#include "core/AchievementDataSaveContainer.h"
#include "core/AchievementManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameValues.h"
#include "core/PrefManager.h"
#include "engine/Debug.h"
#include "engine/Transform.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (engine::GameObject* g = go.get()) g->SetActive(shown);
}

// Through the text's localisation look when it has one.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    engine::Text* t = text.get();
    if (!t) return;
    if (auto* look = t->GetComponent<AdjustLocalizedText>())
        look->AdjustText(value);
    else
        t->text = value;
}

std::string FillX(std::string text, int amount) {
    const std::string x = "[X]", value = std::to_string(amount);
    // The search goes on after the inserted number, so new text is not scanned again. With 20,
    // "Feed [X] sheep" becomes "Feed 20 sheep"; text without the mark is unchanged.
    for (size_t at = text.find(x); at != std::string::npos; at = text.find(x, at + value.size()))
        text.replace(at, x.size(), value);
    return text;
}

// English when either the game's current language or the stored choice is English, Arabic when
// neither is and one of them is Arabic.
bool Arabic() {
    // -1 matches neither language, so without game values the stored choice decides alone. With 1
    // in memory and 0 stored, the 0 wins and the text is English.
    int inMemory = -1;
    if (GameManager* hub = GameManager::instance.get(); hub && hub->gameValues)
        inMemory = static_cast<int>(hub->gameValues->selectedLanguage);
    const int stored = PrefManager::selectedLanguage();
    if (inMemory == 0 || stored == 0) return false;
    return inMemory == 1 || stored == 1;
}

}  // namespace

void AchievementView::Setup(const AchievementLevel& achievement, bool isClosed) {
    _achievement = achievement;
    const AchievementLevel& level = *_achievement;
    const bool arabic = Arabic();
    SetText(nameTxt, arabic ? level.TitleArab() : level.Title());
    SetText(descTxt, FillX(arabic ? level.Descriptionarab() : level.Description(), level.CheckAmount()));
    if (engine::Text* gems = gemsAmountTxt.get()) gems->text = std::to_string(level.Reward());

    const AchievementDataSaveContainer* record = AchievementManager::Record();
    // The record is keyed by Title() even when the Arabic title is shown. Without a record both
    // numbers are 0.
    const int count = record ? record->GetDataCount(level.Title()) : 0;
    const int claimed = record ? record->GetDataClaimIndex(level.Title()) : 0;
    // The cast keeps the fraction: 3 of 10 gives 0.3, where integer division would give 0. A
    // target of zero shows a full bar and avoids dividing by it.
    if (engine::Image* bar = fillerBarImg.get())
        bar->set_fillAmount(level.CheckAmount() > 0 ? static_cast<float>(count) / level.CheckAmount() : 1.0f);
    if (engine::Text* progress = fillerBarTxt.get())
        progress->text = std::to_string(count) + "/" + std::to_string(level.CheckAmount());
    // With 2 levels claimed, stars 0 and 1 are golden and the rest grey.
    for (size_t j = 0; j < starsGolden.size(); ++j) {
        const bool golden = static_cast<int>(j) < claimed;
        Show(starsGolden[j], golden);
        if (j < starsGrayed.size()) Show(starsGrayed[j], !golden);
    }

    // Must return before the completion test below, which could move a closed row back to the top.
    if (isClosed) {
        Show(btnObj, false);
        Show(fillerObj, false);
        transform().SetAsLastSibling();
        return;
    }
    const bool reached = level.IsCompleted();
    if (reached) transform().SetAsFirstSibling();
    Show(fillerObj, !reached);
    Show(btnObj, reached);
}

void AchievementView::ClaimReward() {
    if (!_achievement) return;
    const int gems = _achievement->ClaimReward();
    if (GameSavedDataManager* save = GameSavedDataManager::Get())
        save->set_gem(gems);
    else
        engine::Debug::LogWarning("AchievementView: no save manager; the claim's gems are not paid");
    // Keep this as the last use of the row: the window is rebuilt after a claim, and that destroys
    // its old rows.
    if (AchievementManager* manager = AchievementManager::Get())
        manager->AchievementClaimed(this, true);
    else
        engine::Debug::LogWarning("AchievementView: no achievement manager to finish the claim");
}

std::optional<std::string> AchievementView::GetTitle() const {
    if (!_achievement) return std::nullopt;
    return _achievement->Title();
}
