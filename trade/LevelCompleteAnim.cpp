#include "trade/LevelCompleteAnim.h"

#include <string>

#include "core/GameManager.h"
#include "core/GameSavedDataManager.h"
#include "core/NotBuiltYet.h"
#include "core/SoundManager.h"
#include "core/UIAnimationWindow.h"
#include "core/UIManager.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "core/LevelUpWindow.h"

void LevelCompleteAnim::GiveAllRewards() {
    GameManager* hub = GameManager::instance.get();
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (!hub || !save) {
        engine::Debug::LogError("LevelCompleteAnim.GiveAllRewards: no hub or save manager; nothing paid");
        return;
    }
    levelUpRewards = hub->levelUpRewards;
    const int level = save->level();
    for (const auto& t : levelTxt)
        if (engine::Text* text = t.get()) text->text = std::to_string(level);
    const auto& rows = levelUpRewards->levelUpRewards;
    if (level < 1 || level > static_cast<int>(rows.size())) {
        engine::Debug::Logf("LevelCompleteAnim: level {} has no reward row; nothing paid", level);
        return;
    }
    const LevelUpReward& row = rows[static_cast<size_t>(level - 1)];
    save->set_coin(row.coinReward);
    save->set_gem(row.gemReward);
    if (row.giveSkin) {
        save->setUpgradeUnlockStatue(row.skinName);
        if (auto* ui = Assets::Brimvale::Scripts::UI::UIManager::UI.get()) ui->InvokeLevelUpAction();
        NotBuiltYet("LevelCompleteAnim: skin reward box");
    }
    NotBuiltYet("LevelCompleteAnim: season-pass button and shop tutorial after a level-up");
}

void LevelCompleteAnim::playLevelclose() {
    using Assets::Brimvale::Scripts::UI::UIAnimationWindow;
    using Assets::Brimvale::Scripts::UI::UIManager;
    GameSavedDataManager* save = GameSavedDataManager::Get();
    if (save && save->level() > 2) engine::PlayerPrefs::SetInt("ClaimedPressed", 1);
    if (SoundManager* sound = SoundManager::SM.get()) sound->btnSound();
    UIManager* ui = UIManager::UI.get();
    if (UIAnimationWindow* overlay = ui ? ui->GetWindow<UIAnimationWindow>() : nullptr) {
        overlay->Show();
        overlay->PlayAnimationEffects<CoinAnimation>();
        overlay->PlayAnimationEffects<GemAnimation>();
    }
    if (ui) ui->InvokeLevelUpAction();
    NotBuiltYet("LevelCompleteAnim: the \"levelclose\" animation");
    // The end of "levelclose" closes the level-up window; without the animation it closes now.
    if (auto* window = GetComponentInParent<Assets::Brimvale::Scripts::UI::LevelUpWindow>()) window->Close();
}
