/*
 * Pays the reward row of the current level, presents it on an animated screen and then gives
 * control back to the game. GiveAllRewards makes the payment, and OnEnable separately hides the
 * game controls, fills the reward boxes and starts the delayed opening. The player leaves through
 * playLevelclose, or through a rewarded ad that sets multiplyer; both play the close state.
 * endAnim then runs returnToGameFlow, which makes the extra payment if one was earned, restores
 * the controls and clears animStarted so that the screen can open afresh.
 */
#include "trade/LevelCompleteAnim.h"

#include <cmath>
#include <random>
#include <string>

#include "backend/AdsManager.h"
#include "core/AdjustLocalizedText.h"
#include "core/GameLocalization.h"
#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/GameWindow.h"
#include "core/LevelUpWindow.h"
#include "core/Logger.h"
#include "core/SoundManager.h"
#include "core/TutorialID.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "core/mapArea.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/anim/Animator.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "goals/TaskSystemManager.h"
#include "goals/TutorialManager.h"
#include "trade/LevelUpIconsData.h"

using Assets::Brimvale::Scripts::UI::GameWindow;
using Assets::Brimvale::Scripts::UI::LevelUpWindow;
using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
using Assets::Brimvale::Scripts::UI::UIManager;

namespace {

// An empty Ref is skipped silently, so callers can pass optional scene objects unchecked.
void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.get()) g->SetActive(on);
}

void Show(const engine::Ref<engine::RectTransform>& rect, bool on) {
    if (engine::RectTransform* r = rect.get()) r->gameObject().SetActive(on);
}

// Fills a reward box's picture and caption from its icon entry (nullptr: no picture, logged).
template <class Entry>
void FillBox(const Entry* entry, const engine::Ref<engine::Image>& picture, const engine::Ref<AdjustLocalizedText>& text,
             const std::string& what) {
    // Only the picture is cleared here; the caption keeps its earlier text.
    if (!entry) {
        engine::Debug::LogError("LevelCompleteAnim: no level-up icon for " + what + "; its box shows no picture");
        if (engine::Image* image = picture.get()) image->spriteId.clear();
        return;
    }
    if (engine::Image* image = picture.get()) {
        // The sprite has to be set before SetNativeSize, which takes the size from the current
        // picture.
        image->spriteId = entry->icon;
        image->SetNativeSize();
    }
    const GameLocalization* localization = GameLocalization::instance.get();
    // Without a localization object the raw entry name is shown, so the box still has a caption.
    if (AdjustLocalizedText* caption = text.get())
        caption->AdjustText(localization ? localization->GetLocalizedString(entry->name) : entry->name);
}

bool InventoryStepDone(GameSavedDataManager& save) { return save.getTutorialTask(TutorialID::inventory) == 1; }

}  // namespace

void LevelCompleteAnim::Awake() {
    // These methods are registered by string, so renaming one means changing the name at whatever
    // calls it too. Case matters: endAnim and EndAnim are different methods.
    RegisterMethod("endAnim", [this] { endAnim(); });
    RegisterMethod("playCoinEffect", [this] { playCoinEffect(); });
    RegisterMethod("playGemEffect", [this] { playGemEffect(); });
}

// Levels count from 1 and rows from 0: with three rows, level 1 reads row 0, level 3 reads row 2,
// and levels 0 and 4 give nullptr. The result points into the shared table, so it must not be kept
// while the table can change.
const LevelUpReward* LevelCompleteAnim::CurrentRow() const {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save || !levelUpRewards) return nullptr;
    const int level = save->level();
    const auto& rows = levelUpRewards->levelUpRewards;
    if (level < 1 || level > static_cast<int>(rows.size())) return nullptr;
    return &rows[static_cast<size_t>(level - 1)];
}

// Strictly greater, unlike the range test in CurrentRow. With ten rows, level 9 passes, but level
// 10 fails although it has a row of its own: that row can still be paid, yet OnEnable does not
// open the screen for it.
bool LevelCompleteAnim::HasRowPastLevel() const {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    return save && levelUpRewards && static_cast<int>(levelUpRewards->levelUpRewards.size()) > save->level();
}

void LevelCompleteAnim::UpdateLevelTxt() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save) return;
    for (const auto& t : levelTxt)
        if (engine::Text* text = t.get()) text->text = std::to_string(save->level());
}

void LevelCompleteAnim::GiveAllRewards() {
    GameManager* hub = GameManager::instance.get();
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!hub || !save) {
        engine::Debug::LogError("LevelCompleteAnim.GiveAllRewards: no hub or save manager; nothing paid");
        return;
    }
    // Has to be set before CurrentRow, which looks the row up in this table and returns nullptr
    // without it.
    levelUpRewards = hub->levelUpRewards;
    UpdateLevelTxt();
    const LevelUpReward* row = CurrentRow();
    if (!row) {
        engine::Debug::Logf("LevelCompleteAnim: level {} has no reward row; nothing paid", save->level());
        return;
    }
    save->set_coin(row->coinReward);
    save->set_gem(row->gemReward);
    AssignSkin(row->giveSkin);
    SeasonPassChecks();
    PopUpTrggers();
}

// Besides filling the box, this unlocks the skin and raises the level-up action. Both
// GiveAllRewards and OnEnable call it, so those effects can occur more than once for a level.
void LevelCompleteAnim::AssignSkin(bool giveSkin) {
    Show(skinObject, giveSkin);
    if (!giveSkin) return;
    const LevelUpReward* row = CurrentRow();
    if (!row) return;
    FillBox(isonsData ? isonsData->FindSkin(row->skinName) : nullptr, skinImage, skinText,
            "the skin " + std::string(JsonEnumNames(UpgradeID{}).Name(row->skinName).value_or("?")));
    if (GameSavedDataManager* save = GameSavedDataManager::Get()) save->setUpgradeUnlockStatue(row->skinName);
    if (UIManager* ui = UIManager::UI.get()) ui->InvokeLevelUpAction();
}

// Only the display is handled here; unlike AssignSkin, nothing is written to the save.
// AssignFeature works the same way.
void LevelCompleteAnim::AssignArea(bool giveArea) {
    Show(areaObject, giveArea);
    const LevelUpReward* row = CurrentRow();
    if (!giveArea || !row) return;
    FillBox(isonsData ? isonsData->FindArea(row->areaReward) : nullptr, areaImage, areaText,
            "the area " + std::to_string(static_cast<int>(row->areaReward)));
}

void LevelCompleteAnim::AssignFeature(bool giveFeature) {
    Show(featureObject, giveFeature);
    const LevelUpReward* row = CurrentRow();
    if (!giveFeature || !row) return;
    FillBox(isonsData ? isonsData->FindFeature(row->featureUnlock) : nullptr, featureImage, featureText,
            "the feature " + std::to_string(static_cast<int>(row->featureUnlock)));
}

void LevelCompleteAnim::playCoinEffect() {
    const LevelUpReward* row = CurrentRow();
    if (row && row->coinReward > 0) Burst(coinPref, coinstart.get(), coinEnd.get());
}

void LevelCompleteAnim::playGemEffect() {
    const LevelUpReward* row = CurrentRow();
    if (row && row->gemReward > 0) Burst(gemPref, gemStart.get(), gemEnd.get());
}

void LevelCompleteAnim::Burst(const std::string& prefab, engine::Transform* start, engine::Transform* end) {
    if (!start || !end || prefab.empty()) {
        engine::Debug::LogWarningOnce("LevelCompleteAnim.Burst", "LevelCompleteAnim: a burst lacks its prefab or its points; none shown");
        return;
    }
    engine::World& world = gameObject().world();
    engine::Tweens& tweens = engine::Tweens::Get();
    const engine::Vector3 from = start->position();
    // Its own generator: a celebration must not shift the game's random stream (throws, picks).
    std::minstd_rand scatter(static_cast<unsigned>(effectCount) * 7919u + 17u);
    auto range = [&scatter](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(scatter);
    };
    for (int i = 0; i < effectCount; ++i) {
        engine::GameObject* copy = world.Instantiate(prefab, from, engine::Quaternion::identity(), &transform());
        if (!copy) return;
        engine::Transform& t = copy->transform();
        // The first two values are drawn into locals because C++ does not fix the order in which
        // function arguments are evaluated. Three draws inside the call could assign the axes
        // differently from one compiler to another.
        const float dx = range(-0.1f, 0.1f);
        const float dy = range(-0.1f, 0.1f);
        const engine::Vector3 offset(dx, dy, range(-0.1f, 0.1f));
        tweens.Move(t, from + offset, 1);
        // The callback runs after the flight, when the copy may already be gone; the Ref then
        // yields null and nothing is destroyed twice.
        engine::Ref<engine::GameObject> flying(copy);
        // The second move starts while the first, lasting 1, is still finishing. Copy 0 sets off
        // after 0.8 and copy 20 after 0.9, so the pieces leave in a stream and not as one lump.
        tweens.Move(t, end->position(), 1)
            ->SetDelay(0.8f + 0.005f * static_cast<float>(i))
            ->SetEase(engine::Ease::OutElastic)
            ->OnComplete([flying, &world] {
                if (engine::GameObject* g = flying.get()) world.Destroy(g);
            });
        // One whole number of degrees is used for all three axes. At 5000 degrees that is nearly
        // 14 turns, which is why the rotation mode has to allow more than 360.
        const float r = std::floor(range(-5000.f, 5000.f));
        tweens.Rotate(t, engine::Vector3(r, r, r), 1, engine::RotateMode::FastBeyond360);
    }
}

void LevelCompleteAnim::SeasonPassChecks() {
    GameManager* hub = GameManager::instance.get();
    TutorialManager* tutorial = hub ? hub->tutorialManager.get() : nullptr;
    if (!tutorial) {
        engine::Debug::LogError("LevelCompleteAnim: no tutorial manager; season-pass button left as it is");
        return;
    }
    tutorial->TurnOffSeasonPass();
    // A flag that was never stored reads as 0, so the button stays hidden until seasonpassPopup is
    // set.
    if (engine::PlayerPrefs::GetInt("seasonpassPopup", 0) == 0) Show(tutorial->seasonPassButton, false);
}

void LevelCompleteAnim::PopUpTrggers() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!save || save->GetAreaUnlockStatus(mapArea::sheepArea1) != 1) return;
    // The stored Shop flag limits the prompt to one time, across sessions as well.
    if (engine::PlayerPrefs::GetInt("Shop", 0) != 0) return;
    UIManager* ui = UIManager::UI.get();
    if (GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr) hud->TutorialForShopClickEnter();
    engine::PlayerPrefs::SetInt("Shop", 1);
}

void LevelCompleteAnim::OnEnable() {
    if (UIManager* ui = UIManager::UI.get()) ui->OpenWindow<GameWindow>();
    // Enabling the object again during a running celebration only replays the complete state.
    // Boxes, sound and skin unlock are not repeated, because animStarted stays true until
    // returnToGameFlow.
    if (animStarted) {
        if (engine::Animator* anim = levelCompleteAnim.get()) anim->Play(kCompleteState);
        return;
    }
    if (GameManager* hub = GameManager::instance.get()) levelUpRewards = hub->levelUpRewards;
    // Tested before anything is hidden, so leaving here keeps the game controls as they were and
    // animStarted false.
    if (!HasRowPastLevel()) {
        Show(animationContainer, false);
        return;
    }
    GameSavedDataManager* save = GameSavedDataManager::Get();
    for (const auto& go : objectToClose) Show(go, false);
    Show(ftuePopUpForChickenEggTutorial, false);
    Show(joyStickk, false);
    for (const auto& go : objectstodeactive) Show(go, false);
    if (save && InventoryStepDone(*save)) Show(freeRvBTN, false);

    animStarted = true;
    Show(animationContainer, true);
    Show(completeAnimBtn, true);
    // Layout of the reward boxes.
    const LevelUpReward* row = CurrentRow();
    Show(gemContainer, false);
    Show(xpContainer, false);
    if (row) {
        if (row->coinReward > 0 && coinTxt) coinTxt->text = std::to_string(row->coinReward);
        if (row->gemReward > 0 && gemTxt) gemTxt->text = std::to_string(row->gemReward);
        // With 100 coins and 5 gems the boxes sit side by side at 150 and -150; with coins alone
        // the coin box moves to the centre and the gem box stays hidden.
        if (row->coinReward > 0 && row->gemReward > 0) {
            if (coinContainer) coinContainer->anchoredPosition = {150, 0};
            if (gemContainer) gemContainer->anchoredPosition = {-150, 0};
            Show(gemContainer, true);
        } else if (row->coinReward > 0) {
            if (coinContainer) coinContainer->anchoredPosition = {0, 0};
        }
    }
    // Ends a start still waiting from an earlier opening, so at most one delayed start is pending.
    StopOpening();
    opening_ = StartRoutine(PlayLevelUpLater());
    UpdateLevelTxt();
    if (SoundManager* sound = SoundManager::SM.get()) sound->levelUpSound();
    AssignSkin(row && row->giveSkin);
    AssignArea(row && row->isAreaReward);
    AssignFeature(row && row->isFeatureUnlock);
}

// During this half second the player may already close the screen. The closing paths call
// StopOpening first, otherwise the level-up state would start later and replace the close state.
engine::Routine LevelCompleteAnim::PlayLevelUpLater() {
    co_await engine::WaitSeconds(0.5);
    playLevelUp();
}

void LevelCompleteAnim::StopOpening() {
    if (IsRunning(opening_)) StopRoutine(opening_);
}

void LevelCompleteAnim::playLevelUp() {
    if (engine::Animator* anim = levelCompleteAnim.get()) anim->Play(kLevelUpState);
}

// Plays the level-up state with the extra arguments 0 and 1 and hides the button. It neither pays
// nor closes the window; that is the work of endAnim.
void LevelCompleteAnim::EndAnim() {
    if (engine::Animator* anim = levelCompleteAnim.get()) anim->Play(kLevelUpState, 0, 1);
    Show(completeAnimBtn, false);
}

void LevelCompleteAnim::PlayFlyEffects() {
    UIManager* ui = UIManager::UI.get();
    if (UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr) {
        overlay->Show();
        // Both start points are handed over before the effects are played, so that the coins and
        // gems begin at this screen's positions.
        overlay->CoinanimStartPoint = coinAnimStartPoint;
        overlay->GemanimStartPoint = gemAnimStartPoint;
        overlay->PlayAnimationEffects<CoinAnimation>();
        overlay->PlayAnimationEffects<GemAnimation>();
    }
    if (ui) ui->InvokeLevelUpAction();
}

void LevelCompleteAnim::playLevelclose() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (save && save->level() > 2) engine::PlayerPrefs::SetInt("ClaimedPressed", 1);
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    // returnToGameFlow does not reset this value, so a doubled claim from an earlier level would
    // otherwise be paid again here.
    multiplyer = 0;
    StopOpening();
    if (engine::Animator* anim = levelCompleteAnim.get()) anim->Play(kCloseState);
    else engine::Debug::LogError("LevelCompleteAnim: no animator; the screen cannot close");
    PlayFlyEffects();
}

void LevelCompleteAnim::PlayAdWithLevelClose() {
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogError("LevelCompleteAnim: no advertisement manager; claim twice unavailable");
        return;
    }
    // The ad can outlast this screen, so the callback holds a Ref and does nothing when the screen
    // is gone.
    engine::Ref<LevelCompleteAnim> self(this);
    ads->ShowRewarded([self] {
        if (LevelCompleteAnim* screen = self.get()) screen->StartRoutine(screen->ClaimTwiceNextFrame());
    });
}

engine::Routine LevelCompleteAnim::ClaimTwiceNextFrame() {
    // Everything below runs a frame after the ad callback, in this component's own routine and not
    // inside the callback.
    co_await engine::NextFrame{};
    // Counts extra payments, not the total: the normal reward was handled by GiveAllRewards, and
    // returnToGameFlow passes the same amounts to the save once more.
    multiplyer = 1;
    StopOpening();
    Logger::LogDesignEvent("GamePlay:Levelup:Claim2x:rAd:claim");
    if (engine::Animator* anim = levelCompleteAnim.get()) anim->Play(kCloseState);
    if (UIManager* ui = UIManager::UI.get()) ui->OpenWindow<GameWindow>();
    PlayFlyEffects();
}

// The controls are restored and any extra reward is paid before the window closes.
void LevelCompleteAnim::endAnim() {
    returnToGameFlow();
    if (auto* window = GetComponentInParent<LevelUpWindow>()) window->Close();
}

void LevelCompleteAnim::returnToGameFlow() {
    GameSavedDataManager* save = GameSavedDataManager::Get();
    GameManager* hub = GameManager::instance.get();
    const LevelUpReward* row = CurrentRow();
    if (multiplyer > 0 && save && row) {
        save->set_coin(row->coinReward);
        save->set_gem(row->gemReward);
    }
    animStarted = false;
    if (hub) hub->updateTexts();
    Show(animationContainer, false);
    if (save && InventoryStepDone(*save)) Show(freeRvBTN, true);
    for (const auto& go : objectstodeactive) Show(go, true);
    Show(joyStickk, true);
    // OnEnable hides objectToClose only when this same test passes, so at an unchanged last level
    // there is nothing in that list to bring back. The season-pass check and the tutorial prompts
    // are skipped as well.
    if (!HasRowPastLevel()) return;
    for (const auto& go : objectToClose) Show(go, true);
    UIManager* ui = UIManager::UI.get();
    GameWindow* hud = ui ? ui->GetWindow<GameWindow>() : nullptr;
    TaskSystemManager* tasks = TaskSystemManager::instance.get();
    // Comes after the objectToClose loop, so a task box that the loop has just shown is hidden
    // again when no task is queued.
    if (hud && tasks && tasks->taskQueue.empty()) Show(hud->taskBox, false);
    SeasonPassChecks();
    if (save) {
        // A tutorial is pending when its area is unlocked (1) and it has not been played (0).
        // Either pending one shows the same pop-up.
        const bool chickenPending = save->ChickenAreaUnlocked() == 1 && save->ChickenEggTutorialPlayed() == 0;
        const bool datesPending =
            save->GetAreaUnlockStatus(mapArea::datesArea1) == 1 && save->DatesTutorialPlayed() == 0;
        if (chickenPending || datesPending) {
            Show(ftuePopUpForChickenEggTutorial, true);
            Show(taskPopupForChickenEggTutorial, false);
        }
    }
    PopUpTrggers();
}
