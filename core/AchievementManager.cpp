/*
 * Builds the achievements from the JSON data set held in PlayerPrefs and routes progress, claims
 * and window refreshes between them, the save record and the UI. ManualStart must run before
 * reports arrive, since a title it has not loaded is ignored with a warning. A report goes to the
 * Achievement, which updates the record and calls back here when its current level is reached. A
 * claim plays the gem animation, updates the achievement, then raises the event and refills the
 * window.
 */
#include "core/AchievementManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "core/AchievementDataSaveContainer.h"
#include "core/AchievementDataType.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "goals/AchievementView.h"
#include "goals/AchievementWindow.h"
#include "helpers/HelperManager.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

engine::Ref<AchievementManager> AchievementManager::instance;

namespace {

constexpr const char* kPowerTeam = "Power Team";

// Stops at the first entry that is not a string instead of skipping it, so positions still match
// the level numbers: ["a", 5, "b"] gives only "a".
std::vector<std::string> Texts(const nlohmann::json& j, const char* key) {
    std::vector<std::string> out;
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& e : j[key]) {
        if (!e.is_string()) break;
        out.push_back(e.get<std::string>());
    }
    return out;
}

// Stops at the first non-integer for the same reason. A number written as 2.0 also ends the list.
std::vector<int> Ints(const nlohmann::json& j, const char* key) {
    std::vector<int> out;
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& e : j[key]) {
        if (!e.is_number_integer()) break;
        out.push_back(e.get<int>());
    }
    return out;
}

// Only a missing title rejects the definition. Other absent or mistyped fields stay empty, and
// ManualStart judges the lists by their lengths.
std::optional<AchievementDataType> Definition(const nlohmann::json& j) {
    if (!j.is_object() || !j.contains("Title") || !j["Title"].is_string()) return std::nullopt;
    AchievementDataType d;
    d.Title = j["Title"].get<std::string>();
    if (j.contains("TitleArab") && j["TitleArab"].is_string()) d.TitleArab = j["TitleArab"].get<std::string>();
    d.DescriptionEng = Texts(j, "DescriptionEng");
    d.DescriptionArab = Texts(j, "DescriptionArab");
    d.CheckAmounts = Ints(j, "CheckAmounts");
    d.RewardsAmount = Ints(j, "RewardsAmount");
    return d;
}

// The hub's UI manager takes precedence. The static one serves when there is no hub or its
// reference is unset, and the result can still be null.
UIManager* Ui() {
    if (GameManager* hub = GameManager::instance.get(); hub && hub->uiManager) return hub->uiManager.get();
    return UIManager::UI.get();
}

void RefreshBadge() {
    if (UIManager* ui = Ui())
        if (GameWindow* hud = ui->GetWindow<GameWindow>()) hud->UpdateAchievementCountText();
}

}  // namespace

void AchievementManager::Awake() {
    // A second manager destroys its whole game object and returns before it can replace the first.
    if (instance && instance.get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
    gameObject().world().DontDestroyOnLoad(&gameObject());
}

AchievementDataSaveContainer* AchievementManager::Record() {
    // Points into the save manager's own data, so edits made through it are what the next save
    // writes.
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) return &save->data().AchievementData;
    engine::Debug::LogWarningOnce("achievements-no-save", "Achievements: no save manager; progress is not kept");
    return nullptr;
}

void AchievementManager::RefreshWindow() {
    UIManager* ui = Ui();
    AchievementWindow* window = ui ? ui->GetWindow<AchievementWindow>() : nullptr;
    // A window that is not active is left unfilled.
    if (window && window->gameObject().activeInHierarchy()) window->Populate();
}

void AchievementManager::ManualStart() {
    // Clearing first lets the set be loaded again, but it invalidates every pointer GetAchievement
    // has handed out.
    _achievements.clear();
    order_.clear();
    const std::string text = engine::PlayerPrefs::GetString(Achievement_Data_Json, "");
    // With exceptions turned off, malformed text yields a discarded value, which the next test
    // catches.
    const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
    if (text.empty() || list.is_discarded() || !list.is_array()) {
        engine::Debug::LogWarning(text.empty() ? "Achievements: no achievement data set; no achievements"
                                               : "Achievements: the achievement data set is not a JSON list; no achievements");
        RefreshBadge();
        return;
    }
    for (const nlohmann::json& entry : list) {
        std::optional<AchievementDataType> d = Definition(entry);
        if (!d) {
            engine::Debug::LogWarning("Achievements: a definition without a title is skipped");
            continue;
        }
        // The first definition of a title wins, as the title is the key of both the map and the
        // saves.
        if (_achievements.count(d->Title)) {
            engine::Debug::LogWarningf("Achievements: a second definition of \"{}\" is skipped", d->Title);
            continue;
        }
        // A level needs an entry in all four lists. Five targets, five English texts, four Arabic
        // texts and five rewards keep four levels.
        const size_t complete = std::min({d->CheckAmounts.size(), d->DescriptionEng.size(),
                                          d->DescriptionArab.size(), d->RewardsAmount.size()});
        if (complete < d->CheckAmounts.size())
            engine::Debug::LogWarningf("Achievements: \"{}\" keeps {} of its {} levels: its description or reward "
                                       "lists are shorter",
                                       d->Title, complete, d->CheckAmounts.size());
        if (complete == 0) {
            engine::Debug::LogWarningf("Achievements: \"{}\" has no complete level and is skipped", d->Title);
            continue;
        }
        std::vector<AchievementLevel> levels;
        for (size_t i = 0; i < complete; ++i)
            levels.emplace_back(d->Title, d->TitleArab, d->DescriptionEng[i], d->DescriptionArab[i],
                                d->RewardsAmount[i], d->CheckAmounts[i]);
        _achievements.emplace(d->Title, Achievement(d->Title, std::move(levels)));
        // Added only together with the map entry, so each title in order_ can be found by at() in
        // GetAchievements.
        order_.push_back(d->Title);
    }
    RefreshBadge();
}

void AchievementManager::ProgressAchievement(const std::string& title, int progress, int countAssignment) {
    engine::Debug::Logf("Achievement progress \"{}\" {} ({})", title, progress, countAssignment);
    Achievement* achievement = GetAchievement(title);
    if (!achievement) {
        // The title is part of the key, so each unknown title is reported separately.
        engine::Debug::LogWarningOnce("achievement-undefined:" + title,
                                      "Achievements: no achievement is titled " + title + "; its reports are ignored");
        return;
    }
    achievement->Progress(progress, countAssignment);
}

void AchievementManager::AssignAchievementCount(const std::string& title, int count) {
    engine::Debug::Logf("Achievement count \"{}\" = {}", title, count);
    Achievement* achievement = GetAchievement(title);
    if (!achievement) {
        engine::Debug::LogWarningOnce("achievement-undefined:" + title,
                                      "Achievements: no achievement is titled " + title + "; its reports are ignored");
        return;
    }
    // The assign flag makes a count of 0 replace the saved one. Without it, 0 would mean no
    // assignment.
    achievement->Progress(0, count, true);
}

void AchievementManager::AchievementClaimed(AchievementView* view, bool updateIndex) {
    // A null view is accepted: the animation then shows 0 gems and no achievement is updated.
    const std::optional<std::string> title = view ? view->GetTitle() : std::nullopt;
    // Moves the start point to the row's gem label before it is handed to the overlay.
    if (engine::Transform* point = gemAnimTransform.get())
        if (view && view->gemsAmountTxt) point->set_position(view->gemsAmountTxt->transform().position());
    if (UIManager* ui = Ui()) {
        if (UIAnimationWindow* overlay = ui->GetWindow<UIAnimationWindow>()) {
            overlay->Show();
            // The reward must be set before the effect is played, and it is read before the
            // updates below refresh the window.
            overlay->Gems = view && view->Level() ? view->Level()->Reward() : 0;
            if (gemAnimTransform) overlay->GemanimStartPoint = gemAnimTransform;
            overlay->PlayAnimationEffects<GemAnimation>();
        }
    }
    if (title) {
        if (Achievement* achievement = GetAchievement(*title)) achievement->UpdateView(updateIndex);
        // This title's count comes from the helpers, so a claim also asks them to report it again.
        if (*title == kPowerTeam) {
            GameManager* hub = GameManager::instance.get();
            if (HelperManager* helpers = hub ? hub->helperManager.get() : nullptr)
                helpers->HelpersUpgradeForAchievement();
            else
                engine::Debug::LogWarningOnce("achievements-no-helpers",
                                              "Achievements: no helper registry to recount \"Power Team\"");
        }
    }
    // Listeners run first, so the refill that follows shows whatever they changed.
    OnAchievementClaimed.Raise();
    RefreshWindow();
}

void AchievementManager::AchievementComplete() {
    OnAchievementCompleted.Raise();
}

// The pointer is into the map and stays good until ManualStart clears it.
Achievement* AchievementManager::GetAchievement(const std::string& title) {
    auto it = _achievements.find(title);
    return it == _achievements.end() ? nullptr : &it->second;
}

// Counts achievements with a reward waiting, at most one each even if the count has passed several
// targets. The IsCompleted test is needed because a fully claimed achievement still returns its
// last level, whose target may well be reached.
int AchievementManager::GetCompleteAchievementCount() const {
    int count = 0;
    for (const auto& [title, a] : _achievements)
        if (!a.IsCompleted() && a.GetCurrentLevel().IsCompleted()) ++count;
    return count;
}

// Sums claimed levels: a fully claimed ladder of three and another with one claim give 4.
int AchievementManager::GetTotalCompleteCount() const {
    int total = 0;
    for (const auto& [title, a] : _achievements) total += a.GetCurrentCompleteIndex();
    return total;
}

// Returns copies in data set order, one level per achievement. A fully claimed one is represented
// by its last level.
std::vector<AchievementLevel> AchievementManager::GetAchievements() const {
    std::vector<AchievementLevel> levels;
    for (const std::string& title : order_) levels.push_back(_achievements.at(title).GetCurrentLevel());
    return levels;
}
